/*
 * Builds obstacle meshes from simple solids and wraps them in a template that spawns game objects
 * on demand. MakeObstacleTemplate makes the meshes and one material up front, and its builder
 * function captures them, so spawned copies share geometry and create only objects and renderers.
 * Parts that must move apart from the body, a sign's plate and a gate's posts, get their own mesh.
 * Solids are modelled standing on y = 0, except the plate, which is modelled about its centre and
 * raised when placed.
 */
#include "src/parkingdata/ObstacleModels.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "src/art/MeshBuilder.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <cmath>
#include <memory>
#include <vector>

namespace mm {

namespace {

constexpr Color kObstacleShadow = Color::Hex(0x2E333C);
// Deeper than kGatePostHeight, so sunk posts end with their tops 0.04 below the ground. Raising
// the post height past this depth would leave them sticking out of an open gate.
constexpr float kGateSinkDepth = 0.62f;
constexpr float kGatePostHeight = 0.58f;
// Height of the plate's centre and also of the pole's top. The pole, the spawned plate, the
// picture and the particle point all use it, so they stay in step.
constexpr float kSignFaceHeight = 0.72f;

// Points of a regular polygon at height y, running from +x towards +z. The twist is a fraction of
// one side, not an angle: 0.3 with 7 sides turns the ring by 0.3 * 360 / 7, about 15 degrees.
std::vector<glm::vec3> Ring(float y, float radius, int sides, float twist = 0) {
    std::vector<glm::vec3> ring;
    for (int i = 0; i < sides; ++i) {
        const float angle =
            glm::two_pi<float>() * (static_cast<float>(i) + twist) / static_cast<float>(sides);
        ring.push_back({std::cos(angle) * radius, y, std::sin(angle) * radius});
    }
    return ring;
}

// Both rings get the same side count and no twist, so their points pair up one to one in the loft.
void Frustum(MeshBuilder& build, float y0, float r0, float y1, float r1, int sides, const Color& color) {
    build.Loft(Ring(y0, r0, sides), Ring(y1, r1, sides), color);
}

void GroundShadow(MeshBuilder& build, glm::vec2 halfSize) {
    const glm::vec2 outline[4] = {{-halfSize.x, -halfSize.y},
                                  {halfSize.x, -halfSize.y},
                                  {halfSize.x, halfSize.y},
                                  {-halfSize.x, halfSize.y}};
    // Raised 0.002 so the shadow does not lie in the same plane as the ground and flicker against
    // it.
    build.Floor(outline, 0.002f, kObstacleShadow);
}

void BuildTrafficCone(MeshBuilder& build, const ObstacleLook& look) {
    build.Block({0, 0.03f, 0}, {0.56f, 0.06f, 0.56f}, look.detail);
    Frustum(build, 0.06f, 0.22f, 0.3f, 0.15f, 10, look.main);
    // The band starts where the lower part ends, but with radius 0.152 against 0.15, which leaves
    // a slight lip at the colour change.
    Frustum(build, 0.3f, 0.152f, 0.4f, 0.122f, 10, look.second);
    Frustum(build, 0.4f, 0.12f, 0.66f, 0.035f, 10, look.main);
}

void BuildSnowman(MeshBuilder& build, const ObstacleLook& look) {
    Frustum(build, 0, 0.2f, 0.08f, 0.28f, 10, look.main);
    Frustum(build, 0.08f, 0.28f, 0.3f, 0.22f, 10, look.main);
    Frustum(build, 0.3f, 0.2f, 0.46f, 0.16f, 10, look.main);
    Frustum(build, 0.46f, 0.13f, 0.62f, 0.1f, 10, look.main);
    // The rod spans z 0.09 to 0.23, so its rear end is buried in the head.
    build.Rod({0, 0.55f, 0.16f}, {0, 0, 1}, 0.03f, 0.14f, 6, look.second);  // carrot nose
    build.Block({0, 0.66f, 0}, {0.22f, 0.04f, 0.22f}, look.detail);         // hat brim
    build.Block({0, 0.74f, 0}, {0.15f, 0.14f, 0.15f}, look.detail);
}

void BuildCactus(MeshBuilder& build, const ObstacleLook& look) {
    build.Disc({0, 0.01f, 0}, 0.3f, 8, look.detail);
    build.Rod({0, 0.38f, 0}, {0, 1, 0}, 0.11f, 0.74f, 8, look.main);
    // Each arm is a level rod that starts inside the trunk (x = -0.09 against a radius of 0.11)
    // and an upright rod around its outer end. The right arm sits lower, so the outline is uneven.
    build.Rod({-0.17f, 0.36f, 0}, {1, 0, 0}, 0.06f, 0.16f, 6, look.main);
    build.Rod({-0.23f, 0.48f, 0}, {0, 1, 0}, 0.06f, 0.26f, 6, look.main);
    build.Rod({0.17f, 0.28f, 0}, {1, 0, 0}, 0.06f, 0.16f, 6, look.main);
    build.Rod({0.23f, 0.38f, 0}, {0, 1, 0}, 0.06f, 0.22f, 6, look.main);
    build.Disc({0, 0.755f, 0}, 0.07f, 5, look.second);  // flower
}

void BuildStripedBarrier(MeshBuilder& build, const ObstacleLook& look, float length) {
    // A jersey barrier in alternating sections.
    const int sections = static_cast<int>(std::round(length / 0.4f));
    // The section count is rounded first and the step then stretched to fill the length exactly. A
    // 1 x 2 footprint has length 1.85: 1.85 / 0.4 = 4.6 rounds to 5 sections of 0.37, with the
    // main colour at both ends.
    const float step = length / static_cast<float>(sections);
    for (int i = 0; i < sections; ++i) {
        const float z0 = -length / 2 + step * static_cast<float>(i), z1 = z0 + step;
        const Color& color = i % 2 == 0 ? look.main : look.second;
        const std::vector<glm::vec3> a = {{-0.3f, 0, z0},   {0.3f, 0, z0},     {0.17f, 0.2f, z0},
                                          {0.1f, 0.5f, z0}, {-0.1f, 0.5f, z0}, {-0.17f, 0.2f, z0}};
        // Copying the profile keeps the point order, which the loft needs to join matching
        // corners; only z differs.
        std::vector<glm::vec3> b = a;
        for (glm::vec3& p : b) p.z = z1;
        build.Loft(a, b, color);
    }
}

void BuildSnowBank(MeshBuilder& build, const ObstacleLook& look, float length) {
    // Blocks are 0.42 deep but 0.35 apart, so they overlap into one bank. Length 1.85 gives four,
    // at z -0.625, -0.275, 0.075 and 0.425. The end limit is 0.01 looser than the start inset, so
    // rounding cannot drop a block that lands on it.
    for (float z = -length / 2 + 0.3f; z <= length / 2 - 0.29f; z += 0.35f) {
        // The unevenness comes from z rather than a random number, so the same footprint gives the
        // same bank on each build. At z = -0.625 it is about 0.038, making that block 0.58 wide
        // and 0.38 high.
        const float wobble = 0.04f * std::sin(z * 7.f);
        build.Block({wobble, 0.17f, z}, {0.62f - std::abs(wobble), 0.34f + wobble, 0.42f}, look.main);
    }
    for (float side : {-1.f, 1.f}) {
        build.Rod({0.24f, 0.42f, side * (length / 2 - 0.15f)}, {0, 1, 0}, 0.025f, 0.84f, 6, look.second);
        build.Block({0.24f, 0.78f, side * (length / 2 - 0.15f)}, {0.06f, 0.1f, 0.06f}, look.detail);
    }
}

void BuildHayBales(MeshBuilder& build, const ObstacleLook& look, float length) {
    const int bales = static_cast<int>(std::round(length / 0.5f));
    // Length 1.85 gives round(3.7) = 4 bales, 0.4625 apart. That is less than their 0.52 diameter,
    // so neighbours press into each other without gaps.
    const float step = length / static_cast<float>(bales);
    for (int i = 0; i < bales; ++i) {
        const float z = -length / 2 + step * (static_cast<float>(i) + 0.5f);
        build.Rod({0, 0.27f, z}, {1, 0, 0}, 0.26f, 0.62f, 10, look.main);
        // The strap's radius is 0.005 larger than the bale's; at an equal radius the two surfaces
        // would coincide and flicker.
        build.Rod({0, 0.27f, z}, {1, 0, 0}, 0.265f, 0.05f, 10, look.second);
    }
}

void BuildStopSign(MeshBuilder& build, const ObstacleLook& look) {
    build.Disc({0, 0.01f, 0}, 0.16f, 8, look.detail);
    build.Rod({0, kSignFaceHeight / 2, 0}, {0, 1, 0}, 0.03f, kSignFaceHeight, 6, look.detail);
}

// The sign's plate, facing +z about its centre: a part of its own, which the parking scene
// turns towards the camera.
void BuildStopSignFace(MeshBuilder& build, const ObstacleLook& look) {
    build.Rod({0, 0, 0.04f}, {0, 0, 1}, 0.24f, 0.04f, 8, look.main);
    // The bar starts at z = 0.06, exactly where the plate's front ends, so it stands proud of it.
    build.Block({0, 0, 0.065f}, {0.3f, 0.08f, 0.01f}, look.second);
}

void BuildPineTree(MeshBuilder& build, const ObstacleLook& look) {
    build.Rod({0, 0.1f, 0}, {0, 1, 0}, 0.06f, 0.2f, 6, look.detail);
    // Each tier starts 0.04 below the top of the one before, which hides the joints. The snow cap
    // is slightly wider than the top tier at its height (0.075 against about 0.069), so it covers
    // it.
    Frustum(build, 0.16f, 0.34f, 0.42f, 0.14f, 8, look.main);
    Frustum(build, 0.38f, 0.27f, 0.62f, 0.1f, 8, look.main);
    Frustum(build, 0.58f, 0.19f, 0.86f, 0.02f, 8, look.main);
    Frustum(build, 0.78f, 0.075f, 0.87f, 0.02f, 8, look.second);  // snow on the tip
}

void BuildBoulder(MeshBuilder& build, const ObstacleLook& look) {
    build.Loft(Ring(0, 0.3f, 7), Ring(0.28f, 0.26f, 7, 0.3f), look.main);
    // The lower ring repeats the arguments of the ring above it in the previous loft. Change both
    // together, or a crack opens at the joint.
    build.Loft(Ring(0.28f, 0.26f, 7, 0.3f), Ring(0.46f, 0.12f, 7, 0.1f), look.main);
    build.Loft(Ring(0, 0.14f, 5), Ring(0.18f, 0.08f, 5, 0.5f), look.second);
}

// The fixed housing a gate's posts sink into.
void BuildGateHousing(MeshBuilder& build, const ObstacleLook& look) {
    build.Block({0, 0.015f, 0}, {0.86f, 0.03f, 0.22f}, look.detail);
}

// Posts stand on y = 0 in their own mesh, so a movable part at local height 0 means raised. The
// stripes are 0.003 wider than the posts to stay visible.
void BuildGatePosts(MeshBuilder& build, const ObstacleLook& look) {
    for (float x : {-0.3f, 0.f, 0.3f}) {
        build.Rod({x, kGatePostHeight / 2, 0}, {0, 1, 0}, 0.07f, kGatePostHeight, 8, look.main);
        build.Rod({x, kGatePostHeight - 0.12f, 0}, {0, 1, 0}, 0.073f, 0.08f, 8, look.second);
    }
}

std::shared_ptr<Mesh> BuildObstacleBody(const ObstacleLook& look, glm::ivec2 footprint) {
    auto mesh = std::make_shared<Mesh>();
    MeshBuilder build(*mesh);
    // Leaves 0.075 free at each end of the footprint. Only the three long shapes use this length;
    // the others have fixed sizes.
    const float length = static_cast<float>(footprint.y) - 0.15f;
    GroundShadow(build, {static_cast<float>(footprint.x) * 0.3f, length * 0.42f});
    // Set after the shadow is laid, so the shadow is built before this shading is in force.
    build.SetHeightShading(0, 0.4f, 0.6f);
    // There is no default case: a new shape without a case here would get only its shadow.
    switch (look.shape) {
        case ObstacleShape::TrafficCone:
            BuildTrafficCone(build, look);
            break;
        case ObstacleShape::Snowman:
            BuildSnowman(build, look);
            break;
        case ObstacleShape::Cactus:
            BuildCactus(build, look);
            break;
        case ObstacleShape::StripedBarrier:
            BuildStripedBarrier(build, look, length);
            break;
        case ObstacleShape::SnowBank:
            BuildSnowBank(build, look, length);
            break;
        case ObstacleShape::HayBales:
            BuildHayBales(build, look, length);
            break;
        case ObstacleShape::StopSign:
            BuildStopSign(build, look);
            break;
        case ObstacleShape::PineTree:
            BuildPineTree(build, look);
            break;
        case ObstacleShape::Boulder:
            BuildBoulder(build, look);
            break;
        case ObstacleShape::Bollards:
            BuildGateHousing(build, look);
            break;
    }
    mesh->MarkChanged();
    return mesh;
}

// Returns the renderer so that a caller can go on to place the new object, as the sign's plate
// needs.
MeshRenderer* AddObstacleMesh(Transform* parent, const char* name, std::shared_ptr<Mesh> mesh,
                              std::shared_ptr<Material> material) {
    GameObject* object = GameObject::Create(name, parent);
    auto* renderer = object->AddComponent<MeshRenderer>();
    renderer->mesh = std::move(mesh);
    renderer->material = std::move(material);
    return renderer;
}

}  // namespace

ObstacleTemplate MakeObstacleTemplate(std::string kind, glm::ivec2 footprint, const ObstacleLook& look) {
    auto body = BuildObstacleBody(look, footprint);
    auto picture = body;
    std::shared_ptr<Mesh> face;
    if (look.shape == ObstacleShape::StopSign) {
        face = std::make_shared<Mesh>();
        MeshBuilder build(*face);
        BuildStopSignFace(build, look);
        face->MarkChanged();
        // The picture needs the plate baked in at the height where the spawned one sits. It is a
        // separate mesh because the body must stay without a plate, or spawned signs would draw it
        // twice.
        picture = std::make_shared<Mesh>();
        picture->Append(*body);
        picture->Append(*face, glm::translate(glm::mat4(1), {0, kSignFaceHeight, 0}));
        picture->MarkChanged();
    }
    std::shared_ptr<Mesh> posts;
    if (look.shape == ObstacleShape::Bollards) {
        posts = std::make_shared<Mesh>();
        MeshBuilder build(*posts);
        build.SetHeightShading(0, 0.4f, 0.6f);
        BuildGatePosts(build, look);
        posts->MarkChanged();
    }
    // Obstacles never tint one by one, so every copy shares one material.
    auto material = Material::Create();
    const glm::ivec2 size = footprint;
    return ObstacleTemplate(
        std::move(kind), footprint,
        [body, face, posts, material, size](Transform* parent) {
            ObstacleParts parts;
            parts.root = GameObject::Create("Obstacle", parent);
            Transform* root = parts.root->GetTransform();
            // Body and plate both hang under this part, so they tilt together.
            parts.collidablePart = GameObject::Create("CollidablePart", root)->GetTransform();
            AddObstacleMesh(parts.collidablePart, "Body", body, material);
            if (face)
                AddObstacleMesh(parts.collidablePart, "Face", face, material)
                    ->GetTransform()
                    ->SetLocalPosition({0, kSignFaceHeight, 0});
            // The plate's bounds are relative to its own centre, hence the added height: 0.72 plus
            // at most 0.24. A gate's body is only the flat housing, so the posts' height wins
            // below.
            const float top = face ? kSignFaceHeight + face->BoundsMax().y : body->BoundsMax().y;
            const float height = std::max(top, posts ? kGatePostHeight : 0.f);
            parts.particlePoint = GameObject::Create("ParticlePoint", root)->GetTransform();
            parts.particlePoint->SetLocalPosition({0, height, 0});
            // The box stays 0.1 inside the footprint on each side, so a 1 x 2 obstacle gets 0.8 by
            // 1.8. Sizes are in the root's frame and need no change when the root turns.
            const glm::vec3 cellBox = {static_cast<float>(size.x) - 0.2f, height,
                                       static_cast<float>(size.y) - 0.2f};
            if (!posts) {
                parts.colliderSize = cellBox;
                parts.colliderCenter = {0, height / 2, 0};
                return parts;
            }
            // Must be cleared explicitly, because ObstacleParts starts with a size of 1 and the
            // housing would otherwise take hits.
            parts.colliderSize = glm::vec3(0);
            parts.movablePart = GameObject::Create("MovablePart", root)->GetTransform();
            AddObstacleMesh(parts.movablePart, "Posts", posts, material);
            parts.isMoving = true;
            parts.blockingColliderSize = cellBox;
            parts.blockingColliderCenter = {0, height / 2, 0};
            // The second and fourth stops repeat the position before them, so they only lengthen
            // the wait. With each duration counted once for moving and once for staying, a pass
            // takes 2 * (0.6 + 0.9 + 0.6 + 0.9) = 6 seconds.
            parts.movementData = {
                {Ease::OutBack, 0.6f, {0, 0, 0}, true},                   // rise, then stay closed
                {Ease::InOutSine, 0.9f, {0, 0, 0}, true},                 // stay closed a little longer
                {Ease::InQuad, 0.6f, {0, -kGateSinkDepth, 0}, false},     // sink, then stay open
                {Ease::InOutSine, 0.9f, {0, -kGateSinkDepth, 0}, false},  // stay open a little longer
            };
            return parts;
        },
        picture);
}

}  // namespace mm
