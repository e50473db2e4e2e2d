/*
 * Builds triangle meshes, joins them and keeps a device copy in step. AddQuad and Append finish
 * with MarkChanged, which makes both the bounds and the device copy stale; each is refreshed only
 * when asked for, by BoundsMin or BoundsMax and by DeviceHandle. A handle counts only together
 * with the serial of the device that made it, so a new device gets a new upload.
 */
#include "engine/render/Mesh.h"

#include "engine/render/RenderSystem.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <atomic>
#include <cmath>

namespace mm {

std::shared_ptr<Mesh> Mesh::Box(const glm::vec3& size, const Color& color) {
    auto mesh = std::make_shared<Mesh>();
    glm::vec3 h = size / 2.f;
    uint32_t c = color.ToRgba8();
    // Each face: its normal and two axes spanning it.
    const glm::vec3 faces[6][3] = {{{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},  {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
                                   {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
                                   {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}}, {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}}};
    for (const auto& [n, u, v] : faces) {
        // Scaling by h works per component: size {2, 4, 6} gives the +X face the centre {1, 0, 0},
        // du {0, 0, 3} and dv {0, 2, 0}.
        glm::vec3 center = n * h, du = u * h, dv = v * h;
        mesh->AddQuad(center - du - dv, center + du - dv, center + du + dv, center - du + dv, n, c);
    }
    return mesh;
}

std::shared_ptr<Mesh> Mesh::Cylinder(float radius, float height, int segments, const Color& color) {
    auto mesh = std::make_shared<Mesh>();
    // Fewer than three segments would enclose no volume.
    segments = std::max(segments, 3);
    uint32_t c = color.ToRgba8();
    float top = height / 2, bottom = -height / 2;
    auto& v = mesh->vertices;
    auto& idx = mesh->indices;
    for (int i = 0; i <= segments; ++i) {  // sides: a seam of duplicated vertices
        float a = glm::two_pi<float>() * i / segments;
        glm::vec3 n(std::cos(a), 0, std::sin(a));
        v.push_back({n * radius + glm::vec3(0, bottom, 0), n, c});
        v.push_back({n * radius + glm::vec3(0, top, 0), n, c});
        if (i > 0) {
            // b is this column's bottom vertex and b + 1 its top; b - 2 and b - 1 are the same
            // pair of the column before.
            uint32_t b = 2 * i;
            idx.insert(idx.end(), {b - 2, b - 1, b + 1, b - 2, b + 1, b});
        }
    }
    for (float y : {top, bottom}) {  // caps as fans, wound to face out of their end
        glm::vec3 n(0, y > 0 ? 1.f : -1.f, 0);
        // The caps get vertices of their own because their normals point along Y, while the side
        // vertices at the same places point outwards.
        uint32_t center = static_cast<uint32_t>(v.size());
        v.push_back({{0, y, 0}, n, c});
        for (int i = 0; i < segments; ++i) {
            float a = glm::two_pi<float>() * i / segments;
            v.push_back({{std::cos(a) * radius, y, std::sin(a) * radius}, n, c});
        }
        for (int i = 0; i < segments; ++i) {
            // The modulo closes the fan: with 16 segments the last triangle runs from rim vertex
            // 15 back to rim vertex 0.
            uint32_t here = center + 1 + i, next = center + 1 + (i + 1) % segments;
            // Growing angles turn from +X to +Z, which is clockwise seen from above, so the top
            // cap swaps its corners and the bottom one does not.
            if (y > 0) std::swap(here, next);
            idx.insert(idx.end(), {center, here, next});
        }
    }
    // No MarkChanged is needed, as a new mesh starts out changed and with stale bounds.
    return mesh;
}

std::shared_ptr<Mesh> Mesh::Plane(const glm::vec2& size, const Color& color) {
    auto mesh = std::make_shared<Mesh>();
    float x = size.x / 2, z = size.y / 2;
    mesh->AddQuad({-x, 0, -z}, {x, 0, -z}, {x, 0, z}, {-x, 0, z}, {0, 1, 0}, color.ToRgba8());
    return mesh;
}

// Parts without a mesh are skipped; if none is left the result is an empty mesh.
std::shared_ptr<Mesh> Mesh::Merge(std::span<const Part> parts) {
    auto mesh = std::make_shared<Mesh>();
    for (const Part& part : parts)
        if (part.mesh) mesh->Append(*part.mesh, part.transform, part.color);
    return mesh;
}

Mesh::~Mesh() {
    Release();
}

// The corners must follow the outline, in either direction, because the quad is split along the
// diagonal from a to c.
void Mesh::AddQuad(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d,
                   const glm::vec3& normal, uint32_t color) {
    uint32_t first = static_cast<uint32_t>(vertices.size());
    for (const glm::vec3& p : {a, b, c, d}) vertices.push_back({p, normal, color});
    // Counter-clockwise seen from where the normal points, whichever way round the corners came.
    if (glm::dot(glm::cross(b - a, c - a), normal) >= 0)
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    else
        indices.insert(indices.end(), {first, first + 2, first + 1, first, first + 3, first + 2});
    MarkChanged();
}

// The other mesh must not be this one: adding to a vector while looping over it would invalidate
// the loop.
void Mesh::Append(const Mesh& other, const glm::mat4& transform, std::optional<Color> color) {
    uint32_t first = static_cast<uint32_t>(vertices.size());
    // The inverse transpose keeps normals perpendicular to their surfaces under uneven scaling. It
    // needs an invertible transform, so no axis may be scaled to zero.
    glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
    uint32_t replacement = color ? color->ToRgba8() : 0;
    for (const MeshVertex& v : other.vertices)
        vertices.push_back({glm::vec3(transform * glm::vec4(v.position, 1)),
                            glm::normalize(normalMatrix * v.normal), color ? replacement : v.color});
    // Remembers where the new indices begin, so that the mirror fix leaves earlier triangles
    // alone.
    size_t start = indices.size();
    for (uint32_t i : other.indices) indices.push_back(first + i);
    // A mirroring transform turns the triangles inside out: their corners swap to stay
    // counter-clockwise seen from outside.
    if (glm::determinant(glm::mat3(transform)) < 0)
        for (size_t t = start; t + 2 < indices.size(); t += 3) std::swap(indices[t + 1], indices[t + 2]);
    MarkChanged();
}

// Recomputes both corners in one pass when they are stale. An empty mesh has both at the origin.
const glm::vec3& Mesh::BoundsMin() const {
    if (_IsBoundsStale) {
        _BoundsMin = _BoundsMax = vertices.empty() ? glm::vec3(0) : vertices.front().position;
        for (const MeshVertex& v : vertices) {
            _BoundsMin = glm::min(_BoundsMin, v.position);
            _BoundsMax = glm::max(_BoundsMax, v.position);
        }
        _IsBoundsStale = false;
    }
    return _BoundsMin;
}

const glm::vec3& Mesh::BoundsMax() const {
    // Called for its side effect of refreshing _BoundsMax; the result is not needed.
    BoundsMin();
    return _BoundsMax;
}

// The atomic counter keeps ids distinct even when meshes are created on several threads.
uint64_t Mesh::NextId() {
    static std::atomic<uint64_t> next{1};
    return next++;
}

// Reuses, rewrites or creates the device copy, in that order of preference. The handle is to be
// asked for again at each draw, since a change or a new device can replace it.
uint32_t Mesh::DeviceHandle() {
    RenderDevice& device = RenderSystem::Device();
    if (_Handle && !_IsChanged && _DeviceSerial == device.Serial()) return _Handle;
    _IsChanged = false;
    // An emptied mesh gives up its old device copy, and 0 tells the caller there is nothing to
    // draw.
    if (indices.empty()) {
        Release();
        return 0;
    }
    MeshData data{vertices, indices};
    if (_Handle && _DeviceSerial == device.Serial()) {
        device.UpdateMesh(_Handle, data);
    } else {
        // Reached with no handle or with one from another device; Release then just forgets the
        // stale number.
        Release();
        _Handle = device.CreateMesh(data);
        _DeviceSerial = device.Serial();
    }
    device.NoteUpload(vertices.size() * sizeof(vertices[0]) +
                      indices.size() * RenderDevice::IndexBytes(vertices.size()));
    return _Handle;
}

// Destroys the copy only on the device that made it, because on another device the same number
// could belong to a different mesh.
void Mesh::Release() {
    if (_Handle && RenderSystem::Device().Serial() == _DeviceSerial)
        RenderSystem::Device().DestroyMesh(_Handle);
    _Handle = 0;
}

}  // namespace mm
