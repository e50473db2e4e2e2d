/*
 * Filters a mesh down to the triangles facing one direction, in a single pass over its index list.
 * Triangles that pass are re-indexed into a new mesh which the caller shares; the source is only
 * read, and kept triangles stay in their order and winding.
 */
#include "src/art/FrontFaces.h"

#include <limits>
#include <vector>

namespace mm {

std::shared_ptr<Mesh> FrontFacesTowards(const Mesh& mesh, const glm::vec3& toViewer) {
    auto kept = std::make_shared<Mesh>();
    constexpr uint32_t kUnused = std::numeric_limits<uint32_t>::max();
    // Maps each source vertex to its place in the new mesh. A corner shared by several kept
    // triangles is copied once, and vertices used only by dropped triangles are never copied.
    std::vector<uint32_t> newIndex(mesh.vertices.size(), kUnused);
    glm::vec3 view = glm::normalize(toViewer);
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const uint32_t corners[3] = {mesh.indices[t], mesh.indices[t + 1], mesh.indices[t + 2]};
        const glm::vec3 &a = mesh.vertices[corners[0]].position, &b = mesh.vertices[corners[1]].position,
                        &c = mesh.vertices[corners[2]].position;
        // Counter-clockwise seen from the front, as the renderer culls.
        glm::vec3 front = glm::cross(b - a, c - a);
        // The cross product's length grows with the triangle's area, so scaling the threshold by
        // it makes this a test of angle alone: a cosine of 0.0001 or less is dropped. A triangle
        // without area gives 0 <= 0 and goes too.
        if (glm::dot(front, view) <= 1e-4f * glm::length(front)) continue;
        for (uint32_t corner : corners) {
            if (newIndex[corner] == kUnused) {
                newIndex[corner] = static_cast<uint32_t>(kept->vertices.size());
                kept->vertices.push_back(mesh.vertices[corner]);
            }
            kept->indices.push_back(newIndex[corner]);
        }
    }
    kept->MarkChanged();
    return kept;
}

}  // namespace mm
