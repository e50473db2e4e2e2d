/*
 * Stores a non-negative radius and builds a Bullet sphere sized by the largest scale axis.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/physics/PhysicsBody.h"

#include <algorithm>

namespace mm {

void SphereCollider::SetRadius(float radius) {
    _Radius = std::abs(radius);
    RefreshShape();
}

std::unique_ptr<btCollisionShape> SphereCollider::MakeShape(const glm::vec3& scale) const {
    float largest = std::max({scale.x, scale.y, scale.z});
    // Radius 0.5 at scale (1, 2, 1) gives 1; the minimum keeps a zero radius from making an empty
    // sphere.
    return std::make_unique<btSphereShape>(std::max(_Radius * largest, 0.0005f));
}

}  // namespace mm
