#pragma once
// SphereCollider: a sphere of `Radius` (local units, scaled by the largest axis of the object's
// scale) around the collider's centre.

#include "engine/physics/Collider.h"

namespace mm {

class SphereCollider : public Collider {
public:
    float Radius() const { return _Radius; }
    void SetRadius(float radius);

protected:
    std::unique_ptr<btCollisionShape> MakeShape(const glm::vec3& scale) const override;

private:
    float _Radius = 0.5f;
};

}  // namespace mm
