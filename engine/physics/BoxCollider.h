#pragma once
// BoxCollider: an oriented box of `Size` (full edge lengths, local space, scaled with the object)
// around the collider's centre.

#include "engine/physics/Collider.h"

namespace mm {

class BoxCollider : public Collider {
public:
    const glm::vec3& Size() const { return _Size; }
    void SetSize(const glm::vec3& size);

protected:
    std::unique_ptr<btCollisionShape> MakeShape(const glm::vec3& scale) const override;

private:
    glm::vec3 _Size{1};
};

}  // namespace mm
