#pragma once
// ObstacleController: a fixed or moving obstacle on the parking field. A car's hit tilts its
// body, sets an animation trigger by the side it was hit from and plays a burst; a moving
// obstacle (a boom gate) cycles through the positions of its moving piece and only closes when
// no car stands under it.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "src/parkingdata/ObstacleTemplate.h"

#include <glm/glm.hpp>

#include <vector>

namespace mm {

class BoxCollider;
class ObstacleCollisionAnimation;
class ObstacleCollisionParticle;

namespace Orvane {
struct ObstacleData;
}

class ObstacleController : public Component {
public:
    using MovementData = ObstacleMove;
    static constexpr float kOverlapTestSeconds = 0.1f;
    // How far a sign's plate leans back from upright, in degrees.
    static constexpr float kFaceLean = 35;

    // Template values.
    Transform* collidablePart = nullptr;
    Transform* signFace = nullptr;  // a sign's plate, turned towards the camera
    Ref<ObstacleCollisionAnimation> collisionAnimation;
    Ref<ObstacleCollisionParticle> collisionParticle;
    bool isMoving = false;
    Transform* movablePart = nullptr;
    Ref<BoxCollider> blockingCollider;
    std::vector<MovementData> movementData;

    // Run-time state.
    bool IsTilting = false;
    const Orvane::ObstacleData* Data = nullptr;
    glm::vec3 offset{0};

    // The heading (0, 90, 180 or 270) of a car driving along `direction`.
    static float HitHeading(const glm::vec3& direction);
    // The side of an obstacle of heading `yaw` that a car driving along `direction` hits, as the
    // unit axis that picks the animation trigger.
    static glm::vec3 HitSide(const glm::vec3& direction, float yaw);

    glm::vec3 Position() const;
    glm::quat Rotation() const;

    void Init(const Orvane::ObstacleData& data, int levelHeight);
    void Collide(const glm::vec3& direction);
    void Disable();

private:
    void FaceTheCamera();
    Routine Movement();
    bool IsCarUnderBlockingCollider() const;
    float Yaw() const;
};

}  // namespace mm
