#pragma once
// A device that keeps what each 2D batch submission carried, for tests that look at vertices.

#include "engine/render/RenderDevice.h"

#include <string>
#include <vector>

namespace mm {

// Keeps what each batch submission carried.
class RecordingDevice final : public RenderDevice {
public:
    struct Draw {
        std::vector<Batch2D::Vertex> vertices;
        uint32_t indexCount;
        uint32_t texture, glyphs;
        std::optional<glm::ivec4> scissor;
        bool hasShapes;
        bool hasTextures;
    };
    std::vector<Draw> draws;
    // Every submission in order: "batch", or "mesh" (or "caster", into the shadow map) followed by
    // the x of its model's origin.
    std::vector<std::string> sequence;

    bool IsNull() const override { return true; }
    uint32_t CreateTexture(int, int, TextureFormat, TextureFilter, const void*) override { return 0; }
    void UpdateTexture(uint32_t, TextureFormat, int, int, int, int, const void*) override {}
    void DestroyTexture(uint32_t) override {}
    uint32_t CreateRenderTarget(uint32_t, int, int) override { return 0; }
    void DestroyRenderTarget(uint32_t) override {}
    uint32_t CreateMesh(const MeshData&) override { return 0; }
    void UpdateMesh(uint32_t, const MeshData&) override {}
    void DestroyMesh(uint32_t) override {}
    uint32_t CreateShadowMap(int) override { return 1; }
    void BeginPass(const PassDesc&) override {}
    std::optional<Bitmap> ReadPixels(uint32_t, glm::ivec2) override { return std::nullopt; }

protected:
    void SubmitBatch(const BatchDraw& d) override {
        draws.push_back({{d.vertices, d.vertices + d.vertexCount},
                         d.indexCount,
                         d.texture,
                         d.glyphs,
                         d.scissor,
                         d.hasShapes,
                         d.hasTextures});
        sequence.push_back("batch");
    }
    void SubmitMesh(const MeshDraw& d) override {
        sequence.push_back((d.isShadowCaster ? "caster " : "mesh ") + std::to_string(int(d.model[3].x)));
    }
};

}  // namespace mm
