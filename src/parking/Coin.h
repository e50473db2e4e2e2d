#pragma once
// Coin: a falling coin of the win's rain. It lands on the floor, waits a moment, then is pulled
// ever harder towards the win panel's coin, where it shrinks away and counts once.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace mm {

class ConstantForce;
class RigidBody;

class Coin : public Component {
public:
    static constexpr float kBaseForce = 20;
    static constexpr float kForceGrowth = 15;  // per second of flight
    static constexpr float kMaxFlightSeconds = 2;
    static constexpr float kLandingPause = 0.7f;

    Ref<RigidBody> coinRigidbody;
    Ref<ConstantForce> coinConstantForce;
    bool forceEnabled = false;
    bool collided = false;
    bool triggerable = false;
    float timeAlive = 0;

    // The pull towards `target` after `seconds` of flight (zero when it is already there).
    static glm::vec3 PullForce(const glm::vec3& position, const glm::vec3& target, float seconds);

    void Init(const glm::vec3& velocity, const glm::vec3& position, const glm::quat& rotation);

    void FixedUpdate() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnTriggerEnter(Collider* other) override;

private:
    glm::vec3 GatherPoint() const;
    void StartFlying();
    void Arrive();
    void SetForce(const glm::vec3& force);
};

}  // namespace mm
