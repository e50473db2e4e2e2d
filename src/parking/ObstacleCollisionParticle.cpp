/*
 * Plays a hit burst turned by the hit's Euler angles, added to the rest angles `Awake` reads, so a
 * tilted particle point keeps its own lean.
 */
#include "src/parking/ObstacleCollisionParticle.h"

#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"

namespace mm {

void ObstacleCollisionParticle::Awake() {
    if (ParticleSystem* found = particle.Get()) initialRotation = found->GetTransform()->LocalEulerAngles();
}

void ObstacleCollisionParticle::Collide(const glm::vec3& rotation) {
    ParticleSystem* found = particle.Get();
    if (!found) return;
    if (changeRotation) found->GetTransform()->SetEulerAngles(rotation + initialRotation);
    found->Play();
}

}  // namespace mm
