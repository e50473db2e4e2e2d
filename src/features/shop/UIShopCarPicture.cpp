#include "src/features/shop/UIShopCarPicture.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/art/CarStyle.h"

#include <string>

namespace mm {
namespace {

enum Colour { Body, Roof, Window, Tyre, Hub, Accent };

struct Shape {
    const char* name;
    glm::vec2 centre;  // fractions of the picture's size, from its centre
    glm::vec2 size;
    ImageShape shape;
    float radius;  // fraction of the height
    Colour colour;
};

// A side view: body, cabin with a window, a stripe, two wheels.
const Shape kShapes[] = {
    {"Cabin", {-0.04f, 0.12f}, {0.52f, 0.34f}, ImageShape::RoundedRect, 0.14f, Roof},
    {"Window", {-0.04f, 0.13f}, {0.40f, 0.22f}, ImageShape::RoundedRect, 0.09f, Window},
    {"Body", {0, -0.10f}, {0.92f, 0.30f}, ImageShape::RoundedRect, 0.13f, Body},
    {"Stripe", {0, -0.10f}, {0.80f, 0.06f}, ImageShape::RoundedRect, 0.03f, Accent},
    {"Wheel Back", {-0.27f, -0.26f}, {0.24f, 0.24f}, ImageShape::Circle, 0, Tyre},
    {"Wheel Front", {0.27f, -0.26f}, {0.24f, 0.24f}, ImageShape::Circle, 0, Tyre},
    {"Hub Back", {-0.27f, -0.26f}, {0.10f, 0.10f}, ImageShape::Circle, 0, Hub},
    {"Hub Front", {0.27f, -0.26f}, {0.10f, 0.10f}, ImageShape::Circle, 0, Hub},
};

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
    picture->_Parts.push_back({plate, -1});
    for (const Shape& shape : kShapes) {
        Image* image = MakeImage(plate->GetTransform(), shape.name, shape.centre * size, shape.size * size);
        image->SetShape(shape.shape, shape.radius * size.y);
        picture->_Parts.push_back({image, shape.colour});
    }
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

void UIShopCarPicture::Paint() {
    const CarPalette palette = CarStyle::ForLevel(_Level).palette;
    const Color colours[] = {palette.body,         palette.roof,         Color::Hex(0xBFE6FF),
                             Color::Hex(0x2B2B35), Color::Hex(0xD9DEE8), palette.accent};
    const Color plate = palette.body.WithAlpha(0.18f);
    const Color shadow(0, 0, 0, 0.3f);
    for (const Part& part : _Parts) {
        Image* image = part.image.Get();
        if (!image) continue;
        if (part.colourIndex < 0) {
            image->SetColor(_IsSilhouette ? Color(0, 0, 0, 0.08f) : plate);
        } else {
            image->SetColor(_IsSilhouette ? shadow : colours[part.colourIndex]);
        }
    }
    if (Image* badge = _Badge.Get()) {
        badge->SetColor(Color::Hex(0x27344F));
        badge->GetGameObject()->SetActive(!_IsSilhouette);
    }
    if (Text* text = _LevelText.Get()) text->SetText(std::to_string(_Level));
}

}  // namespace mm
