/*
 * Places an obstacle, answers a car's hit with an animation trigger, a burst and a tilt, and
 * cycles a gate's moving piece. `Init` stores the data that `Yaw` reads and starts `Movement`.
 * `Collide` raises `IsTilting` and leaves it to the tilt's end callback to lower it, while
 * `Disable` stops the routines and does that clean-up itself.
 */
#include "src/parking/ObstacleController.h"

#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tweens.h"
#include "src/parking/CameraController.h"
#include "src/parking/GameController.h"
#include "src/parking/ObstacleCollisionAnimation.h"
#include "src/parking/ObstacleCollisionParticle.h"
#include "src/parking/ParkingLayers.h"
#include "src/parking/TiltRoutine.h"
#include "src/parkingdata/FieldPlacement.h"
#include "src/parkingdata/Obstacle.h"
#include "src/parkingdata/ObstacleData.h"

namespace mm {

// Compares exactly, so `direction` has to be a unit axis: anything that is not (1, 0, 0), (-1, 0,
// 0) or has z of 1 falls through to 180.
float ObstacleController::HitHeading(const glm::vec3& direction) {
    if (direction.x == 1) return 90;
    if (direction.x == -1) return 270;
    return direction.z == 1 ? 0 : 180;
}

// The car's heading is made relative to the obstacle. Driving along +x (90) into an obstacle of
// yaw 90 leaves a turn of 0, hence the side (0, 0, -1).
glm::vec3 ObstacleController::HitSide(const glm::vec3& direction, float yaw) {
    return Orvane::RotateHeading({0, 0, -1}, HitHeading(direction) - yaw);
}

glm::vec3 ObstacleController::Position() const {
    return GetTransform()->Position();
}
glm::quat ObstacleController::Rotation() const {
    return GetTransform()->Rotation();
}

// The double modulo brings negative angles into 0..359: -90 becomes -90, then 270. `Collide`
// compares the result exactly with right angles.
float ObstacleController::Yaw() const {
    // The placed heading; the Euler angles read back could be off by a rounding error.
    return Data ? static_cast<float>(((Data->angle % 360) + 360) % 360) : 0.0f;
}

void ObstacleController::Init(const Orvane::ObstacleData& data, int levelHeight) {
    // Only the address is kept, so the data has to outlive its use here.
    Data = &data;
    const glm::ivec2 size = data.element ? data.element->Size() : glm::ivec2(1, 1);
    offset = Orvane::PlaceOnField(*GetTransform(), size, data.position, data.angle, levelHeight);
    IsTilting = false;
    if (collidablePart) collidablePart->SetLocalEulerAngles(glm::vec3(0));
    FaceTheCamera();
    // `Movement` takes its index modulo the entry count, so an empty list must not start it.
    if (isMoving && !movementData.empty() && movablePart) StartRoutine(Movement());
}

void ObstacleController::FaceTheCamera() {
    // A sign's plate turns, whatever the obstacle's heading, to the play camera and leans back
    // towards it, so its face reads from above instead of edge-on.
    if (signFace) signFace->SetLocalEulerAngles({-kFaceLean, 180 + CameraController::kGameYaw - Yaw(), 0});
}

void ObstacleController::Collide(const glm::vec3& direction) {
    IsTilting = true;
    const float yaw = Yaw();
    // The signs and the extra half turn convert the world direction into the body's local tilt.
    // For direction (0, 0, 1) at yaw 0, the axis (-1, 0, 0) turned by 180 becomes (1, 0, 0); at
    // yaw 180 it turns by 360 and stays (-1, 0, 0), the same lean seen from the opposite heading.
    const float sx = (yaw == 90 || yaw == 270) ? 1.0f : -1.0f;
    const float sz = (yaw == 0 || yaw == 180) ? 1.0f : -1.0f;
    const float heading = HitHeading(direction);
    if (ObstacleCollisionAnimation* animation = collisionAnimation.Get())
        animation->Collide(HitSide(direction, yaw));
    if (ObstacleCollisionParticle* particle = collisionParticle.Get()) particle->Collide({0, heading, 0});
    // With no body to tilt, no callback would ever lower the flag.
    if (!collidablePart) {
        IsTilting = false;
        return;
    }
    StartRoutine(TiltRoutine(collidablePart, {direction.z * sx, 0, direction.x * sz}, yaw + 180, glm::vec3(0),
                             GameController::Configurations().collisionData, [this] { IsTilting = false; }));
}

void ObstacleController::Disable() {
    IsTilting = false;
    // A stopped tilt reaches neither its rest angles nor its callback.
    StopAllRoutines();
    if (collidablePart) collidablePart->SetLocalEulerAngles(glm::vec3(0));
}

bool ObstacleController::IsCarUnderBlockingCollider() const {
    BoxCollider* box = blockingCollider.Get();
    if (!box) return false;
    // The box turns with the obstacle, its centre too.
    const glm::vec3 center = Position() + Rotation() * box->Center();
    return Physics::CheckBox(center, box->Size() * 0.5f, Rotation(), Physics::LayerBit(ParkingLayers::kCars));
}

Routine ObstacleController::Movement() {
    for (size_t i = 0;; i = (i + 1) % movementData.size()) {
        // A copy, held across the waits below.
        const MovementData entry = movementData[i];
        BoxCollider* box = blockingCollider.Get();
        if (box && !box->Enabled() && entry.isInteractable)
            while (IsCarUnderBlockingCollider()) co_await WaitForSeconds{kOverlapTestSeconds};
        Tweens::LocalMove(movablePart, entry.position, entry.duration)
            .SetEase(entry.easeFunction)
            .SetLink(GetGameObject());
        // Blocking switches as the piece starts to move, not when it arrives.
        if (BoxCollider* blocking = blockingCollider.Get()) blocking->SetEnabled(entry.isInteractable);
        co_await WaitForSeconds{entry.duration};
        // Gives up a frame even for an entry of zero duration, so the endless loop cannot spin.
        co_await NextFrame{};
    }
}

}  // namespace mm
