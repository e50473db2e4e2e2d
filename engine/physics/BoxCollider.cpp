#include "engine/physics/BoxCollider.h"

#include "engine/physics/PhysicsBody.h"

namespace mm {

void BoxCollider::SetSize(const glm::vec3& size) {
    _Size = glm::abs(size);
    RefreshShape();
}

std::unique_ptr<btCollisionShape> BoxCollider::MakeShape(const glm::vec3& scale) const {
    // Bullet needs some thickness; a flat box (a floor plane) gets a hairline one.
    glm::vec3 half = glm::max(_Size * scale * 0.5f, glm::vec3(0.0005f));
    return std::make_unique<btBoxShape>(ToBt(half));
}

}  // namespace mm
