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

    void Collect(RenderContext& context) override;
};

}  // namespace mm
