#pragma once
// MeshSnapshot: draws one mesh into a render texture, fitted to the image, with its own
// orthographic view and light — how cars, boxes and props become sprites for the board, the
// shop and the popups without any picture files.

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"

#include <glm/glm.hpp>

namespace mm {

struct SnapshotView {
    // The camera circles the mesh from its left side (-X): yaw turns it towards the nose (+Z), so
    // a car's nose points right in the picture; pitch raises it above the ground.
    float yawDegrees = 28;
    float pitchDegrees = 42;
    float margin = 0.04f;  // share of the picture left empty around the framed box
    // The box fitted to the picture; the mesh's own bounds when empty. A fixed frame keeps
    // things drawn at one scale (a small car stays smaller than a big one).
    glm::vec3 frameMin{0}, frameMax{0};
    glm::vec3 lightDirection{0.5f, -0.8f, -0.3f};  // the way the light travels
    Color lightColor{0.62f, 0.62f, 0.62f, 1};
    Color ambientColor{0.5f, 0.5f, 0.52f, 1};
};

// Clears `target` to transparent and draws `mesh` into it. Returns false when nothing could be
// drawn (empty mesh, null device). It starts a render pass of its own, so call it outside the
// drawing of a frame (when a screen is built, or from an update), never from an overlay pass.
bool RenderMeshSnapshot(Mesh& mesh, RenderTexture& target, const SnapshotView& view = {},
                        const Material& material = {});

}  // namespace mm
