/*
 * Assembles interface objects in layers. MakeRect creates the object and its RectTransform,
 * MakePanel and MakeLabel add an Image or a Text to it, and MakeCaption and MakeButton style the
 * results of those. Each builder returns the component it added, so callers reach the object
 * through it and can go on adjusting; the WithTextKey overloads return their argument for
 * chaining.
 */
#include "scenes/common/UiFactory.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "scenes/common/Theme.h"

namespace mm {

Canvas* MakeCanvas(const std::string& name, int sortOrder, Transform* parent) {
    GameObject* object = GameObject::Create(name, parent);
    object->AddComponent<RectTransform>();
    Canvas* canvas = object->AddComponent<Canvas>();
    canvas->SetSortOrder(sortOrder);
    canvas->SetReferenceResolution({720, 1280});
    canvas->SetMatchWidthOrHeight(0.5f);
    return canvas;
}

// The size is added to the span between the anchors. With equal anchors the span is zero and
// `size` is the full size; with anchors (0, 0) and (1, 1) and size zero the rectangle fills its
// parent.
RectTransform* MakeRect(Transform* parent, const std::string& name, glm::vec2 anchorMin, glm::vec2 anchorMax,
                        glm::vec2 position, glm::vec2 size) {
    GameObject* object = GameObject::Create(name, parent);
    RectTransform* rect = object->AddComponent<RectTransform>();
    rect->SetAnchors(anchorMin, anchorMax);
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return rect;
}

RectTransform* MakeStretched(Transform* parent, const std::string& name) {
    RectTransform* rect = MakeRect(parent, name, {0, 0}, {1, 1});
    rect->StretchToParent();
    return rect;
}

// One anchor serves as both minimum and maximum, so the panel keeps its size whatever the parent's
// is.
Image* MakePanel(Transform* parent, const std::string& name, glm::vec2 anchor, glm::vec2 position,
                 glm::vec2 size, const Color& color, float cornerRadius) {
    RectTransform* rect = MakeRect(parent, name, anchor, anchor, position, size);
    Image* image = rect->GetGameObject()->AddComponent<Image>();
    image->SetColor(color);
    // A radius of zero or less selects no shape at all instead of a rounded rectangle with square
    // corners.
    image->SetShape(cornerRadius > 0 ? ImageShape::RoundedRect : ImageShape::None, cornerRadius);
    return image;
}

Text* MakeLabel(Transform* parent, const std::string& name, const std::string& text, int fontSize,
                const Color& color, glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    RectTransform* rect = MakeRect(parent, name, anchor, anchor, position, size);
    Text* label = rect->GetGameObject()->AddComponent<Text>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetColor(color);
    label->SetAlignment(TextAlign::Center);
    return label;
}

Text* MakeCaption(Transform* parent, const std::string& name, int fontSize, const Color& color,
                  glm::vec2 position, glm::vec2 size) {
    Text* caption = MakeLabel(parent, name, "", fontSize, color, kCentre, position, size);
    caption->SetFont(Theme::kFontBold);
    caption->SetOverflow(TextOverflow::ShrinkToFit);
    return caption;
}

// The button, its face image and its RectTransform share one object; the label is a child of it.
Button* MakeButton(Transform* parent, const std::string& name, const std::string& label, glm::vec2 anchor,
                   glm::vec2 position, glm::vec2 size, const Color& color) {
    Image* face = MakePanel(parent, name, anchor, position, size, color, Theme::kCorner);
    face->SetBorder(Theme::kInk.WithAlpha(0.35f), 4);
    Button* button = face->GetGameObject()->AddComponent<Button>();
    button->SetTargetGraphic(face);
    // An empty label creates no Text child, so a later WithTextKey on this button changes nothing.
    if (!label.empty()) {
        // The label's box is 16 narrower and 8 lower than the face: a 300 x 96 button leaves 284 x
        // 88, which keeps shrunken text off the border.
        Text* text = MakeLabel(face->GetTransform(), "Label", label, Theme::kBodySize, Color::White(),
                               {0.5f, 0.5f}, {0, 0}, size - glm::vec2(16, 8));
        text->SetFont(Theme::kFontBold);
        text->SetOutline(2, Theme::kInk.WithAlpha(0.6f));
        text->SetOverflow(TextOverflow::ShrinkToFit);
    }
    return button;
}

Image* MakeShade(Transform* parent, const std::string& name) {
    Image* shade = MakeStretched(parent, name)->GetGameObject()->AddComponent<Image>();
    shade->SetColor(Theme::kShade);
    shade->SetRaycastTarget(true);
    return shade;
}

Text* WithTextKey(Text* text, const char* key) {
    text->SetTextKey(key);
    return text;
}

// Uses the Text that the child search returns, so call it before adding other texts to the button,
// or the key may land on the wrong one.
Button* WithTextKey(Button* button, const char* key) {
    if (Text* label = button->GetGameObject()->GetComponentInChildren<Text>()) label->SetTextKey(key);
    return button;
}

}  // namespace mm
