#pragma once
// Renderer: a component that contributes to each camera's view. The render system asks every
// enabled renderer on an active object whose layer the camera sees to add its draws: meshes to
// the 3D pass, sprites, shapes, lines and particles to the camera's world-space 2D batch, which
// draws after the opaque meshes, tested against their depth, in sorting order.

#include "engine/core/Component.h"

#include <glm/glm.hpp>

#include <vector>

namespace mm {

class Batch2D;
class Camera;
class Mesh;
struct Material;

struct MeshItem {
    Mesh* mesh;
    glm::mat4 model;
    const Material* material;
    float distance;  // from the camera, for far-to-near transparency
    bool isCastingShadows = true;
};

struct RenderContext {
    const Camera& camera;
    glm::vec3 cameraPosition;
    glm::vec3 cameraForward;
    Batch2D& batch;
    std::vector<MeshItem>& meshes;
};

class Renderer : public Component {
public:
    int sortingOrder = 0;

    virtual void Collect(RenderContext& context) = 0;
    bool WantsUpdate() const override { return false; }
};

}  // namespace mm
