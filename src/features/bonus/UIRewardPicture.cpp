/*
 * Draws a reward out of simple shapes and text, created as child objects instead of loaded from an
 * image. SetPicture clears the old children and chooses a drawing function by key; those functions
 * build on AddPart and AddMark, adding the background first and details after it.
 */
#include "src/features/bonus/UIRewardPicture.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace mm {
namespace {

constexpr Color kCoin = Color::Hex(0xF5C542);
constexpr Color kCoinEdge = Color::Hex(0xB8860B);
constexpr Color kGift = Color::Hex(0xE8553A);
constexpr Color kRibbon = Color::Hex(0xF5D547);
constexpr Color kDiamond = Color::Hex(0x55D6F0);
constexpr Color kInk = Color::Hex(0x27344F);
constexpr Color kSpeedUp = Color::Hex(0x8E6CE8);  // the HUD's speed-up button

Image* AddPart(Transform* parent, const char* name, glm::vec2 min, glm::vec2 max, const Color& color,
               ImageShape shape, float radius = 0) {
    GameObject* object = GameObject::Create(name, parent);
    auto* rect = object->AddComponent<RectTransform>();
    // The anchors are fractions of the parent and the size delta is zero, so the part fills
    // exactly that area and follows the parent's size: 0.1 to 0.9 covers the middle 80 percent.
    rect->SetAnchors(min, max);
    rect->SetSizeDelta({0, 0});
    Image* image = object->AddComponent<Image>();
    image->SetColor(color);
    image->SetShape(shape, radius);
    return image;
}

Text* AddMark(Transform* parent, const char* text, int size, const Color& color) {
    GameObject* object = GameObject::Create("Mark", parent);
    auto* rect = object->AddComponent<RectTransform>();
    rect->StretchToParent();
    Text* label = object->AddComponent<Text>();
    label->SetText(text);
    label->SetFont("Comfortaa-Bold");
    label->SetFontSize(size);
    label->SetColor(color);
    label->SetAlignment(TextAlign::Center);
    label->SetOutline(3, kInk.WithAlpha(0.7f));
    return label;
}

void DrawCoinBoost(Transform* self) {
    Image* coin = AddPart(self, "Coin", {0.1f, 0.1f}, {0.9f, 0.9f}, kCoin, ImageShape::Circle);
    coin->SetBorder(kCoinEdge, 8);
    AddPart(self, "Shine", {0.24f, 0.24f}, {0.76f, 0.76f}, kCoinEdge.WithAlpha(0.35f), ImageShape::Ring, 6);
    AddMark(self, "x2", 64, Color::White());
}

void DrawCarBox(Transform* self) {
    Image* box = AddPart(self, "Box", {0.12f, 0.08f}, {0.88f, 0.66f}, kGift, ImageShape::RoundedRect, 14);
    box->SetBorder(kInk.WithAlpha(0.5f), 5);
    // The lid starts at 0.60, below the box's top at 0.66, so no gap shows between them. The
    // ribbon runs from the box's bottom at 0.08 to the lid's top at 0.78, and the two bows meet at
    // the centre, 0.50.
    AddPart(self, "Lid", {0.06f, 0.60f}, {0.94f, 0.78f}, Color::Hex(0xFF7A5C), ImageShape::RoundedRect, 10);
    AddPart(self, "RibbonV", {0.44f, 0.08f}, {0.56f, 0.78f}, kRibbon, ImageShape::None);
    AddPart(self, "BowLeft", {0.24f, 0.74f}, {0.50f, 0.94f}, kRibbon, ImageShape::Circle);
    AddPart(self, "BowRight", {0.50f, 0.74f}, {0.76f, 0.94f}, kRibbon, ImageShape::Circle);
}

void DrawDiamond(Transform* self) {
    // An empty pivot of zero size that carries the 45 degree turn, so that the square face stands
    // on its corner and the glint turns with it.
    GameObject* gem = GameObject::Create("Gem", self);
    auto* rect = gem->AddComponent<RectTransform>();
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetSizeDelta({0, 0});
    gem->GetTransform()->SetLocalEulerAngles({0, 0, 45});
    // The zero anchors are only placeholders; the face is anchored to the centre and sized below.
    Image* face = AddPart(gem->GetTransform(), "Face", {0, 0}, {0, 0}, kDiamond, ImageShape::RoundedRect, 12);
    auto* faceRect = face->GetComponent<RectTransform>();
    faceRect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    auto* parentRect = self->GetGameObject()->GetComponent<RectTransform>();
    // A turned square is about 1.41 times as wide as its side, so 0.56 makes the gem span about 79
    // percent of the parent's width. At a width of 160 the side is 89.6 and the diagonal about
    // 127. The side is fixed when drawn and does not follow a later resize.
    float side = (parentRect ? parentRect->Size().x : 160) * 0.56f;
    faceRect->SetSizeDelta({side, side});
    face->SetBorder(Color::Hex(0x1C8FB0), 6);
    Image* glint = AddPart(gem->GetTransform(), "Glint", {0, 0}, {0, 0}, Color::White().WithAlpha(0.7f),
                           ImageShape::RoundedRect, 6);
    auto* glintRect = glint->GetComponent<RectTransform>();
    glintRect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    // Measured in the turned frame, so equal shifts on both axes move the glint towards a corner
    // of the gem. It reaches 0.18 + 0.14 = 0.32 of the side from the centre, within the face's
    // 0.5.
    glintRect->SetAnchoredPosition({-side * 0.18f, side * 0.18f});
    glintRect->SetSizeDelta({side * 0.28f, side * 0.28f});
}

// The speed-up boost: the HUD button's double chevron on its violet.
void DrawSpeedUp(Transform* self) {
    Image* disc = AddPart(self, "Disc", {0.1f, 0.1f}, {0.9f, 0.9f}, kSpeedUp, ImageShape::Circle);
    disc->SetBorder(Color::White(), 6);
    AddMark(self, "\u00bb", 96, Color::White());
}

// The fallback for a non-empty key without a drawing of its own: a disc with a question mark.
void DrawStar(Transform* self) {
    AddPart(self, "Star", {0.15f, 0.15f}, {0.85f, 0.85f}, kRibbon, ImageShape::Circle);
    AddMark(self, "?", 72, Color::White());
}

}  // namespace

void UIRewardPicture::SetPicture(const Picture& picture) {
    _Picture = picture;
    Transform* self = GetTransform();
    while (self->ChildCount() > 0) {
        GameObject* child = self->GetChild(self->ChildCount() - 1)->GetGameObject();
        // Detaching lowers ChildCount right away, which the loop needs to end even if the object
        // is destroyed later.
        child->GetTransform()->SetParent(nullptr);
        GameObject::Destroy(child);
    }
    // An empty key matches no branch, so it just leaves the picture cleared.
    if (picture == "icon_reward_coins_boost")
        DrawCoinBoost(self);
    else if (picture == "icon_reward_box")
        DrawCarBox(self);
    else if (picture == "icon_diamond")
        DrawDiamond(self);
    else if (picture == "icon_speed_up")
        DrawSpeedUp(self);
    else if (!picture.empty())
        DrawStar(self);
}

}  // namespace mm
