#pragma once
// Physics: queries against the physics world. Each works (and finds nothing) before anything
// made a world. Queries see the colliders as of the last step, plus colliders added or moved
// since (their poses are brought up to date first).
//
// Layer masks: bit n stands for GameObject layer n (0..31).
// Triggers: ray casts and overlaps see trigger colliders too (a tap on a marker volume hits it),
// unless `includeTriggers` is false.

#include "engine/render/Camera.h"

#include "engine/physics/RaycastHit.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <vector>

namespace mm {

class Collider;

class Physics {
public:
    static constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    static constexpr uint32_t LayerBit(int layer) { return layer >= 0 && layer < 32 ? 1u << layer : 0u; }
    static constexpr uint32_t LayerMask(std::initializer_list<int> layers) {
        uint32_t mask = 0;
        for (int layer : layers) mask |= LayerBit(layer);
        return mask;
    }
    static constexpr bool InMask(int layer, uint32_t mask) { return (LayerBit(layer) & mask) != 0; }

    // Nearest collider hit by `ray` within maxDistance on a layer in layerMask.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                        uint32_t layerMask = kAllLayers, bool includeTriggers = true);
    // Every collider hit, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity,
                                              uint32_t layerMask = kAllLayers, bool includeTriggers = true);

    // Colliders overlapping the box (world centre, half extents, rotation).
    static std::vector<Collider*> OverlapBox(const glm::vec3& center, const glm::vec3& halfExtents,
                                             const glm::quat& rotation = glm::quat(1, 0, 0, 0),
                                             uint32_t layerMask = kAllLayers, bool includeTriggers = true);
    // Whether any collider overlaps the box.
    static bool CheckBox(const glm::vec3& center, const glm::vec3& halfExtents,
                         const glm::quat& rotation = glm::quat(1, 0, 0, 0), uint32_t layerMask = kAllLayers,
                         bool includeTriggers = true);

    // World gravity, (0, -9.81, 0) by default.
    static glm::vec3 Gravity();
    static void SetGravity(const glm::vec3& gravity);
};

}  // namespace mm
