/*
 * Drives one coin through its fall, pause, flight and collection. Init resets it for use, the
 * first floor contact schedules StartFlying, and FixedUpdate then renews the pull until the gather
 * trigger or the time limit calls Arrive. The three flags mark the stage: collided after landing,
 * forceEnabled and triggerable during flight.
 */
#include "src/parking/Coin.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/ConstantForce.h"
#include "engine/physics/RigidBody.h"
#include "engine/tween/Tweens.h"
#include "src/parking/EnvironmentController.h"
#include "src/parking/GameAudioController.h"
#include "src/parking/LevelController.h"
#include "src/parking/ParkingLayers.h"

namespace mm {

// The force grows from 20 to 50 over the 2 s limit. The distance check avoids dividing by zero at
// the target.
glm::vec3 Coin::PullForce(const glm::vec3& position, const glm::vec3& target, float seconds) {
    const glm::vec3 towards = target - position;
    const float distance = glm::length(towards);
    if (distance < 0.00001f) return glm::vec3(0);
    return towards / distance * (kBaseForce + kForceGrowth * seconds);
}

void Coin::Init(const glm::vec3& velocity, const glm::vec3& position, const glm::quat& rotation) {
    Transform* transform = GetTransform();
    // A shrink left from an earlier flight would go on scaling the reused coin.
    Tweens::Kill(transform);
    transform->SetPosition(position);
    transform->SetRotation(rotation);
    transform->SetLocalScale(glm::vec3(1));
    GetGameObject()->SetActive(true);
    forceEnabled = collided = triggerable = false;
    timeAlive = 0;
    if (RigidBody* body = coinRigidbody.Get()) {
        body->SetVelocity(velocity);
        body->SetAngularVelocity(glm::vec3(0));
    }
    SetForce(glm::vec3(0));
}

glm::vec3 Coin::GatherPoint() const {
    EnvironmentController* environment = LevelController::Environment();
    Collider* trigger = environment ? environment->coinsGatherTrigger.Get() : nullptr;
    // Without a trigger the coin is its own target, so the pull is zero and the time limit
    // collects it.
    return trigger ? trigger->WorldCenter() : GetTransform()->Position();
}

void Coin::SetForce(const glm::vec3& force) {
    if (ConstantForce* constant = coinConstantForce.Get()) constant->SetForce(force);
}

void Coin::OnCollisionEnter(const Collision& collision) {
    if (collided || !collision.gameObject || !collision.gameObject->CompareTag(ParkingLayers::kFloorTag))
        return;
    // Stays set until the coin is reset, so bounces do not schedule more flights.
    collided = true;
    GameAudioController::PlayFinalCoinCollect(0.75f);
    GameAudioController::VibrateShort();
    Invoke([this] { StartFlying(); }, kLandingPause);
}

void Coin::StartFlying() {
    SetForce(PullForce(GetTransform()->Position(), GatherPoint(), 0));
    forceEnabled = true;
    // Set only now, so a coin that falls through the gather trigger is not collected early.
    triggerable = true;
    timeAlive = 0;
}

void Coin::FixedUpdate() {
    if (!forceEnabled) return;
    timeAlive += Time::FixedDeltaTime();
    SetForce(PullForce(GetTransform()->Position(), GatherPoint(), timeAlive));
    // Collects a coin that misses the trigger.
    if (timeAlive > kMaxFlightSeconds) Arrive();
}

void Coin::OnTriggerEnter(Collider* other) {
    if (triggerable && other && other->GetGameObject()->CompareTag(ParkingLayers::kCoinsGatherPointTag))
        Arrive();
}

void Coin::Arrive() {
    // Cleared before the shrink, so the trigger and the time limit cannot both collect the coin.
    triggerable = forceEnabled = false;
    SetForce(glm::vec3(0));
    Ref<Coin> self = this;
    Tweens::Scale(GetTransform(), 0.0f, 0.15f).SetEase(Ease::InQuad).OnComplete([self] {
        Coin* coin = self.Get();
        if (!coin) return;
        coin->GetGameObject()->SetActive(false);
        coin->forceEnabled = coin->collided = coin->triggerable = false;
        coin->SetForce(glm::vec3(0));
        // Full size is restored after the coin is hidden, so it does not flash back into view.
        coin->GetTransform()->SetLocalScale(glm::vec3(1));
        if (EnvironmentController* environment = LevelController::Environment()) environment->CollectCoin();
        GameAudioController::VibrateShort();
    });
}

}  // namespace mm
