/*
 * Builds and repaints the picture of one car level. Create makes a plate that carries the
 * component, with the car and a numbered badge as its children, and then calls Paint. SetLevel and
 * SetSilhouette store their value and call Paint as well, so colours, badge and number follow at
 * once. The car's sprite is put off while the object is inactive: Paint marks it stale and
 * OnEnable fetches it.
 */
#include "src/features/shop/UIShopCarPicture.h"

#include "engine/core/GameObject.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/art/CarIcon.h"
#include "src/art/CarStyle.h"

#include <algorithm>
#include <string>

namespace mm {
namespace {

Image* MakeImage(Transform* parent, const char* name, glm::vec2 position, glm::vec2 size) {
    GameObject* object = GameObject::Create(name, parent);
    RectTransform* rect = object->AddComponent<RectTransform>();
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    Image* image = object->AddComponent<Image>();
    image->SetRaycastTarget(false);
    return image;
}

}  // namespace

UIShopCarPicture* UIShopCarPicture::Create(Transform* parent, glm::vec2 position, glm::vec2 size) {
    Image* plate = MakeImage(parent, "Car Picture", position, size);
    plate->SetShape(ImageShape::RoundedRect, size.y * 0.18f);
    auto* picture = plate->GetGameObject()->AddComponent<UIShopCarPicture>();
    picture->_Plate = plate;
    // The car keeps its picture's proportions, as wide as the plate allows.
    const float aspect = static_cast<float>(CarIcon::kSize.y) / CarIcon::kSize.x;
    // Fits the car inside the plate on both axes. On a 120 by 60 plate with an aspect of 0.75, 60
    // / 0.75 = 80, so the car becomes 80 by 60.
    const float width = std::min(size.x, size.y / aspect);
    picture->_Car = MakeImage(plate->GetTransform(), "Car", {0, 0}, {width, width * aspect});
    Image* badge = MakeImage(plate->GetTransform(), "Badge", {size.x * 0.34f, size.y * 0.32f},
                             {size.y * 0.3f, size.y * 0.3f});
    badge->SetShape(ImageShape::Circle);
    badge->SetBorder(Color::White(), 3);
    GameObject* textObject = GameObject::Create("Level", badge->GetTransform());
    textObject->AddComponent<RectTransform>()->StretchToParent();
    Text* text = textObject->AddComponent<Text>();
    text->SetFont("Comfortaa-Bold");
    text->SetFontSize(static_cast<int>(size.y * 0.17f));
    text->SetAlignment(TextAlign::Center);
    text->SetOverflow(TextOverflow::ShrinkToFit);
    picture->_Badge = badge;
    picture->_LevelText = text;
    picture->Paint();
    return picture;
}

void UIShopCarPicture::SetLevel(int level) {
    _Level = level;
    Paint();
}

void UIShopCarPicture::SetSilhouette(bool isSilhouette) {
    _IsSilhouette = isSilhouette;
    Paint();
}

void UIShopCarPicture::OnEnable() {
    PaintCar();
}

// Leaves the sprite alone unless Paint has marked it stale, so showing a row again without a
// change costs no new CarIcon lookup.
void UIShopCarPicture::PaintCar() {
    Image* car = _Car.Get();
    if (!_IsCarStale || !car) return;
    car->SetSprite(CarIcon::Get(_Level, _IsSilhouette));
    _IsCarStale = false;
}

void UIShopCarPicture::Paint() {
    const CarPalette palette = CarStyle::ForLevel(_Level).palette;
    if (Image* plate = _Plate.Get())
        plate->SetColor(_IsSilhouette ? Color(0, 0, 0, 0.08f) : palette.body.WithAlpha(0.18f));
    if (Image* car = _Car.Get()) {
        // The null renderer has no pictures to show.
        const bool isDrawn = RenderSystem::IsInitialised();
        car->SetEnabled(isDrawn);
        // Must be set before PaintCar, which returns early on a current picture. With the null
        // renderer it stays false, so CarIcon is not asked for a sprite there, not even from
        // OnEnable.
        _IsCarStale = isDrawn;
        if (GetGameObject()->ActiveInHierarchy()) PaintCar();
        car->SetColor(_IsSilhouette ? Color(1, 1, 1, 0.3f) : Color::White());
    }
    if (Image* badge = _Badge.Get()) {
        badge->SetColor(Color::Hex(0x27344F));
        badge->GetGameObject()->SetActive(!_IsSilhouette);
    }
    if (Text* text = _LevelText.Get()) text->SetText(std::to_string(_Level));
}

}  // namespace mm
