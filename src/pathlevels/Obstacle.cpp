/*
 * Remembers the obstacle's position at Start and restores it on request, setting the rotation to
 * identity.
 */
#include "src/pathlevels/Obstacle.h"

#include "engine/core/Transform.h"

namespace mm::Bayward {

void Obstacle::Start() {
    starpos = GetTransform()->Position();
}

void Obstacle::resetmyobstacleposition() {
    GetTransform()->SetPosition(starpos);
    GetTransform()->SetRotation(glm::quat(1, 0, 0, 0));
}

}  // namespace mm::Bayward
