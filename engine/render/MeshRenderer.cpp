/*
 * Queues the mesh with its matrix, material and depth along the camera's forward.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"

namespace mm {

void MeshRenderer::Collect(RenderContext& context) {
    if (!mesh || !material || mesh->indices.empty()) return;
    const glm::mat4& model = GetTransform()->LocalToWorldMatrix();
    // Depth is taken at the centre of the bounds, as a mesh need not surround its own origin.
    glm::vec3 center = glm::vec3(model * glm::vec4((mesh->BoundsMin() + mesh->BoundsMax()) / 2.f, 1));
    context.meshes.push_back({mesh.get(), model, material.get(),
                              glm::dot(center - context.cameraPosition, context.cameraForward),
                              isCastingShadows});
}

}  // namespace mm
