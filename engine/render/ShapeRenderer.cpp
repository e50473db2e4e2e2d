/*
 * Turns one shape component into a single draw in the camera's shared 2D batch, centred on the
 * object's origin.
 */
#include "engine/render/ShapeRenderer.h"

#include "engine/core/GameObject.h"

namespace mm {

void ShapeRenderer::Collect(RenderContext& context) {
    Batch2D& batch = context.batch;
    // Order and transform go in before the draw, since other renderers use the same batch.
    batch.SetSortingOrder(sortingOrder);
    batch.SetTransform(GetTransform()->LocalToWorldMatrix());
    // Only the rounded rectangle uses size.y: a circle of size {3, 1} has radius 1.5.
    float radius = size.x / 2;
    switch (kind) {
        case ShapeKind::RoundedRect:
            batch.DrawRoundedRect(Rect::FromCenter({0, 0}, size), cornerRadius, style);
            break;
        case ShapeKind::Circle:
            batch.DrawCircle({0, 0}, radius, style);
            break;
        case ShapeKind::Ring:
            batch.DrawRing({0, 0}, radius, thickness, style);
            break;
        case ShapeKind::Polygon:
            batch.DrawPolygon({0, 0}, radius, sides, style, rotation);
            break;
        case ShapeKind::Star:
            batch.DrawStar({0, 0}, radius, sides, innerRatio, style, rotation);
            break;
    }
}

}  // namespace mm
