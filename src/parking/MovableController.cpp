/*
 * Drives a parked car from a swipe to its exit. TryMove picks the direction and sets isMoving,
 * after which FixedUpdate builds up speed and moves the car. OnCollisionEnter tilts what was hit,
 * snaps the car to the grid and hands its position to Recoil; OnTriggerEnter hands it to the
 * Finish routine instead. While isCollisionMovement or IsFinishing is set, FixedUpdate leaves the
 * position to those routines. Swipes have no effect before Init has supplied the data, and Disable
 * stops whatever routine is still running.
 */
#include "src/parking/MovableController.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "src/parking/EnvironmentController.h"
#include "src/parking/GameAudioController.h"
#include "src/parking/GameController.h"
#include "src/parking/LevelController.h"
#include "src/parking/ObstacleController.h"
#include "src/parking/ParkingLayers.h"
#include "src/parking/TiltRoutine.h"
#include "src/parkingdata/FieldPlacement.h"
#include "src/parkingdata/Level.h"
#include "src/parkingdata/MovableObject.h"
#include "src/parkingdata/MovableObjectData.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtx/norm.hpp>

#include <cmath>

namespace mm {
namespace {

constexpr float kSameVectorEpsilon = 1e-10f;
constexpr float kArriveDistance = 0.001f;
constexpr float kShineSeconds = 0.2f;
constexpr float kShineAlbedo = 0.4f;
constexpr float kNudgeDistance = 0.3f;
constexpr float kNudgeSeconds = 0.15f;
constexpr float kHonkGapSeconds = 0.5f;
// The arc 2.5 × π / 2 of the forward turn.
constexpr float kForwardTurnArc = 3.9269909f;

// The % operator keeps the sign of the dividend, so adding 360 is what brings negative angles into
// 0 to 359: -90 becomes 270.
int NormalisedAngle(int angle) {
    return ((angle % 360) + 360) % 360;
}

}  // namespace

// Headings are expected to be multiples of 90. At 90 or 270 the horizontal part of the swipe
// decides, otherwise the vertical part: angle 90 with delta (-12, 30) gives +x. A zero component
// falls on the positive side.
glm::vec3 MovableController::SwipeDirection(int angle, glm::vec2 delta) {
    if (angle % 180 != 0) return delta.x <= 0 ? glm::vec3(1, 0, 0) : glm::vec3(-1, 0, 0);
    return delta.y <= 0 ? glm::vec3(0, 0, 1) : glm::vec3(0, 0, -1);
}

glm::vec3 MovableController::SnapPosition(const glm::vec3& position, const glm::vec3& offset,
                                          const glm::vec3& direction) {
    // nearbyint rounds halves to the even integer.
    const float x = std::nearbyint(position.x - offset.x - direction.x / 3);
    const float z = std::nearbyint(position.z - offset.z - direction.z / 3);
    return {x + offset.x, offset.y, z + offset.z};
}

// The direction is expected to be a unit axis vector; whatever matches none of the three tests
// goes to the -x edge. On a field 10 deep, a car leaving along +z aims for z = 10 forwards and
// 11.5 in reverse.
glm::vec3 MovableController::EdgeTarget(const glm::vec3& position, const glm::vec3& direction,
                                        bool isBackwards, glm::ivec2 fieldSize) {
    const float extra = isBackwards ? kReverseOvershoot : 0;
    if (direction.z > 0.5f) return {position.x, 0, fieldSize.y + extra};
    if (direction.z < -0.5f) return {position.x, 0, -extra};
    if (direction.x > 0.5f) return {fieldSize.x + extra, 0, position.z};
    return {-extra, 0, position.z};
}

// The radius is chosen so that the braking distance covers an eighth of a circle: distance /
// radius is π/4. Speed 22 gives 0.055 seconds, 0.605 units and a radius of about 0.77.
MovableController::ReversingTurnShape MovableController::ReversingTurn(float speed) {
    const float distance = speed * speed / (2 * kBrakeDeceleration);
    return {speed / kBrakeDeceleration, distance, 4 * distance / glm::pi<float>()};
}

glm::vec3 MovableController::Position() const {
    return GetTransform()->Position();
}
glm::vec3 MovableController::Euler() const {
    return GetTransform()->EulerAngles();
}

float MovableController::Length() const {
    return Data && Data->element ? static_cast<float>(Data->element->Size().y) : 1.0f;
}

glm::vec3 MovableController::ForwardPosition() const {
    return Position() + GetTransform()->Forward() * (Length() / 2);
}

glm::vec3 MovableController::BackPosition() const {
    return Position() - GetTransform()->Forward() * (Length() / 2);
}

// Keeps a pointer to the data, which must therefore outlive the car's use of it. The tint fade is
// killed before grayscale is reset, because it would go on writing its own values.
void MovableController::Init(const Orvane::MovableObjectData& data, int levelHeight) {
    Data = &data;
    const glm::ivec2 size = data.element ? data.element->Size() : glm::ivec2(1, 1);
    offset = Orvane::PlaceOnField(*GetTransform(), size, data.position, data.angle, levelHeight);
    isMoving = false;
    _IsStopPending = false;
    speed = 0;
    movementDirection = glm::vec3(0);
    IsInteractable = true;
    isCollisionMovement = false;
    Road = nullptr;
    _TintTween.Kill();
    if (MeshRenderer* renderer = movableRenderer.Get()) renderer->material->grayscale = 0;
}

void MovableController::TryMove(glm::vec2 delta) {
    if (isCollisionMovement || !Data) return;
    movementDirection = SwipeDirection(Data->angle, delta);
    // SwipeDirection stays on the car's axis, so a direction that differs from the heading is the
    // opposite one: +z against -z has a squared distance of 4, far above the epsilon.
    isMovingBackwards =
        glm::distance2(movementDirection, Orvane::HeadingForward(Data->angle)) >= kSameVectorEpsilon;
    speed = 0;
    isMoving = true;
    _IsStopPending = false;
    Shine();
    GameAudioController::VibrateShort();
}

void MovableController::SetInteractable(bool flag) {
    if (flag == IsInteractable) return;
    IsInteractable = flag;
    MeshRenderer* renderer = movableRenderer.Get();
    if (!renderer) return;
    std::shared_ptr<Material> material = renderer->material;
    _TintTween.Kill();
    material->grayscale = flag ? 1.0f : 0.0f;
    _TintTween = Tweens::To(
                     material.get(), [material] { return material->grayscale; },
                     [material](float v) { material->grayscale = v; }, flag ? 0.0f : 1.0f, kTintSeconds)
                     .SetEase(Ease::Linear)
                     .SetLink(GetGameObject());
}

void MovableController::Shine() {
    _ShineTween.Kill();
    SetAlbedo(0);
    _ShineTween =
        Tweens::To(
            this, [this] { return _Albedo; }, [this](float v) { SetAlbedo(v); }, kShineAlbedo, kShineSeconds)
            .SetEase(Ease::OutSine)
            .SetLink(GetGameObject())
            .OnComplete([this] {
                // The fall back to 0 replaces the finished rise in _ShineTween, so a new Shine can
                // kill whichever half is running.
                _ShineTween = Tweens::To(
                                  this, [this] { return _Albedo; }, [this](float v) { SetAlbedo(v); }, 0.0f,
                                  kShineSeconds)
                                  .SetEase(Ease::InSine)
                                  .SetLink(GetGameObject());
            });
}

void MovableController::SetAlbedo(float value) {
    _Albedo = value;
    // The shine brightens the body: a tint above white lifts every vertex colour.
    if (MeshRenderer* renderer = movableRenderer.Get())
        renderer->material->tint = Color(1 + value, 1 + value, 1 + value, 1);
}

void MovableController::FixedUpdate() {
    // OnCollisionEnter leaves isMoving set until this step, so further contacts reported before
    // then still pass its isMoving check and can tilt what they touch.
    if (_IsStopPending) {
        _IsStopPending = false;
        isMoving = false;
    }
    if (!isMoving) return;
    const float dt = Time::FixedDeltaTime();
    // Speed keeps growing while the car is finishing, although nothing is translated here then;
    // DriveTo and the turns read it. Reaching 22 from rest at 60 per second squared takes about
    // 0.37 seconds.
    speed = std::min(speed + acceleration * dt, maxSpeed);
    if (!IsFinishing && !isCollisionMovement) GetTransform()->Translate(movementDirection * speed * dt);
}

void MovableController::OnCollisionEnter(const Collision& collision) {
    if (IsFinishing || !isMoving || !collision.gameObject) return;
    GameObject* other = collision.gameObject;
    const bool isObstacle = other->Layer() == ParkingLayers::kObstacles;
    if (isObstacle) {
        if (ObstacleController* obstacle = other->GetComponentInParent<ObstacleController>())
            if (!obstacle->IsTilting) obstacle->Collide(movementDirection);
    } else if (!(collision.collider && collision.collider->CompareTag(ParkingLayers::kWorldSpaceButtonTag))) {
        if (MovableController* car = other->GetComponentInParent<MovableController>())
            if (car != this && !car->IsTilting && !car->IsMoving()) car->Collide(movementDirection);
    }
    // A second contact during the recoil may still tilt another object above, but must not snap
    // this car or start the recoil again.
    if (isCollisionMovement) return;

    if (isObstacle) {
        GameAudioController::PlayObstacleHitAudio();
    } else {
        if (ParticleSystem* particle = hitParticle.Get()) {
            Transform* point = particle->GetTransform();
            glm::vec3 local = point->LocalPosition();
            local.z = isMovingBackwards ? -std::abs(local.z) : std::abs(local.z);
            point->SetLocalPosition(local);
            particle->Play();
        }
        GameAudioController::PlayHornShortAudio();
    }
    if (RigidBody* body = GetComponent<RigidBody>()) body->SetVelocity(glm::vec3(0));
    _IsStopPending = true;
    const glm::vec3 snapped = SnapPosition(Position(), offset, movementDirection);
    GetTransform()->SetPosition(snapped);
    isCollisionMovement = true;
    StartRecoil(snapped, movementDirection);
    GameAudioController::VibrateShort();
}

void MovableController::StartRecoil(const glm::vec3& snapped, const glm::vec3& direction) {
    if (_RecoilRoutine) StopRoutine(_RecoilRoutine);
    _RecoilRoutine = StartRoutine(Recoil(snapped, direction));
}

// The vectors are taken by value because the coroutine outlives the caller's references. From x =
// 2.5 along +x the car goes to 2.8 and back, and min stops a long frame from overshooting. TryMove
// stays blocked until isCollisionMovement is cleared.
Routine MovableController::Recoil(glm::vec3 snapped, glm::vec3 direction) {
    const glm::vec3 out = snapped + direction * kRecoilDistance;
    for (const auto& [from, to] : {std::pair{snapped, out}, std::pair{out, snapped}}) {
        for (float t = 0; t < kRecoilHalfSeconds;) {
            co_await NextFrame{};
            t += Time::DeltaTime();
            GetTransform()->SetPosition(glm::mix(from, to, std::min(t / kRecoilHalfSeconds, 1.0f)));
        }
    }
    GetTransform()->SetPosition(snapped);
    isCollisionMovement = false;
    _RecoilRoutine = {};
}

// Tilts this car when another one hits it. The push becomes a rotation about the crossing axis,
// with a sign that depends on the heading: direction +z gives x = 1 at yaw 90 but -1 at yaw 0.
// IsTilting keeps OnCollisionEnter from starting a second tilt until the callback clears it.
void MovableController::Collide(const glm::vec3& direction) {
    if (!collidablePart || !Data) return;
    IsTilting = true;
    const int yaw = NormalisedAngle(Data->angle);
    const float xRotation = direction.z * ((yaw == 90 || yaw == 270) ? 1.0f : -1.0f);
    const float zRotation = direction.x * ((yaw == 0 || yaw == 180) ? 1.0f : -1.0f);
    std::vector<CollisionData> stages = GameController::Configurations().collisionData;
    StartRoutine(TiltRoutine(collidablePart, {xRotation, 0, zRotation}, static_cast<float>(yaw + 90),
                             {0, 90, 0}, std::move(stages), [this] { IsTilting = false; }));
}

void MovableController::OnTriggerEnter(Collider* other) {
    if (!isMoving || isCollisionMovement || IsFinishing || !other) return;
    EnvironmentController* environment = LevelController::Environment();
    if (!environment || !environment->IsRoad(other->GetTransform())) return;
    IsFinishing = true;
    Road = other->GetTransform();
    MoveToFinish(LevelController::GetFinishPosition(Road));
    GameAudioController::PlayDrivingAwayAudio();
}

void MovableController::MoveToFinish(const glm::vec3& finishPosition) {
    finishSnap = {FinishSnap::FinishStage::WAITING, Position(), Euler(), finishPosition};
    if (_FinishRoutine) StopRoutine(_FinishRoutine);
    _FinishRoutine = StartRoutine(Finish(finishPosition));
}

void MovableController::SnapStage(FinishSnap::FinishStage stage) {
    finishSnap.stage = stage;
    finishSnap.position = Position();
    finishSnap.euler = Euler();
}

void MovableController::SetYaw(float degrees) {
    GetTransform()->SetEulerAngles({0, degrees, 0});
}

// The order matters: the edge target is computed after the wait, and the turn starts from where
// the first drive ended. That drive passes false because it must reach the edge even out of view;
// the last one may stop early. IsFinishing stays true until MovableFinished has returned.
Routine MovableController::Finish(glm::vec3 finishPosition) {
    using Stage = FinishSnap::FinishStage;
    SnapStage(Stage::WAITING);
    co_await WaitForFreeRoad();

    SnapStage(Stage::MOVING_IN_PARKING);
    if (ParticleSystem* exhaust = exhaustParticle.Get()) exhaust->Play();
    const glm::ivec2 field =
        LevelController::CurrentLevel() ? LevelController::CurrentLevel()->size : glm::ivec2(0);
    co_await DriveTo(EdgeTarget(Position(), movementDirection, isMovingBackwards, field), false);

    SnapStage(Stage::ROTATING);
    if (isMovingBackwards)
        co_await ReversingTurnRoutine();
    else
        co_await ForwardTurn();

    SnapStage(Stage::FINISHING);
    co_await DriveTo(finishPosition, true);

    _FinishRoutine = {};
    LevelController::MovableFinished(this);
    if (ParticleSystem* exhaust = exhaustParticle.Get()) exhaust->Stop();
    IsFinishing = false;
}

Routine MovableController::WaitForFreeRoad() {
    while (LevelController::IsOtherFinishingMovableClose(this)) {
        IsWaitingForOtherCarToPass = true;
        if (collidablePart) {
            // A nudge towards the road, and back, with a honk.
            const glm::vec3 rest = collidablePart->LocalPosition();
            // The nudge takes 0.15 seconds out and 0.15 back, which fits into the 0.5 second gap.
            // With a shorter gap the next pass would read a half-moved part as its rest position,
            // and the part would creep away.
            const float push = isMovingBackwards ? -kNudgeDistance : kNudgeDistance;
            const glm::vec3 nudge = rest + glm::vec3(0, 0, push);
            Tweens::LocalMove(collidablePart, nudge, kNudgeSeconds)
                .SetEase(Ease::OutQuad)
                .SetLink(GetGameObject())
                .OnComplete([this, rest] {
                    Tweens::LocalMove(collidablePart, rest, kNudgeSeconds)
                        .SetEase(Ease::InOutSine)
                        .SetLink(GetGameObject());
                });
        }
        GameAudioController::PlayHornShortAudio();
        co_await WaitForSeconds{kHonkGapSeconds};
    }
    IsWaitingForOtherCarToPass = false;
}

// Arrival is tested first, so the division never sees a zero distance, and a step longer than what
// remains lands exactly on the target. The speed is read again every frame because it may still be
// rising.
Routine MovableController::DriveTo(glm::vec3 target, bool isFinal) {
    while (true) {
        const glm::vec3 position = Position();
        const float distance = glm::distance(position, target);
        if (distance <= kArriveDistance) break;
        if (isFinal && !IsVisibleToAnyCamera()) {
            GameAudioController::PlayFinishAudio();
            break;
        }
        const float step = speed * Time::DeltaTime();
        GetTransform()->SetPosition(step >= distance ? target
                                                     : position + (target - position) / distance * step);
        co_await NextFrame{};
    }
}

// Turns 90 degrees to the right about a centre kTurnRadius to the car's right. From yaw 0 that
// moves it 2.5 forwards and 2.5 sideways, in about 0.18 seconds at speed 22. kForwardTurnArc must
// change together with kTurnRadius. The floor on the speed keeps the duration finite.
Routine MovableController::ForwardTurn() {
    const float y0 = Euler().y;
    const float v = std::max(speed, 0.001f);
    const float duration = kForwardTurnArc / v;
    const float y0Radians = glm::radians(y0);
    const glm::vec3 center =
        Position() + kTurnRadius * glm::vec3(std::cos(y0Radians), 0, -std::sin(y0Radians));
    auto place = [&](float a) {
        const float r = glm::radians(a);
        GetTransform()->SetPosition(
            center + glm::vec3(kTurnRadius * std::cos(r + glm::pi<float>()), 0, kTurnRadius * std::sin(r)));
        SetYaw(a);
    };
    for (float t = 0; t < duration;) {
        co_await NextFrame{};
        t += Time::DeltaTime();
        place(t >= duration ? y0 + 90 : y0 + 90 * t / duration);
    }
}

// Brakes backwards through 45 degrees, then accelerates forwards through another 45, so the yaw
// drops by 90 in all. A car reversing out at yaw 270 ends at 180, just like one that leaves over
// the same edge at yaw 90 through ForwardTurn.
Routine MovableController::ReversingTurnRoutine() {
    const float v = std::max(speed, 0.001f);
    const ReversingTurnShape shape = ReversingTurn(v);
    const float halfDecel = kBrakeDeceleration / 2;
    const float theta0 = glm::radians(Euler().y);
    const float pi = glm::pi<float>();

    const glm::vec3 c1 = Position() + shape.radius * glm::vec3(std::cos(theta0), 0, -std::sin(theta0));
    const float theta1 = theta0 - shape.distance / shape.radius;
    for (float t = 0; t < shape.duration;) {
        co_await NextFrame{};
        t += Time::DeltaTime();
        const float theta =
            t >= shape.duration ? theta1 : theta0 - (v * t - halfDecel * t * t) / shape.radius;
        GetTransform()->SetPosition(
            c1 + glm::vec3(shape.radius * std::cos(theta + pi), 0, shape.radius * std::sin(theta)));
        SetYaw(glm::degrees(theta));
    }

    // The second circle lies on the other side of the car, so the path changes from backwards to
    // forwards without a jump in position or yaw. Travel now grows with t squared, from rest back
    // up to v.
    const glm::vec3 c2 = Position() - shape.radius * glm::vec3(std::cos(theta1), 0, -std::sin(theta1));
    const float theta2 = theta1 - shape.distance / shape.radius;
    for (float t = 0; t < shape.duration;) {
        co_await NextFrame{};
        t += Time::DeltaTime();
        const float theta = t >= shape.duration ? theta2 : theta1 - halfDecel * t * t / shape.radius;
        GetTransform()->SetPosition(
            c2 + glm::vec3(shape.radius * std::cos(theta), 0, shape.radius * std::sin(theta + pi)));
        SetYaw(glm::degrees(theta));
    }
}

// One corner of the mesh bounds in front of a camera and inside its viewport is enough. The bits
// of corner pick low or high per axis, so 5 means high x, low y, high z. Cameras that render to a
// texture don't count, and without a mesh the car is taken as out of view.
bool MovableController::IsVisibleToAnyCamera() const {
    MeshRenderer* renderer = movableRenderer.Get();
    if (!renderer || !renderer->mesh) return false;
    const glm::vec3 lo = renderer->mesh->BoundsMin(), hi = renderer->mesh->BoundsMax();
    const glm::mat4& model = renderer->GetTransform()->LocalToWorldMatrix();
    for (Camera* camera : Camera::AllCameras()) {
        if (camera->targetTexture) continue;
        for (int corner = 0; corner < 8; ++corner) {
            const glm::vec3 local{corner & 1 ? hi.x : lo.x, corner & 2 ? hi.y : lo.y,
                                  corner & 4 ? hi.z : lo.z};
            const glm::vec3 viewport = camera->WorldToViewportPoint(glm::vec3(model * glm::vec4(local, 1)));
            if (viewport.z > 0 && viewport.x >= 0 && viewport.x <= 1 && viewport.y >= 0 && viewport.y <= 1)
                return true;
        }
    }
    return false;
}

// Stopped routines don't reach their closing lines, so the flags, handles and rest angles they
// would have restored are set here.
void MovableController::Disable() {
    GetGameObject()->SetActive(false);
    isMoving = false;
    IsFinishing = false;
    isCollisionMovement = false;
    IsTilting = false;
    IsWaitingForOtherCarToPass = false;
    _IsStopPending = false;
    StopAllRoutines();
    _RecoilRoutine = {};
    _FinishRoutine = {};
    if (collidablePart) collidablePart->SetLocalEulerAngles({0, 90, 0});
}

}  // namespace mm
