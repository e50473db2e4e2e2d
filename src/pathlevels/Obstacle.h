#pragma once
// Bayward::Obstacle: an obstacle of a path-drawing level, put back where it stood after a crash.

#include "engine/core/Component.h"

#include <glm/vec3.hpp>

namespace mm::Bayward {

class Obstacle : public Component {
public:
    glm::vec3 starpos{0};

    void Start() override;
    void resetmyobstacleposition();
    bool WantsUpdate() const override { return false; }
};

}  // namespace mm::Bayward
