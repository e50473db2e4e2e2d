#pragma once
// ConstantForce: adds `Force` (world space, ForceMode::Force) to the RigidBody of its object
// before every physics step while enabled.

#include "engine/core/Component.h"

#include <glm/glm.hpp>

namespace mm {

class ConstantForce : public Component {
public:
    const glm::vec3& Force() const { return _Force; }
    void SetForce(const glm::vec3& force) { _Force = force; }

    void FixedUpdate() override;

private:
    glm::vec3 _Force{0};
};

}  // namespace mm
