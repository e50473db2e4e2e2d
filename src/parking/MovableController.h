#pragma once
// MovableController: one car on the parking field. A swipe sends it straight along its own axis,
// forwards or backwards, speeding up until it touches something (it snaps back onto the grid
// with a short recoil) or enters a road trigger at the field's edge (it waits for a free road,
// drives to the edge, turns onto the road and drives away out of view).

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

#include <glm/glm.hpp>

namespace mm {

class MeshRenderer;
class ParticleSystem;
class RigidBody;

namespace Orvane {
struct MovableObjectData;
}

class MovableController : public Component {
public:
    struct FinishSnap {
        enum class FinishStage { WAITING = 0, MOVING_IN_PARKING = 1, ROTATING = 2, FINISHING = 3 };
        FinishStage stage = FinishStage::WAITING;
        glm::vec3 position{0};
        glm::vec3 euler{0};
        glm::vec3 finishPosition{0};
    };

    static constexpr float kRecoilDistance = 0.3f;
    static constexpr float kRecoilHalfSeconds = 0.075f;
    static constexpr float kTurnRadius = 2.5f;
    static constexpr float kReverseOvershoot = 1.5f;
    static constexpr float kBrakeDeceleration = 400;
    static constexpr float kTintSeconds = 1.0f;

    // Template values.
    float acceleration = 60;
    float maxSpeed = 22;
    Ref<MeshRenderer> movableRenderer;
    Transform* collidablePart = nullptr;
    Ref<ParticleSystem> exhaustParticle;
    Ref<ParticleSystem> hitParticle;

    // Run-time state.
    float speed = 0;
    glm::vec3 offset{0};
    glm::vec3 movementDirection{0};
    bool isMoving = false;
    bool isMovingBackwards = false;
    bool isCollisionMovement = false;
    bool IsTilting = false;
    bool IsWaitingForOtherCarToPass = false;
    bool IsInteractable = true;
    Transform* Road = nullptr;
    bool IsFinishing = false;
    const Orvane::MovableObjectData* Data = nullptr;
    FinishSnap finishSnap;

    // The drive direction a swipe gives a car of heading `angle`; delta = press − current
    // finger position in screen pixels (y down), so a finger moving right or up gives +x or +z.
    static glm::vec3 SwipeDirection(int angle, glm::vec2 delta);
    // The grid position a car at `position` snaps to after a contact while driving along
    // `direction`: back to the cell it left unless it travelled more than five sixths of a cell.
    static glm::vec3 SnapPosition(const glm::vec3& position, const glm::vec3& offset,
                                  const glm::vec3& direction);
    // Where a leaving car drives to at the field's edge before it turns.
    static glm::vec3 EdgeTarget(const glm::vec3& position, const glm::vec3& direction, bool isBackwards,
                                glm::ivec2 fieldSize);
    // The reversing turn's braking time, braking distance and arc radius at `speed`.
    struct ReversingTurnShape {
        float duration, distance, radius;
    };
    static ReversingTurnShape ReversingTurn(float speed);

    glm::vec3 Position() const;
    glm::vec3 Euler() const;
    glm::vec3 ForwardPosition() const;
    glm::vec3 BackPosition() const;
    float Length() const;
    bool IsMoving() const { return isMoving; }

    void Init(const Orvane::MovableObjectData& data, int levelHeight);
    void TryMove(glm::vec2 delta);
    void SetInteractable(bool flag);
    void Collide(const glm::vec3& direction);
    void MoveToFinish(const glm::vec3& finishPosition);
    void Disable();

    void FixedUpdate() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnTriggerEnter(Collider* other) override;

private:
    void Shine();
    void SetAlbedo(float value);
    void StartRecoil(const glm::vec3& snapped, const glm::vec3& direction);
    bool IsVisibleToAnyCamera() const;
    Routine Recoil(glm::vec3 snapped, glm::vec3 direction);
    Routine Finish(glm::vec3 finishPosition);
    Routine WaitForFreeRoad();
    // Straight to `target`; with `isFinal` it also ends once the car is out of view.
    Routine DriveTo(glm::vec3 target, bool isFinal);
    Routine ForwardTurn();
    Routine ReversingTurnRoutine();
    void SnapStage(FinishSnap::FinishStage stage);
    void SetYaw(float degrees);

    bool _IsStopPending = false;
    float _Albedo = 0;
    Tween _TintTween;
    Tween _ShineTween;
    RoutineHandle _RecoilRoutine;
    RoutineHandle _FinishRoutine;
};

}  // namespace mm
