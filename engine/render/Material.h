#pragma once
// Material: how a mesh is shaded. Colour multiplies the vertex colours; lit materials take the
// scene's directional light; tint and grayscale serve locked and highlighted states.
// Transparent materials draw after opaque ones, far to near, without writing depth.

#include "engine/render/Color.h"

#include <memory>

namespace mm {

struct Material {
    Color color = Color::White();
    Color tint = Color::White();
    float grayscale = 0;  // 0 = full colour, 1 = gray
    bool isLit = true;
    bool isTransparent = false;

    bool IsTransparent() const { return isTransparent || color.a < 1 || tint.a < 1; }
    static std::shared_ptr<Material> Create(const Color& color = Color::White()) {
        auto material = std::make_shared<Material>();
        material->color = color;
        return material;
    }
};

}  // namespace mm
