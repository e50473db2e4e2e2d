/*
 * Builds a picture out of child objects under the component's own transform. A key is looked up in
 * a table of styles, the style's look selects which shapes are created, and its glyph, if it has
 * one, is added last. Shapes are placed by fractions of the parent rectangle, while borders,
 * corner radii and the font size are computed from its width at the moment of drawing. A new key
 * destroys the old children and builds new ones.
 */
#include "src/features/missions/UIMissionPicture.h"

#include "engine/core/GameObject.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/art/CarIcon.h"

#include <array>
#include <string_view>

namespace mm {
namespace {

// Used with reduced alpha, 0.4 for the gift's borders and 0.6 for the glyph's outline.
constexpr Color kInk = Color::Hex(0x27344F);
// Car missions count cars of any level; their pictures show the first car.
constexpr int kMissionCarLevel = 1;

enum class Look { Disc, Gift, Gem, Car, CarPair };

// What edge colours depends on the look: the border of a disc or gem, the ribbon and bow of a
// gift. The glyph must point to a string, empty for no mark, because Glyph reads its first
// character without a null test.
struct Style {
    std::string_view key;
    Look look;
    Color color;
    Color edge;
    const char* glyph;
};

// Keys of the mission and reward tables; any other key reads as a plain disc with a star mark.
constexpr std::array kStyles = {
    Style{"icon_coin", Look::Disc, Color::Hex(0xF5C542), Color::Hex(0xB8860B), "$"},
    Style{"icon_reward_coins_boost", Look::Disc, Color::Hex(0xF5C542), Color::Hex(0xB8860B), "x2"},
    Style{"icon_speed_up", Look::Disc, Color::Hex(0x5AA9E6), Color::Hex(0x2F6FA3), ">>"},
    Style{"icon_diamond", Look::Gem, Color::Hex(0x55D6F0), Color::Hex(0x1C8FB0), ""},
    Style{"icon_reward_box", Look::Gift, Color::Hex(0xE8553A), Color::Hex(0xF5D547), ""},
    Style{"icon_mission_merge", Look::CarPair, Color::Hex(0x5AA9E6), Color::Hex(0x4CC46B), ""},
    Style{"icon_mission_reach_items", Look::Car, Color::Hex(0x5AA9E6), Color::Hex(0x2F6FA3), ""},
    Style{"icon_mission_get_bonus", Look::Gift, Color::Hex(0x9B6BE0), Color::Hex(0xF5D547), ""},
    Style{"icon_mission_upgrade_item", Look::Disc, Color::Hex(0xE8553A), Color::Hex(0xA8321D), "^"},
    Style{"icon_mission_buy_item", Look::Car, Color::Hex(0x4CC46B), Color::Hex(0x2E8A47), ""},
    Style{"icon_mission_tap_item", Look::Disc, Color::Hex(0xF5D547), Color::Hex(0xC9A227), "1"},
    Style{"icon_mission_tap_box", Look::Gift, Color::Hex(0xF59E42), Color::Hex(0xFFFFFF), ""},
};
constexpr Style kOther{"", Look::Disc, Color::Hex(0xC9D2E6), Color::Hex(0x8C97AE), "*"};

// The result refers to constants that live as long as the program, so the caller may hold the
// reference.
const Style& StyleOf(std::string_view key) {
    for (const Style& style : kStyles)
        if (style.key == key) return style;
    return kOther;
}

// Anchors are fractions of the parent, and the zero size delta makes the part fill exactly that
// span: 0.08 to 0.92 of a parent 100 wide gives 84. Values below 0 or above 1 overhang the parent.
// Raycasts are off so that the picture does not take taps meant for what holds it.
Image* Part(Transform* parent, const char* name, glm::vec2 min, glm::vec2 max, const Color& color,
            ImageShape shape, float radius = 0) {
    GameObject* object = GameObject::Create(name, parent);
    auto* rect = object->AddComponent<RectTransform>();
    rect->SetAnchors(min, max);
    rect->SetSizeDelta({0, 0});
    Image* image = object->AddComponent<Image>();
    image->SetColor(color);
    image->SetShape(shape, radius);
    image->SetRaycastTarget(false);
    return image;
}

// The board's own car, rendered from its model; nothing on the null renderer.
void CarPart(Transform* parent, const char* name, glm::vec2 min, glm::vec2 max) {
    Image* car = Part(parent, name, min, max, Color::White(), ImageShape::None);
    const bool isDrawn = RenderSystem::IsInitialised();
    // The child object exists with or without a renderer; without one its image is disabled and no
    // icon is requested.
    car->SetEnabled(isDrawn);
    if (isDrawn) car->SetSprite(CarIcon::Get(kMissionCarLevel));
}

void Glyph(Transform* parent, const char* glyph, float side) {
    if (!*glyph) return;
    GameObject* object = GameObject::Create("Glyph", parent);
    object->AddComponent<RectTransform>()->StretchToParent();
    Text* label = object->AddComponent<Text>();
    label->SetText(glyph);
    label->SetFont("Comfortaa-Bold");
    // Half the width, cut to a whole number: a side of 64 gives size 32. Marks too wide for the
    // picture are shrunk to fit.
    label->SetFontSize(static_cast<int>(side * 0.5f));
    label->SetColor(Color::White());
    label->SetAlignment(TextAlign::Center);
    label->SetOutline(2, kInk.WithAlpha(0.6f));
    label->SetOverflow(TextOverflow::ShrinkToFit);
}

}  // namespace

void UIMissionPicture::Clear() {
    Transform* self = GetTransform();
    // Going from the last child to the first keeps the remaining indices valid even if a destroyed
    // child leaves the list at once.
    for (int i = self->ChildCount() - 1; i >= 0; --i) GameObject::Destroy(self->GetChild(i)->GetGameObject());
}

void UIMissionPicture::SetPicture(const Picture& picture) {
    // Without _IsDrawn, a first key equal to the default picture would count as already drawn and
    // nothing would appear.
    if (_IsDrawn && picture == _Picture) return;
    _Picture = picture;
    _IsDrawn = true;
    Clear();
    Transform* self = GetTransform();
    const RectTransform* rect = GetGameObject()->GetComponent<RectTransform>();
    // Read once per drawing: a later resize stretches the anchored parts but leaves borders,
    // radii, font size and the gem's size as they were. Without a rectangle 64 is assumed.
    const float side = rect ? rect->Size().x : 64;
    const Style& style = StyleOf(picture);
    switch (style.look) {
        case Look::Disc:
            Part(self, "Face", {0.08f, 0.08f}, {0.92f, 0.92f}, style.color, ImageShape::Circle)
                ->SetBorder(style.edge, side * 0.08f);
            break;
        case Look::Car:
            Part(self, "Disc", {0.02f, 0.02f}, {0.98f, 0.98f}, style.color.WithAlpha(0.3f),
                 ImageShape::Circle);
            // The car is 1.36 times as wide as the picture and overhangs it by 0.18 on each side.
            CarPart(self, "Car", {-0.18f, 0.02f}, {1.18f, 1.04f});
            break;
        case Look::CarPair:
            // Two equal cars about to merge.
            CarPart(self, "Left", {-0.25f, 0.28f}, {0.8f, 1.07f});
            // Both cars span 1.05 by 0.79 of the picture; this one sits 0.45 further right and
            // 0.35 lower.
            CarPart(self, "Right", {0.2f, -0.07f}, {1.25f, 0.72f});
            break;
        case Look::Gift:
            Part(self, "Box", {0.14f, 0.08f}, {0.86f, 0.66f}, style.color, ImageShape::RoundedRect,
                 side * 0.1f)
                ->SetBorder(kInk.WithAlpha(0.4f), side * 0.05f);
            Part(self, "Lid", {0.06f, 0.58f}, {0.94f, 0.78f}, style.color, ImageShape::RoundedRect,
                 side * 0.08f)
                ->SetBorder(kInk.WithAlpha(0.4f), side * 0.05f);
            // Runs from the bottom of the box to the top of the lid, so it crosses both.
            Part(self, "Ribbon", {0.43f, 0.08f}, {0.57f, 0.78f}, style.edge, ImageShape::None);
            Part(self, "Bow", {0.32f, 0.74f}, {0.68f, 0.96f}, style.edge, ImageShape::Ring, side * 0.06f);
            break;
        case Look::Gem: {
            GameObject* gem = GameObject::Create("Gem", self);
            auto* gemRect = gem->AddComponent<RectTransform>();
            // Both anchors meet in the centre, so the size comes from the size delta alone and the
            // gem stays square in any rectangle. Turned by 45 degrees, a square of 0.62 is about
            // 0.88 across its corners and fits inside. Face and glint are its children and turn
            // with it.
            gemRect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
            gemRect->SetSizeDelta({side * 0.62f, side * 0.62f});
            gem->GetTransform()->SetLocalEulerAngles({0, 0, 45});
            Part(gem->GetTransform(), "Face", {0, 0}, {1, 1}, style.color, ImageShape::RoundedRect,
                 side * 0.1f)
                ->SetBorder(style.edge, side * 0.07f);
            Part(gem->GetTransform(), "Glint", {0.2f, 0.55f}, {0.45f, 0.8f}, Color::White().WithAlpha(0.7f),
                 ImageShape::RoundedRect, side * 0.05f);
            break;
        }
    }
    Glyph(self, style.glyph, side);
}

}  // namespace mm
