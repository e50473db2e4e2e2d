/*
 * Turns a mesh into a picture: it chooses a box to frame, aims an orthographic camera at it, sizes
 * the view to the box as the camera sees it, and issues a single draw in its own pass. The early
 * exit comes before the pass begins, so on a false result the target keeps what it held.
 */
#include "src/art/MeshSnapshot.h"

#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace mm {

bool RenderMeshSnapshot(Mesh& mesh, RenderTexture& target, const SnapshotView& view,
                        const Material& material) {
    RenderDevice& device = RenderSystem::Device();
    if (device.IsNull() || mesh.TriangleCount() == 0) return false;
    bool isFramed = view.frameMin != view.frameMax;
    glm::vec3 lo = isFramed ? view.frameMin : mesh.BoundsMin(),
              hi = isFramed ? view.frameMax : mesh.BoundsMax();
    glm::vec3 centre = (lo + hi) * 0.5f;
    float yaw = glm::radians(view.yawDegrees), pitch = glm::radians(view.pitchDegrees);
    // Unit vector from the centre to the eye: both angles at 0 give (-1, 0, 0), yaw 90 alone gives
    // (0, 0, 1).
    glm::vec3 toEye(-std::cos(pitch) * std::cos(yaw), std::sin(pitch), std::cos(pitch) * std::sin(yaw));
    // The extra 1 keeps the eye off the centre even when the box is a single point; lookAt needs
    // two distinct points.
    float reach = glm::length(hi - lo) + 1;
    glm::mat4 viewMatrix = glm::lookAt(centre + toEye * reach, centre, {0, 1, 0});

    // Fit the projected bounding box, keeping the picture's aspect.
    glm::vec3 vlo(1e9f), vhi(-1e9f);
    for (int i = 0; i < 8; ++i) {
        // The bits of i pick a side per axis: i = 5 (binary 101) takes hi.x, lo.y, hi.z.
        glm::vec3 corner(i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z);
        glm::vec3 p = viewMatrix * glm::vec4(corner, 1);
        vlo = glm::min(vlo, p);
        vhi = glm::max(vhi, p);
    }
    float aspect = static_cast<float>(target.Width()) / static_cast<float>(std::max(target.Height(), 1));
    glm::vec2 mid = (glm::vec2(vlo) + glm::vec2(vhi)) * 0.5f, half = (glm::vec2(vhi) - glm::vec2(vlo)) * 0.5f;
    // A margin of 0.04 leaves 0.92 of the picture for the box. The 0.1 floor keeps a margin of 0.5
    // or more from dividing by zero or flipping the view.
    half /= std::max(1 - 2 * view.margin, 0.1f);
    // Only the short side grows, so the framed box is never cut: (2, 1) at aspect 1 becomes (2,
    // 2).
    half = half.x / half.y > aspect ? glm::vec2(half.x, half.x / aspect) : glm::vec2(half.y * aspect, half.y);
    // Depth from the mesh itself, so parts outside the frame are clipped only at the picture's edge.
    float reachDepth = glm::length(mesh.BoundsMax() - mesh.BoundsMin()) + glm::length(hi - lo);
    // The camera looks down -z in view space, so the nearest depth comes from vhi.z and the
    // farthest from vlo.z, both negated.
    glm::mat4 projection = glm::ortho(mid.x - half.x, mid.x + half.x, mid.y - half.y, mid.y + half.y,
                                      -vhi.z - reachDepth, -vlo.z + reachDepth);

    PassDesc pass;
    pass.target = target.TargetHandle();
    pass.size = {target.Width(), target.Height()};
    pass.viewport = {0, 0, target.Width(), target.Height()};
    pass.clearColor = Color::Clear();
    device.BeginPass(pass);
    MeshDraw draw;
    draw.mesh = mesh.DeviceHandle();
    draw.indexCount = static_cast<uint32_t>(mesh.indices.size());
    draw.viewProjection = projection * viewMatrix;
    draw.color = material.color;
    draw.tint = material.tint;
    draw.grayscale = material.grayscale;
    draw.isLit = material.isLit;
    draw.isTransparent = material.IsTransparent();
    draw.lightDirection = view.lightDirection;
    draw.lightColor = view.lightColor;
    draw.ambientColor = view.ambientColor;
    device.DrawMesh(draw);
    return true;
}

}  // namespace mm
