/*
 * Draws the HUD's icons from plain coloured shapes, plus one letter. MakeHudIcon creates a square
 * rectangle and picks the parts by icon; AddPart turns a part into a child image, multiplying its
 * fractions by the icon's size, so one list serves any size. The lists run from back to front: a
 * part added later covers the earlier ones, so reordering entries changes the picture.
 */
#include "scenes/features/hud/HudIcons.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/common/Theme.h"
#include "scenes/common/UiFactory.h"

#include <string>

namespace mm {
namespace {

// One part of an icon, in fractions of the icon's size about its centre.
struct Part {
    // The icon lists fill these fields by position, so their order here is part of the format.
    // Values left out at the end keep the defaults: the coin's shine gives four and so has no
    // radius, turn or border.
    ImageShape shape = ImageShape::RoundedRect;
    glm::vec2 center{0};
    glm::vec2 size{1};
    Color color = Color::White();
    float radius = 0;  // corner radius or ring thickness, fraction of the icon's size
    float rotation = 0;
    Color border = Color::Clear();
    float borderWidth = 0;
};

void AddPart(RectTransform* icon, float size, const Part& part) {
    RectTransform* rect = MakeRect(icon->GetTransform(), "Part", {0.5f, 0.5f}, {0.5f, 0.5f},
                                   part.center * size, part.size * size);
    Image* image = rect->GetGameObject()->AddComponent<Image>();
    image->SetColor(part.color);
    image->SetShape(part.shape, part.radius * size);
    image->SetBorder(part.border, part.borderWidth * size);
    // Lets a press pass through the shape to the button that holds the icon.
    image->SetRaycastTarget(false);
    if (part.rotation != 0) rect->GetTransform()->SetLocalEulerAngles({0, 0, part.rotation});
}

void AddParts(RectTransform* icon, float size, std::initializer_list<Part> parts) {
    for (const Part& part : parts) AddPart(icon, size, part);
}

constexpr Color kWhite = Color::White();
constexpr Color kShine = Color(1, 1, 1, 0.55f);
constexpr ImageShape kRound = ImageShape::RoundedRect;
constexpr ImageShape kCircle = ImageShape::Circle;
constexpr ImageShape kRing = ImageShape::Ring;
constexpr ImageShape kBox = ImageShape::None;

void DrawChevron(RectTransform* icon, float size, float x) {
    AddParts(icon, size,
             {{kRound, {x, 0.12f}, {0.4f, 0.13f}, kWhite, 0.06f, -45},
              {kRound, {x, -0.12f}, {0.4f, 0.13f}, kWhite, 0.06f, 45}});
}

}  // namespace

RectTransform* MakeHudIcon(Transform* parent, HudIcon icon, glm::vec2 position, float size) {
    RectTransform* root = MakeRect(parent, "Icon", {0.5f, 0.5f}, {0.5f, 0.5f}, position, {size, size});
    const float s = size;
    switch (icon) {
        case HudIcon::Coin:
            AddParts(root, s,
                     {{kCircle, {0, 0}, {1, 1}, Theme::kCoin, 0, 0, Theme::kCoinEdge, 0.08f},
                      {kRing, {0, 0}, {0.62f, 0.62f}, Theme::kCoinEdge.WithAlpha(0.7f), 0.07f},
                      {kCircle, {-0.2f, 0.22f}, {0.18f, 0.18f}, kShine}});
            break;
        // A square of side 0.66 turned by 45 degrees is about 0.93 across its corners, so it still
        // fits the icon's square.
        case HudIcon::Diamond:
            AddParts(
                root, s,
                {{kRound, {0, 0}, {0.66f, 0.66f}, Theme::kDiamond, 0.1f, 45, Color::Hex(0x2A8FB5), 0.06f},
                 {kRound, {-0.1f, 0.12f}, {0.2f, 0.2f}, kShine, 0.05f, 45}});
            break;
        case HudIcon::Coca:
            AddParts(root, s,
                     {{kRound, {0, 0}, {0.58f, 0.92f}, Theme::kCoca, 0.14f, 0, Color::Hex(0x9E2F1C), 0.05f},
                      {kBox, {0, -0.02f}, {0.52f, 0.22f}, kWhite},
                      {kRound, {0, 0.47f}, {0.42f, 0.08f}, Theme::kPanelEdge, 0.04f},
                      {kRound, {-0.16f, 0.22f}, {0.08f, 0.26f}, kShine, 0.04f}});
            break;
        // Cabin and window come first because the body, reaching up to 0.14, has to cover the
        // cabin's lower edge at 0.05. The wheels come last to overlap the body.
        case HudIcon::Car:
            AddParts(root, s,
                     {{kRound, {-0.04f, 0.2f}, {0.52f, 0.3f}, kWhite, 0.12f},
                      {kRound, {-0.04f, 0.2f}, {0.4f, 0.16f}, Theme::kSky, 0.06f},
                      {kRound, {0, -0.02f}, {0.94f, 0.32f}, kWhite, 0.14f},
                      {kCircle, {-0.26f, -0.2f}, {0.28f, 0.28f}, Theme::kInk, 0, 0, kWhite, 0.05f},
                      {kCircle, {0.26f, -0.2f}, {0.28f, 0.28f}, Theme::kInk, 0, 0, kWhite, 0.05f}});
            break;
        case HudIcon::SpeedUp:
            DrawChevron(root, s, -0.14f);
            DrawChevron(root, s, 0.16f);
            break;
        // Four bars through the centre give eight spokes 45 degrees apart. Their ends at 0.4 lie
        // under the ring, whose inner edge is at 0.38, and the hub hides the crossing.
        case HudIcon::Wheel:
            AddParts(root, s,
                     {{kCircle, {0, 0}, {0.86f, 0.86f}, Theme::kCoca},
                      {kBox, {0, 0}, {0.8f, 0.08f}, kWhite, 0, 0},
                      {kBox, {0, 0}, {0.8f, 0.08f}, kWhite, 0, 45},
                      {kBox, {0, 0}, {0.8f, 0.08f}, kWhite, 0, 90},
                      {kBox, {0, 0}, {0.8f, 0.08f}, kWhite, 0, 135},
                      {kRing, {0, 0}, {0.96f, 0.96f}, kWhite, 0.1f},
                      {kCircle, {0, 0}, {0.24f, 0.24f}, Theme::kSun, 0, 0, kWhite, 0.04f}});
            break;
        case HudIcon::Mission:
            AddParts(root, s,
                     {{kRound, {0, -0.04f}, {0.72f, 0.88f}, kWhite, 0.1f},
                      {kRound, {0, 0.4f}, {0.36f, 0.14f}, Theme::kInk, 0.05f},
                      {kCircle, {-0.18f, 0.16f}, {0.12f, 0.12f}, Theme::kGrass},
                      {kCircle, {-0.18f, -0.06f}, {0.12f, 0.12f}, Theme::kGrass},
                      {kCircle, {-0.18f, -0.28f}, {0.12f, 0.12f}, Theme::kDisabled},
                      {kRound, {0.08f, 0.16f}, {0.32f, 0.07f}, Theme::kSky, 0.03f},
                      {kRound, {0.08f, -0.06f}, {0.32f, 0.07f}, Theme::kSky, 0.03f},
                      {kRound, {0.08f, -0.28f}, {0.32f, 0.07f}, Theme::kSky, 0.03f}});
            break;
        case HudIcon::Equipment:
            AddParts(root, s,
                     {{kRound, {-0.08f, -0.08f}, {0.2f, 0.78f}, kWhite, 0.1f, 45},
                      {kRing, {0.2f, 0.2f}, {0.46f, 0.46f}, kWhite, 0.14f}});
            break;
        case HudIcon::Settings:
            // Eight teeth stand on a circle of radius 0.38, each turned by its own angle to face
            // outward. Tooth 1, at 45 degrees, sits at about {0.27, 0.27}.
            for (int tooth = 0; tooth < 8; ++tooth) {
                const float angle = static_cast<float>(tooth) * 45.0f;
                const glm::vec2 at{0.38f * glm::cos(glm::radians(angle)),
                                   0.38f * glm::sin(glm::radians(angle))};
                AddPart(root, s, {kRound, at, {0.2f, 0.2f}, kWhite, 0.04f, angle});
            }
            // Added after the teeth to cover their inner ends: the ring reaches 0.34, and the
            // teeth run from 0.28 to 0.48. Its thickness of 0.2 leaves a hole of radius 0.14.
            AddPart(root, s, {kRing, {0, 0}, {0.68f, 0.68f}, kWhite, 0.2f});
            break;
        // The five dark squares are the corners and middle of a 3 by 3 grid whose steps, 0.14 and
        // 0.1, equal their own size, so they touch only at their corners.
        case HudIcon::Flag:
            AddParts(root, s,
                     {{kRound, {-0.3f, 0}, {0.07f, 0.9f}, kWhite, 0.03f},
                      {kBox, {0.02f, 0.2f}, {0.56f, 0.4f}, kWhite},
                      {kBox, {-0.12f, 0.3f}, {0.14f, 0.1f}, Theme::kInk},
                      {kBox, {0.16f, 0.3f}, {0.14f, 0.1f}, Theme::kInk},
                      {kBox, {0.02f, 0.2f}, {0.14f, 0.1f}, Theme::kInk},
                      {kBox, {-0.12f, 0.1f}, {0.14f, 0.1f}, Theme::kInk},
                      {kBox, {0.16f, 0.1f}, {0.14f, 0.1f}, Theme::kInk}});
            break;
        // The braces are required: without them the next case label would jump over the
        // initialisation of `letter`. The font size is cut to a whole number, so an icon of about
        // 49.3 units gets 30.
        case HudIcon::Parking: {
            AddPart(root, s, {kRound, {0, 0}, {0.8f, 0.8f}, kWhite, 0.16f});
            Text* letter = MakeLabel(root->GetTransform(), "Letter", "P", static_cast<int>(s * 0.62f),
                                     Theme::kSky, {0.5f, 0.5f}, {0, 0}, {s, s});
            letter->SetFont(Theme::kFontBold);
            break;
        }
        // The ribbon comes after the box and the lid so that it crosses both. The lid sticks out
        // 0.06 on each side of the box.
        case HudIcon::Gift:
            AddParts(
                root, s,
                {{kRound, {0, -0.16f}, {0.78f, 0.56f}, Theme::kCoca, 0.08f, 0, Color::Hex(0x9E2F1C), 0.04f},
                 {kRound,
                  {0, 0.16f},
                  {0.9f, 0.2f},
                  Color::Hex(0xF07A5F),
                  0.06f,
                  0,
                  Color::Hex(0x9E2F1C),
                  0.04f},
                 {kBox, {0, -0.08f}, {0.14f, 0.7f}, Theme::kSun},
                 {kCircle, {-0.12f, 0.34f}, {0.22f, 0.22f}, Theme::kSun},
                 {kCircle, {0.12f, 0.34f}, {0.22f, 0.22f}, Theme::kSun}});
            break;
    }
    // A value with no case also ends up here and gives a valid but empty rectangle.
    return root;
}

}  // namespace mm
