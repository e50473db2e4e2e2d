/*
 * Fits car meshes to a grid footprint once, then stamps out cars from them. The constructor stores
 * one scale per mesh, and Instantiate reuses mesh and scale for each copy and derives the collider
 * box and the attachment points from the same footprint, so they stay in line with the visible
 * car.
 */
#include "src/parkingdata/CarTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>

namespace mm {

namespace {
// Room left between neighbouring cars, in cells: along the lane and across it.
constexpr float kCarGapLength = 0.14f;
constexpr float kCarGapWidth = 0.1f;
// The collider stays inside its cells so cars in neighbouring lanes slide past each other.
constexpr float kColliderGapWidth = 0.2f;
constexpr float kColliderGapLength = 0.1f;
}  // namespace

CarTemplate::CarTemplate(glm::ivec2 footprint, std::vector<std::shared_ptr<Mesh>> meshes)
    : _Footprint(footprint) {
    // A skin without a look for this type still gives a car that can be played with.
    if (meshes.empty()) meshes.push_back(Mesh::Box({0.8f, 0.5f, 1.8f}, Color::Hex(0x9AA1AD)));
    for (auto& mesh : meshes) {
        const glm::vec3 extent = mesh->BoundsMax() - mesh->BoundsMin();
        const float byLength = (static_cast<float>(footprint.y) - kCarGapLength) / std::max(extent.z, 1e-3f);
        const float byWidth = (static_cast<float>(footprint.x) - kCarGapWidth) / std::max(extent.x, 1e-3f);
        // The smaller factor keeps the proportions and fits both ways. For the fallback box on 1 x
        // 2, length gives 1.86 / 1.8 = 1.03 and width 0.9 / 0.8 = 1.13, so 1.03 is used.
        _Looks.push_back({std::move(mesh), std::min(byLength, byWidth)});
    }
}

CarParts CarTemplate::Instantiate(Transform* parent) const {
    // The constructor guarantees at least one look, so the modulo never divides by zero. With
    // three looks the copies take 0, 1, 2, 0 and so on; the counter is mutable so that a const
    // template can advance it.
    const Look& look = _Looks[_NextLook % _Looks.size()];
    ++_NextLook;

    CarParts parts;
    parts.root = GameObject::Create("Car", parent);
    Transform* root = parts.root->GetTransform();
    GameObject* collidable = GameObject::Create("CollidablePart", root);
    parts.collidablePart = collidable->GetTransform();
    parts.collidablePart->SetLocalEulerAngles({0, 90, 0});

    GameObject* body = GameObject::Create("Body", parts.collidablePart);
    body->GetTransform()->SetLocalEulerAngles({0, -90, 0});
    body->GetTransform()->SetLocalScale(glm::vec3(look.scale));
    parts.movableRenderer = body->AddComponent<MeshRenderer>();
    parts.movableRenderer->mesh = look.mesh;
    parts.movableRenderer->material = Material::Create();

    const float length = static_cast<float>(_Footprint.y);
    const float height = look.mesh->BoundsMax().y * look.scale;
    GameObject* hitPoint = GameObject::Create("HitPoint", root);
    parts.hitPoint = hitPoint->GetTransform();
    // On 1 x 2 this is z = 1 - 0.07 = 0.93, half of the 1.86 that a car fitted by length fills.
    parts.hitPoint->SetLocalPosition({0, height * 0.5f, length * 0.5f - kCarGapLength * 0.5f});
    GameObject* exhaust = GameObject::Create("Exhaust", root);
    parts.exhaust = exhaust->GetTransform();
    parts.exhaust->SetLocalPosition({static_cast<float>(_Footprint.x) * 0.2f, 0.12f, -length * 0.5f});

    parts.colliderSize = {static_cast<float>(_Footprint.x) - kColliderGapWidth, height,
                          length - kColliderGapLength};
    // Half the height lifts the box so that its underside rests on the ground, where the root's
    // pivot is.
    parts.colliderCenter = {0, height * 0.5f, 0};
    return parts;
}

}  // namespace mm
