#pragma once
// Light: the scene's directional light, shining along its transform's forward. Without one,
// meshes are lit from above and in front.

#include "engine/core/Component.h"
#include "engine/render/Color.h"

#include <glm/glm.hpp>

namespace mm {

class Light : public Component {
public:
    // The first enabled light on an active object, or null.
    static Light* Main();
    static inline Color ambientColor{0.45f, 0.45f, 0.5f, 1};
    static constexpr glm::vec3 kDefaultDirection{-0.3f, -0.8f, 0.5f};

    Color color = Color::White();
    float intensity = 1;

    glm::vec3 Direction() const;
    bool WantsUpdate() const override { return false; }
};

}  // namespace mm
