#include "engine/render/ShadowPass.h"

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace mm {

namespace {

// The light's frame: x and y across its beam, z the way it travels.
struct LightFrame {
    glm::mat3 rows;  // scene direction to light coordinates

    explicit LightFrame(const glm::vec3& direction) {
        glm::vec3 forward = glm::normalize(direction);
        glm::vec3 reference = std::abs(forward.y) < 0.99f ? glm::vec3(0, 1, 0) : glm::vec3(0, 0, 1);
        glm::vec3 right = glm::normalize(glm::cross(reference, forward));
        glm::vec3 up = glm::cross(forward, right);
        rows = glm::transpose(glm::mat3(right, up, forward));
    }
    glm::vec3 operator()(const glm::vec3& scene) const { return rows * scene; }
};

struct Box {
    glm::vec3 min{std::numeric_limits<float>::max()};
    glm::vec3 max{std::numeric_limits<float>::lowest()};

    bool IsEmpty() const { return min.x > max.x; }
    void Add(const glm::vec3& point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    bool OverlapsAcross(const Box& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
    }
};

// The part of segment a-b between the heights `low` and `high`, added to `box` in light
// coordinates.
void AddClippedToSlab(const glm::vec3& a, const glm::vec3& b, float low, float high, const LightFrame& light,
                      Box& box) {
    float from = 0, to = 1;
    float dy = b.y - a.y;
    if (std::abs(dy) < 1e-6f) {
        if (a.y < low || a.y > high) return;
    } else {
        float t0 = (low - a.y) / dy, t1 = (high - a.y) / dy;
        from = std::max(from, std::min(t0, t1));
        to = std::min(to, std::max(t0, t1));
        if (from > to) return;
    }
    box.Add(light(a + (b - a) * from));
    box.Add(light(a + (b - a) * to));
}

// What the camera sees between the ground and the receivers' height, in light coordinates: the
// frustum's twelve edges, cut off at the shadow distance, clipped to that slab.
Box VisibleSlab(const Camera& camera, const ShadowSettings& settings, const LightFrame& light) {
    float nearDepth = camera.nearClipPlane;
    float farDepth = std::max(nearDepth, std::min(camera.farClipPlane, settings.distance));
    const std::array<glm::vec2, 4> corners{glm::vec2(0, 0), glm::vec2(1, 0), glm::vec2(1, 1),
                                           glm::vec2(0, 1)};
    std::array<glm::vec3, 4> nearQuad, farQuad;
    for (size_t i = 0; i < 4; ++i) {
        nearQuad[i] = camera.ViewportToWorldPoint({corners[i], nearDepth});
        farQuad[i] = camera.ViewportToWorldPoint({corners[i], farDepth});
    }
    float low = settings.groundHeight, high = settings.groundHeight + settings.receiverHeight;
    Box box;
    for (size_t i = 0; i < 4; ++i) {
        size_t next = (i + 1) % 4;
        AddClippedToSlab(nearQuad[i], farQuad[i], low, high, light, box);
        AddClippedToSlab(nearQuad[i], nearQuad[next], low, high, light, box);
        AddClippedToSlab(farQuad[i], farQuad[next], low, high, light, box);
    }
    return box;
}

Box CasterBox(const MeshItem& item, const LightFrame& light) {
    glm::vec3 center = (item.mesh->BoundsMin() + item.mesh->BoundsMax()) * 0.5f;
    glm::vec3 half = (item.mesh->BoundsMax() - item.mesh->BoundsMin()) * 0.5f;
    glm::mat3 toLight = light.rows * glm::mat3(item.model);
    glm::mat3 spread;
    for (int c = 0; c < 3; ++c) spread[c] = glm::abs(toLight[c]);
    glm::vec3 middle = light(glm::vec3(item.model * glm::vec4(center, 1)));
    glm::vec3 reach = spread * half;
    return {middle - reach, middle + reach};
}

// Light coordinates inside `box` to clip space (-1..1 on every axis).
glm::mat4 MapMatrix(const LightFrame& light, const Box& box) {
    glm::vec3 scale = 2.f / glm::max(box.max - box.min, glm::vec3(1e-4f));
    glm::vec3 offset = -(box.max + box.min) * 0.5f * scale;
    glm::mat4 matrix(1);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) matrix[column][row] = light.rows[column][row] * scale[row];
        matrix[3][row] = offset[row];
    }
    return matrix;
}

}  // namespace

bool ShadowPass::HasMap(RenderDevice& device, int size) {
    if (_Map && (_DeviceSerial != device.Serial() || _MapSize != size)) {
        if (_DeviceSerial == device.Serial()) device.DestroyShadowMap(_Map);
        _Map = 0;
    }
    if (!_Map) {
        _Map = device.CreateShadowMap(size);
        _MapSize = size;
        _DeviceSerial = device.Serial();
    }
    return _Map != 0;
}

bool ShadowPass::Prepare(RenderDevice& device, const Camera& camera, const glm::vec3& lightDirection,
                         std::span<const MeshItem> items) {
    _Casters.clear();
    const ShadowSettings& settings = camera.shadows;
    if (!settings.isEnabled || settings.mapSize < 1) return false;
    LightFrame light(lightDirection);
    Box region = VisibleSlab(camera, settings, light);
    if (region.IsEmpty()) return false;

    float nearest = region.min.z;
    for (const MeshItem& item : items) {
        if (!item.isCastingShadows || item.material->IsTransparent() || item.mesh->indices.empty()) continue;
        Box caster = CasterBox(item, light);
        // Its shadow runs along z from it: it falls into the region only across from it and
        // never onto what lies nearer the light.
        if (!caster.OverlapsAcross(region) || caster.min.z > region.max.z) continue;
        nearest = std::min(nearest, caster.min.z);
        _Casters.push_back(item);
    }
    if (_Casters.empty() || !HasMap(device, settings.mapSize)) return false;

    // A border of texels keeps the filter's outer lookups inside the map at the region's edges.
    glm::vec2 texelSize = glm::vec2(region.max - region.min) / float(settings.mapSize);
    float border = 3 * std::max(texelSize.x, texelSize.y);
    Box fitted{glm::vec3(glm::vec2(region.min) - border, nearest - border),
               glm::vec3(glm::vec2(region.max) + border, region.max.z + border)};
    _Receiving.map = _Map;
    _Receiving.lightViewProjection = MapMatrix(light, fitted);
    _Receiving.texel = 1.f / float(settings.mapSize);
    // One and a half texels out along the normal: past the depth steps of a surface the light
    // meets at a slant, yet too little to lift a shadow off the foot of its caster.
    _Receiving.normalOffset = 1.5f * std::max(texelSize.x, texelSize.y);
    _Receiving.strength = settings.strength;
    return true;
}

PassDesc ShadowPass::Pass() const {
    PassDesc pass;
    pass.target = _Map;
    pass.size = {_MapSize, _MapSize};
    pass.viewport = {0, 0, _MapSize, _MapSize};
    pass.isClearDepth = true;
    return pass;
}

}  // namespace mm
