/*
 * Drops the win's coins in a ring around the field's edges. RainCoins takes coins from the pool
 * that ObjectPool knows as "coins" and gives each a random place in one of the four strips from
 * StripOf, then hands position, fall speed and rotation to the coin's Init. MakeCoin builds the
 * coins themselves, and they share one mesh.
 */
#include "src/parking/CoinsRain.h"

#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ConstantForce.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "src/parking/CameraController.h"
#include "src/parking/Coin.h"
#include "src/parking/LevelController.h"
#include "src/parking/ObjectPool.h"
#include "src/parkingdata/Level.h"

#include <glm/gtc/matrix_transform.hpp>

namespace mm {
namespace {

constexpr float kCoinRadius = 0.32f;
constexpr float kCoinThickness = 0.08f;

// Built on the first call and shared from then on, so a change to this mesh shows on each coin.
std::shared_ptr<Mesh> CoinMesh() {
    static std::shared_ptr<Mesh> mesh = [] {
        auto built = std::make_shared<Mesh>();
        built->Append(*Mesh::Cylinder(kCoinRadius, kCoinThickness, 18, Color::Hex(0xF5C542)));
        // Narrower but thicker than the first disc (0.224 by 0.104 against 0.32 by 0.08), so it
        // shows as a raised centre. The collider takes its thickness from this disc.
        built->Append(*Mesh::Cylinder(kCoinRadius * 0.7f, kCoinThickness * 1.3f, 18, Color::Hex(0xE0A526)));
        built->MarkChanged();
        return built;
    }();
    return mesh;
}

}  // namespace

// Strips are 5 units deep: 3 outside the field and 2 over its edge cells. On a 6 × 8 field, Left
// spans x -3 to 2 and z -3 to 11, and Top spans x -3 to 9 and z 6 to 11. Strips overlap at the
// corners.
CoinsRain::Strip CoinsRain::StripOf(Road road, glm::ivec2 size) {
    const float w = static_cast<float>(size.x), h = static_cast<float>(size.y);
    switch (road) {
        case Road::Left:
            return {{-3, 2}, {-3, h + 3}};
        case Road::Top:
            return {{-3, w + 3}, {h - 2, h + 3}};
        case Road::Right:
            return {{w - 2, w + 3}, {-3, h + 3}};
        case Road::Bottom:
            break;
    }
    return {{-3, w + 3}, {-3, 2}};
}

GameObject* CoinsRain::MakeCoin(Transform* parent) {
    GameObject* coin = GameObject::Create("Coin", parent);
    // Switched off before the components go on, so a coin under construction isn't shown.
    coin->SetActive(false);
    auto* renderer = coin->AddComponent<MeshRenderer>();
    renderer->mesh = CoinMesh();
    auto* body = coin->AddComponent<RigidBody>();
    body->SetMass(1);
    auto* collider = coin->AddComponent<BoxCollider>();
    collider->SetSize({2 * kCoinRadius, kCoinThickness * 1.3f, 2 * kCoinRadius});
    auto* force = coin->AddComponent<ConstantForce>();
    auto* controller = coin->AddComponent<Coin>();
    controller->coinRigidbody = body;
    controller->coinConstantForce = force;
    return coin;
}

void CoinsRain::RainCoins(int count) {
    ObjectPool* pool = ObjectPool::Find(kPoolName);
    const Orvane::Level* level = LevelController::CurrentLevel();
    Camera* camera = CameraController::MainCamera();
    if (!pool || !level) return;
    // Without a camera the height counts as 20, so coins start between 10 and 30.
    const float altitude = (camera ? camera->GetTransform()->Position().y : 20) - 10;
    for (int i = 0; i < count; ++i) {
        GameObject* object = pool->Get();
        Coin* coin = object ? object->GetComponent<Coin>() : nullptr;
        if (!coin) return;
        // Deals the coins to the roads in turn: 10 coins give Left and Top three each, Right and
        // Bottom two.
        const Strip strip = StripOf(static_cast<Road>(i % 4), level->size);
        const glm::vec3 position{Random::Range(strip.x.x, strip.x.y),
                                 altitude + 20 * Random::Range(0.0f, 1.0f),
                                 Random::Range(strip.z.x, strip.z.y)};
        const glm::quat rotation =
            glm::normalize(glm::quat(Random::Value(), Random::Value(), Random::Value(), Random::Value()));
        const glm::vec3 velocity{0, -(20 + 20 * Random::Range(0.0f, 1.0f)), 0};
        coin->Init(velocity, position, rotation);
    }
}

}  // namespace mm
