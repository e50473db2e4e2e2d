#pragma once
// ObstacleCollisionParticle: a burst where an obstacle was hit, turned to face the hit.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <glm/glm.hpp>

namespace mm {

class ParticleSystem;

class ObstacleCollisionParticle : public Component {
public:
    Ref<ParticleSystem> particle;
    bool changeRotation = true;
    glm::vec3 initialRotation{0};

    void Collide(const glm::vec3& rotation);
    void Awake() override;
    bool WantsUpdate() const override { return false; }
};

}  // namespace mm
