#include "src/parking/KerbStones.h"

#include "engine/render/Mesh.h"
#include "src/art/MeshBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace mm {

namespace {

// The joint between two stones, in world units.
constexpr float kJoint = 0.03f;

// The stone's cross-section at `x`: upright sides at the foot, bevelled edges on top.
std::array<glm::vec3, 6> Section(float x) {
    const float half = kKerbWidth / 2, top = kKerbHeight, bevel = 0.035f;
    return {glm::vec3(x, 0, -half),          glm::vec3(x, 0, half),
            glm::vec3(x, top - bevel, half), glm::vec3(x, top, half - bevel),
            glm::vec3(x, top, bevel - half), glm::vec3(x, top - bevel, -half)};
}

}  // namespace

std::shared_ptr<Mesh> BuildKerbStones(float length, const Color& stone, const Color& stripe) {
    auto mesh = std::make_shared<Mesh>();
    MeshBuilder build(*mesh);
    const float world = std::max(length, kKerbStoneLength);
    const int stones = std::max(1, static_cast<int>(std::lround(world / kKerbStoneLength)));
    const float step = 1.0f / static_cast<float>(stones), joint = kJoint / world;
    for (int i = 0; i < stones; ++i) {
        const float from = -0.5f + step * static_cast<float>(i) + joint / 2;
        build.Loft(Section(from), Section(from + step - joint), i % 2 == 0 ? stone : stripe);
    }
    mesh->MarkChanged();
    return mesh;
}

}  // namespace mm
