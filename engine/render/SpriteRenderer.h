#pragma once
// SpriteRenderer: a sprite in the world, centred on its object, facing the transform's -Z (toward
// a camera looking along +Z), `size` world units large.

#include "engine/render/Batch2D.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace mm {

class SpriteRenderer : public Renderer {
public:
    static constexpr float kPixelsPerUnit = 100;

    Sprite sprite;
    Color color = Color::White();
    glm::vec2 size{0};  // world units; zero = the sprite's pixel size / kPixelsPerUnit
    bool flipX = false;
    bool flipY = false;

    void Collect(RenderContext& context) override;
};

}  // namespace mm
