// The null driver: hands out handles and counts submissions, draws nothing.

#include "engine/render/RenderDevice.h"

namespace mm {

namespace {

// Stands in for a real device: resource calls succeed without storing anything, and the draw
// overrides are empty.
class NullDevice final : public RenderDevice {
public:
    bool IsNull() const override { return true; }
    // Counting up before returning makes the first handle 1, since Mesh takes 0 as no handle. One
    // counter serves all kinds of resource.
    uint32_t CreateTexture(int, int, TextureFormat, TextureFilter, const void*) override { return ++_Next; }
    void UpdateTexture(uint32_t, TextureFormat, int, int, int, int, const void*) override {}
    void DestroyTexture(uint32_t) override {}
    uint32_t CreateRenderTarget(uint32_t, int, int) override { return ++_Next; }
    void DestroyRenderTarget(uint32_t) override {}
    uint32_t CreateMesh(const MeshData&) override { return ++_Next; }
    void UpdateMesh(uint32_t, const MeshData&) override {}
    void DestroyMesh(uint32_t) override {}
    uint32_t CreateShadowMap(int) override { return ++_Next; }
    void BeginPass(const PassDesc&) override {}
    // There is no image to give, so callers must cope with an empty result.
    std::optional<Bitmap> ReadPixels(uint32_t, glm::ivec2) override { return std::nullopt; }

protected:
    void SubmitBatch(const BatchDraw&) override {}
    void SubmitMesh(const MeshDraw&) override {}

private:
    uint32_t _Next = 0;
};

}  // namespace

// The caller owns the device, whose handles start from 1 again.
std::unique_ptr<RenderDevice> CreateNullDevice() {
    return std::make_unique<NullDevice>();
}

}  // namespace mm
