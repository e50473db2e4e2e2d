// The GLES driver on a render thread of its own, the only thread the window's GL context is
// current on. The game's thread records every call into a command list, copying the data
// behind its pointers, and hands the list over when it presents; the render thread replays it
// on the driver (swap and flush included) while the next frame is recorded. Handles are given
// out at once and mapped to the driver's on the render thread, so recording never waits.

#include "engine/core/Log.h"
#include "engine/platform/Window.h"
#include "engine/render/RenderDevice.h"

#include <pthread.h>

#include <condition_variable>
#include <cstddef>
#include <cstring>
#include <ctime>
#include <mutex>
#include <thread>
#include <variant>
#include <vector>

namespace mm {

namespace {

// Data copied into a command list: where it lies in the list's bytes.
struct Bytes {
    size_t offset = 0, size = 0;
};

struct CreateTextureCall {
    uint32_t texture;
    int width, height;
    TextureFormat format;
    TextureFilter filter;
    std::optional<Bytes> pixels;
};
struct UpdateTextureCall {
    uint32_t texture;
    TextureFormat format;
    int x, y, width, height;
    Bytes pixels;
};
struct DestroyTextureCall {
    uint32_t texture;
};
struct CreateRenderTargetCall {
    uint32_t target, colorTexture;
    int width, height;
};
struct DestroyRenderTargetCall {
    uint32_t target;
};
struct CreateMeshCall {
    uint32_t mesh;
    Bytes vertices, indices;
};
struct UpdateMeshCall {
    uint32_t mesh;
    Bytes vertices, indices;
};
struct DestroyMeshCall {
    uint32_t mesh;
};
struct CreateShadowMapCall {
    uint32_t map;
    int size;
};
struct DestroyShadowMapCall {
    uint32_t map;
};
struct BeginPassCall {
    PassDesc pass;
};
struct DrawBatchCall {
    BatchDraw draw;  // without its pointers
    Bytes vertices, indices;
};
struct DrawMeshCall {
    MeshDraw draw;
};
struct FlushCall {};
struct EndFrameCall {};
struct PresentCall {
    Window* window;
};
struct FinishCall {};
struct RebindWindowCall {};
struct ReadPixelsCall {
    uint32_t target;
    glm::ivec2 size;
};

using Call =
    std::variant<CreateTextureCall, UpdateTextureCall, DestroyTextureCall, CreateRenderTargetCall,
                 DestroyRenderTargetCall, CreateMeshCall, UpdateMeshCall, DestroyMeshCall,
                 CreateShadowMapCall, DestroyShadowMapCall, BeginPassCall, DrawBatchCall, DrawMeshCall,
                 FlushCall, EndFrameCall, PresentCall, FinishCall, RebindWindowCall, ReadPixelsCall>;

// The calls of a stretch of frames and the data they point into. Kept and reused: clearing
// keeps the storage, so a steady frame allocates nothing.
struct CommandList {
    std::vector<Call> calls;
    std::vector<std::byte> bytes;

    Bytes Copy(const void* data, size_t size) {
        // Each copy starts aligned for any of the vertex and index types it may hold.
        size_t offset = (bytes.size() + alignof(std::max_align_t) - 1) & ~(alignof(std::max_align_t) - 1);
        bytes.resize(offset);
        if (size)
            bytes.insert(bytes.end(), static_cast<const std::byte*>(data),
                         static_cast<const std::byte*>(data) + size);
        return {offset, size};
    }
    template <typename T>
    std::span<const T> Span(Bytes at) const {
        return {reinterpret_cast<const T*>(bytes.data() + at.offset), at.size / sizeof(T)};
    }
    void Clear() {
        calls.clear();
        // A burst (a loading screen's textures) leaves no lasting store behind; a frame's
        // vertices and uploads are far less.
        if (bytes.capacity() > kKeptBytes)
            bytes = {};
        else
            bytes.clear();
    }

    static constexpr size_t kKeptBytes = 1 << 20;
};

template <typename... Calls>
struct Visitor : Calls... {
    using Calls::operator()...;
};

class ThreadedDevice final : public RenderDevice {
public:
    explicit ThreadedDevice(Window& window) : _Window(window) {
        _Thread = std::thread([this] { Run(); });
        pthread_getcpuclockid(_Thread.native_handle(), &_ThreadClock);
    }

    // Drains what is recorded, then the driver goes on the render thread, which holds the context.
    ~ThreadedDevice() override {
        if (IsStarted()) HandOver();
        {
            std::lock_guard lock(_Mutex);
            _IsStopping = true;
        }
        _Changed.notify_all();
        _Thread.join();
        _Window.MakeCurrent();
    }

    // Whether the driver was built on the render thread (waits for it).
    bool IsStarted() {
        std::unique_lock lock(_Mutex);
        _Changed.wait(lock, [this] { return _Start != Start::Pending; });
        return _Start == Start::Ready;
    }

    bool IsNull() const override { return false; }

