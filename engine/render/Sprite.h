#pragma once
// Sprite: a region of a texture (one cell of an atlas, or the whole texture) and its size in
// pixels. Sprites built in code share an atlas so a frame of them is one draw call.

#include "engine/render/Rect.h"
#include "engine/render/Texture.h"

#include <memory>

namespace mm {

struct Sprite {
    std::shared_ptr<Texture> texture;
    Rect uv{0, 0, 1, 1};     // normalised texture coordinates, v = 0 at the top row of the image
    glm::vec2 pixelSize{0};  // natural size; the whole texture when zero

    static Sprite FromTexture(std::shared_ptr<Texture> texture) {
        glm::vec2 size = texture ? glm::vec2(texture->Width(), texture->Height()) : glm::vec2(0);
        return {std::move(texture), {0, 0, 1, 1}, size};
    }
    // A cell of an atlas in pixels (x, y from the top-left of the image).
    static Sprite FromAtlas(std::shared_ptr<Texture> atlas, Rect pixels) {
        float w = static_cast<float>(atlas->Width()), h = static_cast<float>(atlas->Height());
        return {std::move(atlas),
                {pixels.x / w, pixels.y / h, pixels.width / w, pixels.height / h},
                {pixels.width, pixels.height}};
    }
};

}  // namespace mm
