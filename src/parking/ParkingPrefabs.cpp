/*
 * Builds cars and obstacles by instantiating a template and adding the components play needs to
 * its root. Helpers supply the particle systems and hit clips. The template's optional parts
 * decide what is attached, so a controller's references stay empty where the model has no matching
 * part.
 */
#include "src/parking/ParkingPrefabs.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "src/parking/Animator.h"
#include "src/parking/MovableController.h"
#include "src/parking/ObstacleCollisionAnimation.h"
#include "src/parking/ObstacleCollisionParticle.h"
#include "src/parking/ObstacleController.h"
#include "src/parking/ParkingLayers.h"
#include "src/parkingdata/CarTemplate.h"
#include "src/parkingdata/ObstacleTemplate.h"

#include <vector>

namespace mm {
namespace {

// A one-shot system: no looping, no start on waking and no steady rate, so nothing appears until
// `Play` releases `count` particles at time 0. They fade to transparent, shrink to 0.3 of their
// size and fall under their own gravity.
ParticleSystem* AddBurst(Transform* at, const Color& color, int count) {
    ParticleSystem* particle = at->GetGameObject()->AddComponent<ParticleSystem>();
    particle->isLooping = false;
    particle->playOnAwake = false;
    particle->rateOverTime = 0;
    particle->duration = 0.4f;
    particle->bursts = {{0, count}};
    particle->startLifetime = {0.25f, 0.45f};
    particle->startSpeed = {1.5f, 3.0f};
    particle->startSize = {0.08f, 0.16f};
    particle->startColor = color;
    particle->colorOverLifetime = {{0, Color::White()}, {1, Color::White().WithAlpha(0)}};
    particle->endSizeMultiplier = 0.3f;
    particle->coneAngle = 70;
    particle->gravity = {0, -6, 0};
    return particle;
}

// Unlike the burst, this one emits steadily, 24 particles a second while it plays, and its puffs
// grow to 2.2 times their size as they fade. It also waits for an explicit start.
ParticleSystem* AddExhaust(Transform* at) {
    ParticleSystem* particle = at->GetGameObject()->AddComponent<ParticleSystem>();
    particle->isLooping = true;
    particle->playOnAwake = false;
    particle->rateOverTime = 24;
    particle->startLifetime = {0.3f, 0.5f};
    particle->startSpeed = {0.3f, 0.7f};
    particle->startSize = {0.1f, 0.18f};
    particle->startColor = Color(0.75f, 0.77f, 0.8f, 0.7f);
    particle->colorOverLifetime = {{0, Color::White()}, {1, Color::White().WithAlpha(0)}};
    particle->endSizeMultiplier = 2.2f;
    particle->coneAngle = 30;
    return particle;
}

// The hit animations move a piece between the tilting body and its meshes, so a hop and a
// tilt can play at once.
Transform* InsertAnimatedPart(Transform* body) {
    // The child list is taken before the new part joins the body; taken afterwards, it would
    // include that part, which would then be parented to itself.
    std::vector<Transform*> children = body->Children();
    Transform* animated = GameObject::Create("AnimatedPart", body)->GetTransform();
    for (Transform* child : children) child->SetParent(animated, false);
    return animated;
}

// A squash and a small hop away from the car that hit, one clip per side.
void AddHitClips(Animator* animator, Transform* animated) {
    // `push` points the way the piece hops, in the space of the animated part's parent, so it
    // turns with the obstacle.
    const struct {
        const char* trigger;
        glm::vec3 push;
    } sides[] = {{ObstacleCollisionAnimation::kCollided180Trigger, {0, 0, 1}},
                 {ObstacleCollisionAnimation::kCollidedTrigger, {0, 0, -1}},
                 {ObstacleCollisionAnimation::kCollided90Trigger, {1, 0, 0}},
                 {ObstacleCollisionAnimation::kCollided270Trigger, {-1, 0, 0}}};
    for (const auto& side : sides) {
        // Two keys per clip. For a push of (0, 0, 1) the piece goes to (0, 0.06, 0.12), widened to
        // 1.12 and flattened to 0.85, in 0.08 seconds, then returns to its neutral pose in 0.28,
        // overshooting slightly through `OutBack`. The second key must stay neutral, or each hit
        // would leave the piece displaced.
        AnimatorClip clip{animated,
                          {{side.push * 0.12f + glm::vec3(0, 0.06f, 0),
                            glm::vec3(0),
                            {1.12f, 0.85f, 1.12f},
                            0.08f,
                            Ease::OutQuad},
                           {glm::vec3(0), glm::vec3(0), glm::vec3(1), 0.28f, Ease::OutBack}}};
        animator->AddClip(side.trigger, std::move(clip));
    }
}

}  // namespace

GameObject* BuildParkingCar(const CarTemplate& model, Transform* parent) {
    CarParts parts = model.Instantiate(parent);
    GameObject* root = parts.root;
    // The layer is what a gate's overlap test looks for before it closes.
    root->SetLayer(ParkingLayers::kCars);
    RigidBody* body = root->AddComponent<RigidBody>();
    // Kinematic and free of gravity: code moves the car, and physics forces do not push it.
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
    BoxCollider* collider = root->AddComponent<BoxCollider>();
    collider->SetCenter(parts.colliderCenter);
    collider->SetSize(parts.colliderSize);

    MovableController* car = root->AddComponent<MovableController>();
    car->acceleration = model.acceleration;
    car->maxSpeed = model.maxSpeed;
    car->movableRenderer = parts.movableRenderer;
    car->collidablePart = parts.collidablePart;
    // Both particle points are optional; without one, the car's reference stays empty.
    if (parts.hitPoint) car->hitParticle = AddBurst(parts.hitPoint, Color::Hex(0xFFF1A8), 14);
    if (parts.exhaust) car->exhaustParticle = AddExhaust(parts.exhaust);
    return root;
}

GameObject* BuildParkingObstacle(const ObstacleTemplate& model, Transform* parent) {
    ObstacleParts parts = model.Instantiate(parent);
    GameObject* root = parts.root;
    root->SetLayer(ParkingLayers::kObstacles);
    // A gate has no fixed part that blocks: only its blocking collider stops cars.
    if (glm::all(glm::greaterThan(parts.colliderSize, glm::vec3(0)))) {
        BoxCollider* collider = root->AddComponent<BoxCollider>();
        collider->SetCenter(parts.colliderCenter);
        collider->SetSize(parts.colliderSize);
    }

    ObstacleController* obstacle = root->AddComponent<ObstacleController>();
    obstacle->collidablePart = parts.collidablePart;
    // Looked up before `InsertAnimatedPart` below moves the body's children one level down.
    obstacle->signFace = parts.collidablePart ? parts.collidablePart->Find("Face") : nullptr;
    // A model marked as moving but lacking a movable piece is treated as fixed and gets no
    // blocking collider.
    obstacle->isMoving = parts.isMoving && parts.movablePart;
    obstacle->movablePart = parts.movablePart;
    obstacle->movementData = parts.movementData;
    if (obstacle->isMoving) {
        // A second box on the same root, apart from the fixed one, because `Movement` switches it
        // on and off with the gate's position.
        BoxCollider* blocking = root->AddComponent<BoxCollider>();
        blocking->SetCenter(parts.blockingColliderCenter);
        blocking->SetSize(parts.blockingColliderSize);
        obstacle->blockingCollider = blocking;
    }
    if (parts.collidablePart) {
        Animator* animator = root->AddComponent<Animator>();
        // The tilt turns `collidablePart` itself while the clips drive the part inserted beneath
        // it, so neither overwrites the other's pose.
        AddHitClips(animator, InsertAnimatedPart(parts.collidablePart));
        ObstacleCollisionAnimation* animation = root->AddComponent<ObstacleCollisionAnimation>();
        animation->animator = animator;
        obstacle->collisionAnimation = animation;
    }
    if (parts.particlePoint) {
        ObstacleCollisionParticle* burst = root->AddComponent<ObstacleCollisionParticle>();
        burst->particle = AddBurst(parts.particlePoint, Color::Hex(0xD9D2C3), 10);
        // Set by hand, since an `Awake` that runs before `particle` is assigned finds no system
        // and reads no angles.
        burst->initialRotation = parts.particlePoint->LocalEulerAngles();
        obstacle->collisionParticle = burst;
    }
    return root;
}

}  // namespace mm
