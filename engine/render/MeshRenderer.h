#pragma once
// MeshRenderer: draws a mesh with a material at its object's transform.

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

#include <memory>

namespace mm {

class MeshRenderer : public Renderer {
public:
    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Material> material = Material::Create();
    // Off for what lies flat on the ground: it has nothing under it to shadow.
    bool isCastingShadows = true;

    void Collect(RenderContext& context) override;
};

}  // namespace mm
