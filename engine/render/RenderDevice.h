#pragma once
// RenderDevice: the small interface between the renderer and the GPU. The GLES 3 driver draws;
// the null driver makes no GL calls but hands out handles and counts every submission the same
// way, so batching and frame tests run without a GPU.

#include "engine/render/Batch2D.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Color.h"
#include "engine/render/Texture.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

namespace mm {

class Window;

struct MeshVertex {
    glm::vec3 position;
    glm::vec3 normal;
    uint32_t color;  // RGBA8
};

// Geometry handed to the device.
struct MeshData {
    std::span<const MeshVertex> vertices;
    std::span<const uint32_t> indices;
};

struct PassDesc {
    uint32_t target = 0;  // render target handle; 0 = the window
    glm::ivec2 size{0};
    glm::ivec4 viewport{0};  // x, y, width, height in target pixels (lower-left origin)
    std::optional<Color> clearColor;
    bool isClearDepth = true;
};

struct BatchDraw {
    const Batch2D::Vertex* vertices = nullptr;
    uint32_t vertexCount = 0;
    const uint32_t* indices = nullptr;
    uint32_t indexCount = 0;
    uint32_t texture = 0;  // 0 = white
    uint32_t glyphs = 0;   // 0 = white
    glm::mat4 viewProjection{1};
    std::optional<glm::ivec4> scissor;  // target pixels, lower-left origin
    bool isDepthTest = false;
    bool hasShapes = true;    // rounded boxes, rings or stars among the vertices (a costlier shader)
    bool hasTextures = true;  // pictures or glyphs among them (else only solid fills)
};

// How a lit mesh looks up the shadows it lies in (ShadowPass).
struct MeshShadow {
    uint32_t map = 0;  // a shadow map (CreateShadowMap); 0 = no shadows
    glm::mat4 lightViewProjection{1};
    float texel = 0;         // one texel of the map in map coordinates
    float normalOffset = 0;  // world units the lookup moves out along the normal (no acne)
    float strength = 0;      // the share of the direct light a full shadow takes away
};

struct MeshDraw {
    uint32_t mesh = 0;
    uint32_t indexCount = 0;
    glm::mat4 model{1};
    glm::mat4 viewProjection{1};
    Color color = Color::White();
    Color tint = Color::White();
    float grayscale = 0;
    bool isLit = true;
    bool isTransparent = false;
    glm::vec3 lightDirection{0, -1, 0};  // the way the light travels
    Color lightColor = Color::White();
    Color ambientColor{0.4f, 0.4f, 0.4f, 1};
    bool isShadowCaster = false;  // depth only, into the shadow map the pass targets
    MeshShadow shadow;
};

class RenderDevice {
public:
    virtual ~RenderDevice() = default;
    virtual bool IsNull() const = 0;
    // Distinguishes devices so resources made on an earlier one are never freed on this one.
    uint64_t Serial() const { return _Serial; }

    virtual uint32_t CreateTexture(int width, int height, TextureFormat format, TextureFilter filter,
                                   const void* pixels) = 0;
    virtual void UpdateTexture(uint32_t texture, TextureFormat format, int x, int y, int width, int height,
                               const void* pixels) = 0;
    virtual void DestroyTexture(uint32_t texture) = 0;
    // A framebuffer drawing into `colorTexture` with its own depth buffer.
    virtual uint32_t CreateRenderTarget(uint32_t colorTexture, int width, int height) = 0;
    virtual void DestroyRenderTarget(uint32_t target) = 0;
    virtual uint32_t CreateMesh(const MeshData& data) = 0;
    // Replaces a mesh's geometry in its kept buffers (they grow when it no longer fits).
    virtual void UpdateMesh(uint32_t mesh, const MeshData& data) = 0;
    virtual void DestroyMesh(uint32_t mesh) = 0;
    // A square depth map shadow casters draw into (a pass target) and lit meshes read back
    // (MeshShadow::map); 0 where the device keeps none.
    virtual uint32_t CreateShadowMap(int size) { return 0; }
    virtual void DestroyShadowMap(uint32_t map) {}

    virtual void BeginPass(const PassDesc& pass) = 0;
    void DrawBatch(const BatchDraw& draw) {
        Count(draw.indexCount);
        // A batch streams its vertices and indices with the draw.
        NoteUpload(draw.vertexCount * sizeof(Batch2D::Vertex) +
                   draw.indexCount * IndexBytes(draw.vertexCount));
        SubmitBatch(draw);
    }
    void DrawMesh(const MeshDraw& draw) {
        Count(draw.indexCount);
        SubmitMesh(draw);
    }
    // Indices are sent as 16 bits wherever every vertex can be reached with them.
    static size_t IndexBytes(size_t vertexCount) { return vertexCount <= 65536 ? 2 : 4; }
    // Hands the frame's commands to the GPU now (a window's swap does that on its own); on GLES
    // it then waits for the frame before, so at most one frame is in flight.
    virtual void Flush() {}
    // The frame's draws are all submitted: streamed buffers may be written again next frame.
    virtual void EndFrame() {}
    // Shows the frame on `window`: swaps, and flushes an offscreen one (whose swap shows nothing
    // and so flushes nothing: a software rasteriser would queue every frame until a read-back).
    virtual void Present(Window& window);
    // The window's surface may be a new one: a phone takes an app's surface away in the
    // background and gives it a new one on its return. A device drawing on a thread of its own
    // binds its context to the window again there (on the caller's thread the platform does it).
    virtual void RebindWindow() {}
    // Returns once everything submitted is drawn (benchmarks that time the GPU's work too).
    virtual void Finish() {}
    // CPU time of a thread the device draws on besides the caller's (a render thread); 0 without.
    virtual double ThreadCpuSeconds() const { return 0; }
    // Pixels of a target (0 = the window's back buffer), top row first.
    virtual std::optional<Bitmap> ReadPixels(uint32_t target, glm::ivec2 size) = 0;

    int DrawCalls() const { return _DrawCalls; }
    // As submitted: the GPU culls about half of an opaque mesh's (those facing away) after this.
    int Triangles() const { return _Triangles; }
    // Transfers of vertex, index or texture data to the GPU, and their bytes.
    int Uploads() const { return _Uploads; }
    int64_t UploadBytes() const { return _UploadBytes; }
    void NoteUpload(size_t bytes) {
        ++_Uploads;
        _UploadBytes += static_cast<int64_t>(bytes);
    }
    void ResetCounters() { _DrawCalls = _Triangles = _Uploads = 0, _UploadBytes = 0; }

protected:
    RenderDevice();
    virtual void SubmitBatch(const BatchDraw& draw) = 0;
    virtual void SubmitMesh(const MeshDraw& draw) = 0;

private:
    void Count(uint32_t indexCount) {
        ++_DrawCalls;
        _Triangles += static_cast<int>(indexCount / 3);
    }

    uint64_t _Serial;
    int _DrawCalls = 0;
    int _Triangles = 0;
    int _Uploads = 0;
    int64_t _UploadBytes = 0;
};

std::unique_ptr<RenderDevice> CreateNullDevice();
// Null when the current GL context is not GLES 3 or the shaders do not build (logged).
std::unique_ptr<RenderDevice> CreateGlesDevice();
// The GLES driver on a render thread of its own that takes over `window`'s GL context: every
// call is recorded and returns at once, frames are drawn while the next one is recorded, and
// only read-backs wait. The browser build has no threads and gets CreateGlesDevice's device.
// Null as CreateGlesDevice's (logged), the context then current on the caller's thread.
std::unique_ptr<RenderDevice> CreateThreadedGlesDevice(Window& window);

}  // namespace mm
