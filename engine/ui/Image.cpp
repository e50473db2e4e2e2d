/*
 * Draws a rectangle, sprite or procedural shape, whole or partly filled. Draw picks the route: a
 * full or unfilled image goes straight to the batch, a partly filled shape to DrawFilledShape, and
 * a partly filled sprite or plain rectangle to triangles from BuildFill. The batch's transform and
 * clip are shared with later drawing, so whatever is changed here is put back.
 */
#include "engine/ui/Image.h"

#include "engine/render/Batch2D.h"
#include "engine/ui/RectTransform.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace mm {

void Image::SetFillMethod(FillMethod method, FillOrigin origin, bool isClockwise) {
    _FillMethod = method;
    _FillOrigin = origin;
    _IsClockwise = isClockwise;
}

void Image::SetFillAmount(float amount) {
    _FillAmount = std::clamp(amount, 0.f, 1.f);
}

FillGeometry Image::BuildFillGeometry() const {
    const RectTransform* rect = GetRectTransform();
    if (!rect) return {};
    // An unfilled image is built at 1, whatever amount is stored.
    return BuildFill(rect->LocalRect(), _FillMethod, _FillOrigin, _IsClockwise, _IsFilled ? _FillAmount : 1);
}

void Image::Draw(Batch2D& batch, const Color& color) const {
    const RectTransform* rectTransform = GetRectTransform();
    if (!rectTransform || color.a <= 0) return;
    Rect rect = rectTransform->LocalRect();
    if (_IsFilled && _FillAmount <= 0) return;
    if (_IsFilled && _FillAmount < 1) {
        if (_Shape != ImageShape::None)
            DrawFilledShape(batch, rect, color);
        else
            DrawFillGeometry(batch, color);
        return;
    }
    if (_Shape != ImageShape::None)
        DrawShape(batch, rect, color, 1);
    else if (_Sprite && _Sprite->texture)
        batch.DrawSprite(*_Sprite, rect, color);
    else
        batch.DrawQuad(rect, color);
}

void Image::DrawShape(Batch2D& batch, const Rect& rect, const Color& color, float radialFill) const {
    ShapeStyle style;
    style.fill = color;
    // The border fades with the image: a border alpha of 0.5 under a colour alpha of 0.5 gives
    // 0.25.
    style.borderColor = _BorderColor.WithAlpha(_BorderColor.a * color.a);
    style.borderWidth = _BorderWidth;
    style.radialFill = radialFill;
    // Half the shorter side, so circles and rings fit inside a rectangle that is not square.
    float radius = std::min(rect.width, rect.height) / 2;
    switch (_Shape) {
        case ImageShape::RoundedRect:
            batch.DrawRoundedRect(rect, _ShapeRadius, style);
            break;
        case ImageShape::Circle:
            batch.DrawCircle(rect.Center(), radius, style);
            break;
        case ImageShape::Ring:
            batch.DrawRing(rect.Center(), radius, _ShapeRadius, style);
            break;
        case ImageShape::None:
            break;
    }
}

void Image::DrawFilledShape(Batch2D& batch, const Rect& rect, const Color& color) const {
    glm::mat4 saved = batch.GetTransform();
    if (_FillMethod != FillMethod::Radial360) {
        // Straight fills cut the shape with a clip rectangle in pass coordinates.
        FillGeometry geometry = BuildFill(rect, _FillMethod, _FillOrigin, true, _FillAmount);
        // Starts inside out, so the first vertex sets both corners of the bounding box.
        glm::vec2 lo(1e30f), hi(-1e30f);
        for (const FillGeometry::Vertex& v : geometry.vertices) {
            glm::vec2 p(saved * glm::vec4(v.position, 0, 1));
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
        // The clip must be pushed before the shape is drawn and popped right after, or it would
        // cut later elements too.
        batch.PushClip({lo.x, lo.y, hi.x - lo.x, hi.y - lo.y});
        DrawShape(batch, rect, color, 1);
        batch.PopClip();
        return;
    }
    // The shapes sweep clockwise from twelve o'clock: turn and mirror the frame so that sweep
    // starts at the fill origin and runs the fill's way. Quarter turns swap width and height.
    float turn = 0;
    // Positive angles turn counterclockwise with y up, so -90 carries twelve o'clock to three
    // o'clock, the right edge.
    switch (_FillOrigin) {
        case FillOrigin::Top:
            turn = 0;
            break;
        case FillOrigin::Right:
            turn = -90;
            break;
        case FillOrigin::Bottom:
            turn = 180;
            break;
        case FillOrigin::Left:
            turn = 90;
            break;
    }
    // Moves the origin to the rectangle's centre first, so the turn and the mirroring happen
    // around it.
    glm::mat4 frame = glm::translate(saved, glm::vec3(rect.Center(), 0));
    frame = glm::rotate(frame, glm::radians(turn), glm::vec3(0, 0, 1));
    // Applied to points before the turn: flipping x leaves twelve o'clock in place and only
    // reverses the sweep.
    if (!_IsClockwise) frame = glm::scale(frame, glm::vec3(-1, 1, 1));
    glm::vec2 size = rect.Size();
    // For a 200 x 100 rectangle filled from the right, the shape is drawn 100 x 200 in the turned
    // frame and so covers 200 x 100 again.
    if (turn == 90 || turn == -90) size = {size.y, size.x};
    batch.SetTransform(frame);
    DrawShape(batch, Rect::FromCenter(glm::vec2(0), size), color, _FillAmount);
    batch.SetTransform(saved);
}

void Image::DrawFillGeometry(Batch2D& batch, const Color& color) const {
    FillGeometry geometry = BuildFillGeometry();
    // Without a texture the coordinates span the unit square and a null texture is passed below,
    // leaving just the colour.
    Rect uv = _Sprite && _Sprite->texture ? _Sprite->uv : Rect{0, 0, 1, 1};
    std::vector<Vertex2D> vertices;
    vertices.reserve(geometry.vertices.size());
    // For a sprite uv with y = 0.25 and height 0.5, the bottom of the rectangle (v.uv.y = 0) reads
    // at 0.75 and the top at 0.25.
    for (const FillGeometry::Vertex& v : geometry.vertices) {
        // Sprite v runs down the image; the fill's uv runs up the rectangle.
        glm::vec2 texture(uv.x + v.uv.x * uv.width, uv.y + (1 - v.uv.y) * uv.height);
        vertices.push_back({glm::vec3(v.position, 0), texture, color});
    }
    const Texture* texture = _Sprite && _Sprite->texture ? _Sprite->texture.get() : nullptr;
    batch.DrawTriangles(vertices, geometry.indices, texture);
}

}  // namespace mm
