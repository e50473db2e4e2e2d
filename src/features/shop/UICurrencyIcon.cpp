/*
 * Builds a small currency icon from three stacked parts (ring, face and glyph) and restyles them
 * from a table of looks. Create makes the parts once but leaves them unpainted, so SetCurrency has
 * to follow; it turns the currency into a picture key and Paint applies the matching look.
 * Painting can be repeated, so one icon can switch between currencies.
 */
#include "src/features/shop/UICurrencyIcon.h"

#include "engine/core/GameObject.h"
#include "engine/render/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/data/GameData.h"

namespace mm {
namespace {

RectTransform* MakeCentred(Transform* parent, const char* name, glm::vec2 position, glm::vec2 size) {
    GameObject* object = GameObject::Create(name, parent);
    RectTransform* rect = object->AddComponent<RectTransform>();
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return rect;
}

struct IconLook {
    const char* key;
    Color face;
    Color edge;
    ImageShape shape;
    const char* glyph;
    float turn;  // degrees: the diamond is a square on its corner
};

constexpr Color kWhite = Color::White();
// The first row doubles as the fallback for a key that matches none, so its place matters.
const IconLook kLooks[] = {
    {"icon_coin", Color::Hex(0xF5C542), Color::Hex(0xB8860B), ImageShape::Circle, "$", 0},
    {"icon_diamond", Color::Hex(0x55D6F0), Color::Hex(0x2A8FB8), ImageShape::RoundedRect, "", 45},
    {"icon_coca", Color::Hex(0xE8553A), Color::Hex(0x9E2F1C), ImageShape::Circle, "C", 0},
    {"icon_ads", Color::Hex(0x4CC46B), Color::Hex(0x2E7D43), ImageShape::RoundedRect, ">",
     0},  // play: a video
    {"icon_lock", Color::Hex(0x8C96AA), Color::Hex(0x4D5568), ImageShape::RoundedRect, "", 0},
};

}  // namespace

UICurrencyIcon* UICurrencyIcon::Create(Transform* parent, glm::vec2 position, glm::vec2 size) {
    RectTransform* root = MakeCentred(parent, "Currency Icon", position, size);
    auto* icon = root->GetGameObject()->AddComponent<UICurrencyIcon>();
    // The padlock's shackle sits behind its body, so it is made first.
    Image* shackle = MakeCentred(root->GetTransform(), "Shackle", {0, size.y * 0.22f}, size * 0.62f)
                         ->GetGameObject()
                         ->AddComponent<Image>();
    shackle->SetShape(ImageShape::Ring, size.x * 0.12f);
    shackle->SetRaycastTarget(false);
    Image* face = MakeCentred(root->GetTransform(), "Face", {0, 0}, size * 0.8f)
                      ->GetGameObject()
                      ->AddComponent<Image>();
    face->SetRaycastTarget(false);
    Text* glyph =
        MakeCentred(root->GetTransform(), "Glyph", {0, 0}, size)->GetGameObject()->AddComponent<Text>();
    glyph->SetFont("Comfortaa-Bold");
    // The cast drops the fraction: a height of 50 gives 22.5, so size 22.
    glyph->SetFontSize(static_cast<int>(size.y * 0.45f));
    glyph->SetAlignment(TextAlign::Center);
    glyph->SetColor(kWhite);
    glyph->SetOverflow(TextOverflow::ShrinkToFit);
    icon->_Face = face;
    icon->_Shackle = shackle;
    icon->_Glyph = glyph;
    return icon;
}

void UICurrencyIcon::SetCurrency(CurrencyEnums::CurrencyId id) {
    Paint(GameData::Current().CurrencyImages.GetIconCurrency(id));
}

void UICurrencyIcon::Paint(const Picture& key) {
    _PictureKey = key;
    // Starting from the first look means an unknown key is drawn as a coin instead of leaving the
    // last look in place.
    const IconLook* look = &kLooks[0];
    for (const IconLook& candidate : kLooks) {
        if (key == candidate.key) look = &candidate;
    }
    const bool isLock = key == "icon_lock";
    if (Image* face = _Face.Get()) {
        face->SetShape(look->shape, look->shape == ImageShape::RoundedRect ? 8 : 0);
        face->SetColor(look->face);
        face->SetBorder(look->edge, 3);
        RectTransform* rect = face->GetRectTransform();
        glm::vec2 size = GetComponent<RectTransform>()->SizeDelta();
        // A square turned 45 degrees is about 1.41 times as wide, so the turned face uses 0.62: at
        // size 100 its diagonal is about 88, where 0.8 would give 113 and spill out. The padlock
        // body is 80 by 55 instead.
        rect->SetSizeDelta(isLock ? glm::vec2(size.x * 0.8f, size.y * 0.55f)
                                  : size * (look->turn != 0 ? 0.62f : 0.8f));
        // The body moves down to leave room for the shackle: at size 100 it spans -41.5 to 13.5,
        // and the ring, spanning -9 to 53, shows above it.
        rect->SetAnchoredPosition({0, isLock ? -size.y * 0.14f : 0});
        // Set on every paint, so an icon that was a diamond turns straight again for the next
        // currency.
        face->GetTransform()->SetLocalEulerAngles({0, 0, look->turn});
    }
    if (Image* shackle = _Shackle.Get()) {
        shackle->SetColor(look->edge);
        shackle->GetGameObject()->SetActive(isLock);
    }
    if (Text* glyph = _Glyph.Get()) glyph->SetText(look->glyph);
}

}  // namespace mm