    uint32_t CreateTexture(int width, int height, TextureFormat format, TextureFilter filter,
                           const void* pixels) override {
        uint32_t texture = ++_LastHandle;
        std::optional<Bytes> copy;
        if (pixels) copy = _Recording.Copy(pixels, TextureBytes(width, height, format));
        Record(CreateTextureCall{texture, width, height, format, filter, copy});
        return texture;
    }
    void UpdateTexture(uint32_t texture, TextureFormat format, int x, int y, int width, int height,
                       const void* pixels) override {
        Bytes copy = _Recording.Copy(pixels, TextureBytes(width, height, format));
        Record(UpdateTextureCall{texture, format, x, y, width, height, copy});
    }
    void DestroyTexture(uint32_t texture) override { Record(DestroyTextureCall{texture}); }
    uint32_t CreateRenderTarget(uint32_t colorTexture, int width, int height) override {
        uint32_t target = ++_LastHandle;
        Record(CreateRenderTargetCall{target, colorTexture, width, height});
        return target;
    }
    void DestroyRenderTarget(uint32_t target) override { Record(DestroyRenderTargetCall{target}); }
    uint32_t CreateMesh(const MeshData& data) override {
        uint32_t mesh = ++_LastHandle;
        Record(CreateMeshCall{mesh, CopyVertices(data), CopyIndices(data)});
        return mesh;
    }
    void UpdateMesh(uint32_t mesh, const MeshData& data) override {
        Record(UpdateMeshCall{mesh, CopyVertices(data), CopyIndices(data)});
    }
    void DestroyMesh(uint32_t mesh) override { Record(DestroyMeshCall{mesh}); }
    // Always a handle: the driver makes its maps, and one it cannot make maps to no shadows.
    uint32_t CreateShadowMap(int size) override {
        uint32_t map = ++_LastHandle;
        Record(CreateShadowMapCall{map, size});
        return map;
    }
    void DestroyShadowMap(uint32_t map) override { Record(DestroyShadowMapCall{map}); }

    void BeginPass(const PassDesc& pass) override { Record(BeginPassCall{pass}); }
    void Flush() override { Record(FlushCall{}); }
    void EndFrame() override { Record(EndFrameCall{}); }
    void Present(Window& window) override {
        Record(PresentCall{&window});
        HandOver();
    }
    void RebindWindow() override { Record(RebindWindowCall{}); }
    void Finish() override {
        Record(FinishCall{});
        HandOver();
        WaitForReplay();
    }
    std::optional<Bitmap> ReadPixels(uint32_t target, glm::ivec2 size) override {
        Record(ReadPixelsCall{target, size});
        HandOver();
        WaitForReplay();
        return std::move(_Read);
    }

    double ThreadCpuSeconds() const override {
        timespec spent{};
        clock_gettime(_ThreadClock, &spent);
        return static_cast<double>(spent.tv_sec) + spent.tv_nsec * 1e-9;
    }

protected:
    void SubmitBatch(const BatchDraw& draw) override {
        DrawBatchCall call{draw, _Recording.Copy(draw.vertices, draw.vertexCount * sizeof(Batch2D::Vertex)),
                           _Recording.Copy(draw.indices, draw.indexCount * sizeof(uint32_t))};
        call.draw.vertices = nullptr;
        call.draw.indices = nullptr;
        Record(call);
    }
    void SubmitMesh(const MeshDraw& draw) override { Record(DrawMeshCall{draw}); }

private:
    enum class Start { Pending, Ready, Failed };
    // Frames that record far more than they present (drawing switched off in tests, a loading
    // burst) hand their list over on the way, so it never grows without bound.
    static constexpr size_t kHandOverBytes = 16 << 20;

    Bytes CopyVertices(const MeshData& data) {
        return _Recording.Copy(data.vertices.data(), data.vertices.size_bytes());
    }
    Bytes CopyIndices(const MeshData& data) {
        return _Recording.Copy(data.indices.data(), data.indices.size_bytes());
    }

    void Record(Call call) {
        _Recording.calls.push_back(std::move(call));
        if (_Recording.bytes.size() > kHandOverBytes) HandOver();
    }

    // The recorded list goes to the render thread once it is done with the one before: one
    // list in flight, so the game runs at most a frame ahead of the drawing.
    void HandOver() {
        {
            std::unique_lock lock(_Mutex);
            _Changed.wait(lock, [this] { return !_IsReplaying; });
            std::swap(_Recording, _Replaying);
            _IsReplaying = true;
        }
        _Changed.notify_all();
    }

    void WaitForReplay() {
        std::unique_lock lock(_Mutex);
        _Changed.wait(lock, [this] { return !_IsReplaying; });
    }

    // The render thread.
    void Run() {
        pthread_setname_np(pthread_self(), "mm-render");  // as profilers and debuggers list it
        _Window.MakeCurrent();
        _Device = CreateGlesDevice();
        {
            std::lock_guard lock(_Mutex);
            _Start = _Device ? Start::Ready : Start::Failed;
        }
        _Changed.notify_all();
        while (_Device) {
            {
                std::unique_lock lock(_Mutex);
                _Changed.wait(lock, [this] { return _IsReplaying || _IsStopping; });
                if (!_IsReplaying) break;
            }
            Replay(_Replaying);
            _Replaying.Clear();
            {
                std::lock_guard lock(_Mutex);
                _IsReplaying = false;
            }
            _Changed.notify_all();
        }
        _Device.reset();  // its GL objects go while the context is current here
        _Window.ReleaseCurrent();
    }

