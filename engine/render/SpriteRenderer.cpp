/*
 * Adds one sprite quad to the camera's batch, sized in world units.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/GameObject.h"

namespace mm {

void SpriteRenderer::Collect(RenderContext& context) {
    // A 200x50 pixel sprite becomes 2x0.5 units; size {2, 0} counts as set and draws nothing.
    glm::vec2 extent = size != glm::vec2(0) ? size : sprite.pixelSize / kPixelsPerUnit;
    if (extent.x <= 0 || extent.y <= 0) return;
    Batch2D& batch = context.batch;
    batch.SetSortingOrder(sortingOrder);
    batch.SetTransform(GetTransform()->LocalToWorldMatrix());
    batch.DrawSprite(sprite, Rect::FromCenter({0, 0}, extent), color, flipX, flipY);
}

}  // namespace mm
