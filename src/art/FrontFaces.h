#pragma once
// FrontFaces: the triangles of a mesh that face one viewing direction. Art that an orthographic
// camera always sees from the same side (the board's static layer, a parked car) needs only
// these: the others are back faces the GPU would cull anyway, after their vertices were sent.

#include "engine/render/Mesh.h"

#include <glm/glm.hpp>

#include <memory>

namespace mm {

// `toViewer` points from the mesh towards the camera, in the mesh's own space. Triangles seen
// edge-on are left out too: they cover no pixel.
std::shared_ptr<Mesh> FrontFacesTowards(const Mesh& mesh, const glm::vec3& toViewer);

}  // namespace mm
