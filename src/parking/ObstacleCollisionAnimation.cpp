/*
 * Turns the direction of a hit into an animator trigger: Collide asks TriggerFor for the name and
 * sets it, and does nothing without an animator or a match.
 */
#include "src/parking/ObstacleCollisionAnimation.h"

#include "src/parking/Animator.h"

#include <glm/gtx/norm.hpp>

namespace mm {

std::string ObstacleCollisionAnimation::TriggerFor(const glm::vec3& v) {
    // Compared with a squared distance, so v must be a unit axis vector to within 0.00001; (1, 0,
    // 1) matches no side and gives an empty name.
    constexpr float kEpsilon = 1e-10f;
    const struct {
        glm::vec3 side;
        const char* trigger;
    } sides[] = {{{0, 0, -1}, kCollided180Trigger},
                 {{0, 0, 1}, kCollidedTrigger},
                 {{-1, 0, 0}, kCollided90Trigger},
                 {{1, 0, 0}, kCollided270Trigger}};
    for (const auto& side : sides)
        if (glm::distance2(v, side.side) < kEpsilon) return side.trigger;
    return {};
}

void ObstacleCollisionAnimation::Awake() {
    if (!animator) animator = GetComponent<Animator>();
}

void ObstacleCollisionAnimation::Collide(const glm::vec3& v) {
    const std::string trigger = TriggerFor(v);
    if (Animator* found = animator.Get(); found && !trigger.empty()) found->SetTrigger(trigger);
}

}  // namespace mm
