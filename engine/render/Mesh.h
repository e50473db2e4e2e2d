#pragma once
// Mesh: triangles with per-vertex normal and colour. Procedural boxes, cylinders and planes, and
// Append/Merge to bake several parts (a low-poly car) into one mesh drawn in one call. A
// triangle faces the side from which its corners run counter-clockwise, the way its normals
// point: opaque meshes draw only the faces turned towards the camera. Uploaded
// to the device on first draw and written again in place after MarkChanged.

#include "engine/render/Color.h"
#include "engine/render/RenderDevice.h"

#include <glm/glm.hpp>

#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace mm {

class Mesh {
public:
    struct Part {
        const Mesh* mesh = nullptr;
        glm::mat4 transform{1};
        std::optional<Color> color;  // replaces the part's vertex colours
    };

    // Centred on the origin.
    static std::shared_ptr<Mesh> Box(const glm::vec3& size, const Color& color = Color::White());
    // Axis along Y, centred on the origin; flat-shaded caps, smooth sides.
    static std::shared_ptr<Mesh> Cylinder(float radius, float height, int segments = 16,
                                          const Color& color = Color::White());
    // In the XZ plane facing +Y.
    static std::shared_ptr<Mesh> Plane(const glm::vec2& size, const Color& color = Color::White());
    static std::shared_ptr<Mesh> Merge(std::span<const Part> parts);

    Mesh() = default;
    ~Mesh();
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;

    void Append(const Mesh& other, const glm::mat4& transform = glm::mat4(1),
                std::optional<Color> color = std::nullopt);
    // Call after changing vertices or indices.
    void MarkChanged() {
        _IsChanged = _IsBoundsStale = true;
        ++_Version;
    }
    // Tells meshes apart for the whole run (an address may be reused), and their contents.
    uint64_t Id() const { return _Id; }
    uint64_t Version() const { return _Version; }
    int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
    const glm::vec3& BoundsMin() const;
    const glm::vec3& BoundsMax() const;

    // The device's copy, uploaded when missing or changed; 0 for an empty mesh.
    uint32_t DeviceHandle();

private:
    static uint64_t NextId();
    void Release();
    void AddQuad(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d,
                 const glm::vec3& normal, uint32_t color);

    uint64_t _Id = NextId();
    uint64_t _Version = 0;
    uint32_t _Handle = 0;
    uint64_t _DeviceSerial = 0;
    bool _IsChanged = true;
    mutable bool _IsBoundsStale = true;
    mutable glm::vec3 _BoundsMin{0}, _BoundsMax{0};
};

}  // namespace mm