    void Replay(const CommandList& list) {
        RenderDevice& device = *_Device;
        Visitor replay{
            [&](const CreateTextureCall& c) {
                const void* pixels = c.pixels ? list.bytes.data() + c.pixels->offset : nullptr;
                Map(c.texture, device.CreateTexture(c.width, c.height, c.format, c.filter, pixels));
            },
            [&](const UpdateTextureCall& c) {
                device.UpdateTexture(Real(c.texture), c.format, c.x, c.y, c.width, c.height,
                                     list.bytes.data() + c.pixels.offset);
            },
            [&](const DestroyTextureCall& c) { device.DestroyTexture(Unmap(c.texture)); },
            [&](const CreateRenderTargetCall& c) {
                Map(c.target, device.CreateRenderTarget(Real(c.colorTexture), c.width, c.height));
            },
            [&](const DestroyRenderTargetCall& c) { device.DestroyRenderTarget(Unmap(c.target)); },
            [&](const CreateMeshCall& c) {
                Map(c.mesh, device.CreateMesh(Geometry(list, c.vertices, c.indices)));
            },
            [&](const UpdateMeshCall& c) {
                device.UpdateMesh(Real(c.mesh), Geometry(list, c.vertices, c.indices));
            },
            [&](const DestroyMeshCall& c) { device.DestroyMesh(Unmap(c.mesh)); },
            [&](const CreateShadowMapCall& c) { Map(c.map, device.CreateShadowMap(c.size)); },
            [&](const DestroyShadowMapCall& c) { device.DestroyShadowMap(Unmap(c.map)); },
            [&](const BeginPassCall& c) {
                PassDesc pass = c.pass;
                pass.target = Real(pass.target);
                device.BeginPass(pass);
            },
            [&](const DrawBatchCall& c) {
                BatchDraw draw = c.draw;
                draw.vertices = list.Span<Batch2D::Vertex>(c.vertices).data();
                draw.indices = list.Span<uint32_t>(c.indices).data();
                draw.texture = Real(draw.texture);
                draw.glyphs = Real(draw.glyphs);
                device.DrawBatch(draw);
            },
            [&](const DrawMeshCall& c) {
                MeshDraw draw = c.draw;
                draw.mesh = Real(draw.mesh);
                draw.shadow.map = Real(draw.shadow.map);
                device.DrawMesh(draw);
            },
            [&](const FlushCall&) { device.Flush(); },
            [&](const EndFrameCall&) { device.EndFrame(); },
            [&](const PresentCall& c) { device.Present(*c.window); },
            [&](const FinishCall&) { device.Finish(); },
            // Let go first: making the same context current again would be skipped as done.
            [&](const RebindWindowCall&) { _Window.ReleaseCurrent(), _Window.MakeCurrent(); },
            [&](const ReadPixelsCall& c) { _Read = device.ReadPixels(Real(c.target), c.size); },
        };
        for (const Call& call : list.calls) std::visit(replay, call);
        // The driver's own counts are not read (the game's thread counts as it records); reset
        // so they never run over.
        device.ResetCounters();
    }

    static MeshData Geometry(const CommandList& list, Bytes vertices, Bytes indices) {
        return {list.Span<MeshVertex>(vertices), list.Span<uint32_t>(indices)};
    }

    // Handles given out here to the driver's, on the render thread; 0 stays 0 (the window, none).
    void Map(uint32_t handle, uint32_t real) {
        if (handle >= _Real.size()) _Real.resize(handle + 1, 0);
        _Real[handle] = real;
    }
    uint32_t Real(uint32_t handle) const { return handle < _Real.size() ? _Real[handle] : 0; }
    uint32_t Unmap(uint32_t handle) {
        uint32_t real = Real(handle);
        if (real) _Real[handle] = 0;
        return real;
    }

    Window& _Window;
    // The game's thread's.
    CommandList _Recording;
    uint32_t _LastHandle = 0;
    // Shared, under the mutex.
    std::mutex _Mutex;
    std::condition_variable _Changed;
    Start _Start = Start::Pending;
    bool _IsReplaying = false;  // _Replaying belongs to the render thread while set
    bool _IsStopping = false;
    // The render thread's.
    CommandList _Replaying;
    std::unique_ptr<RenderDevice> _Device;
    std::vector<uint32_t> _Real;
    std::optional<Bitmap> _Read;
    std::thread _Thread;
    clockid_t _ThreadClock{};
};

}  // namespace

std::unique_ptr<RenderDevice> CreateThreadedGlesDevice(Window& window) {
    window.ReleaseCurrent();  // a context is current on one thread at a time
    auto device = std::make_unique<ThreadedDevice>(window);
    if (!device->IsStarted()) return nullptr;  // joined, the context back here
    return device;
}

}  // namespace mm
