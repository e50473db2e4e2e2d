#pragma once
// Image: a sprite, a signed-distance shape or a plain quad filling its rectangle, in its colour.
// A filled image shows only a share of itself (fill amount 0..1): bars fill from an edge,
// countdown rings sweep around the centre.

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ImageFill.h"

#include <optional>

namespace mm {

enum class ImageShape { None, RoundedRect, Circle, Ring };

class Image : public Graphic {
public:
    Image() : Graphic(true) {}

    // With neither sprite nor shape the image is a quad in its colour.
    const std::optional<Sprite>& GetSprite() const { return _Sprite; }
    void SetSprite(std::optional<Sprite> sprite) { _Sprite = std::move(sprite); }

    ImageShape Shape() const { return _Shape; }
    // Shapes replace the sprite. `radius` is the corner radius (RoundedRect) or the ring's
    // thickness (Ring); circles and rings fit the shorter side of the rectangle.
    void SetShape(ImageShape shape, float radius = 0) { _Shape = shape, _ShapeRadius = radius; }
    void SetBorder(const Color& color, float width) { _BorderColor = color, _BorderWidth = width; }

    bool IsFilled() const { return _IsFilled; }
    void SetFilled(bool isFilled) { _IsFilled = isFilled; }
    FillMethod GetFillMethod() const { return _FillMethod; }
    void SetFillMethod(FillMethod method, FillOrigin origin, bool isClockwise = true);
    float FillAmount() const { return _FillAmount; }
    void SetFillAmount(float amount);
    // The filled share of the rectangle in the image's own frame.
    FillGeometry BuildFillGeometry() const;

    void Draw(Batch2D& batch, const Color& color) const override;

private:
    void DrawShape(Batch2D& batch, const Rect& rect, const Color& color, float radialFill) const;
    void DrawFilledShape(Batch2D& batch, const Rect& rect, const Color& color) const;
    void DrawFillGeometry(Batch2D& batch, const Color& color) const;

    std::optional<Sprite> _Sprite;
    ImageShape _Shape = ImageShape::None;
    float _ShapeRadius = 0;
    Color _BorderColor = Color::Clear();
    float _BorderWidth = 0;
    bool _IsFilled = false;
    FillMethod _FillMethod = FillMethod::Horizontal;
    FillOrigin _FillOrigin = FillOrigin::Left;
    bool _IsClockwise = true;
    float _FillAmount = 1;
};

}  // namespace mm
