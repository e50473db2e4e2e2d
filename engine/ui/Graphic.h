#pragma once
// Graphic: the base of everything a canvas draws (Image, Text). It has a colour, may be a
// raycast target (a place where presses land on the UI) and draws itself in its own frame.

#include "engine/core/Component.h"
#include "engine/render/Color.h"

#include <glm/glm.hpp>

namespace mm {

class Batch2D;
class RectTransform;

class Graphic : public Component {
public:
    const Color& GetColor() const { return _Color; }
    void SetColor(const Color& color) { _Color = color; }
    float Alpha() const { return _Color.a; }
    void SetAlpha(float alpha) { _Color.a = alpha; }

    // Set by a Selectable for its pressed and disabled looks; multiplies the colour.
    const Color& Tint() const { return _Tint; }
    void SetTint(const Color& tint) { _Tint = tint; }

    bool IsRaycastTarget() const { return _IsRaycastTarget; }
    void SetRaycastTarget(bool isTarget) { _IsRaycastTarget = isTarget; }

    RectTransform* GetRectTransform() const;
    bool ContainsCanvasPoint(glm::vec2 canvasPoint) const;

    // Draws into `batch` whose transform maps this element's frame (pivot at the origin, canvas
    // units) to the pass; `color` is the colour with tint and group alpha applied.
    virtual void Draw(Batch2D& batch, const Color& color) const = 0;

    bool WantsUpdate() const override { return false; }

protected:
    explicit Graphic(bool isRaycastTarget) : _IsRaycastTarget(isRaycastTarget) {}

private:
    Color _Color = Color::White();
    Color _Tint = Color::White();
    bool _IsRaycastTarget;
};

}  // namespace mm
