#pragma once
// ObstacleCollisionAnimation: sets the animation trigger of the side an obstacle was hit from.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <glm/glm.hpp>

#include <string>

namespace mm {

class Animator;

class ObstacleCollisionAnimation : public Component {
public:
    static constexpr const char* kCollidedTrigger = "Collided Trigger";
    static constexpr const char* kCollided90Trigger = "Collided 90 Degrees Trigger";
    static constexpr const char* kCollided180Trigger = "Collided 180 Degrees Trigger";
    static constexpr const char* kCollided270Trigger = "Collided 270 Degrees Trigger";

    Ref<Animator> animator;

    // The trigger for hit side `v` (a unit axis within a squared distance of 1e-10), or empty.
    static std::string TriggerFor(const glm::vec3& v);

    void Collide(const glm::vec3& v);
    void Awake() override;
    bool WantsUpdate() const override { return false; }
};

}  // namespace mm
