#include "engine/render/RenderSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/World.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Fingerprint.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBatch.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShadowPass.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <span>
#include <unordered_map>
#include <utility>

#if defined(__SANITIZE_ADDRESS__)
// The GL driver (Mesa's software rasteriser in headless runs) keeps allocations of its own for
// the life of the process; they are not ours to free.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:swrast_dri.so\nleak:libgallium\nleak:libLLVM\nleak:libEGL_mesa.so\nleak:libGLESv2.so\n";
}
#endif

namespace mm {

namespace {

struct Overlay {
    int id;
    int order;
    RenderSystem::OverlayPass pass;
};

struct Lighting {
    glm::vec3 direction{0, -1, 0};
    Color color = Color::White();
};

// One pass of the frame as recorded before anything reaches the device: a camera's view (its
// meshes and its world-space batch), the depth of a camera's shadow casters, or the overlays (a
// batch each).
struct RecordedPass {
    PassDesc desc;
    const Camera* camera = nullptr;  // whose view or shadow casters; null for the overlays
    glm::mat4 viewProjection{1};
    Lighting lighting;
    bool isShadowCasters = false;
    MeshShadow shadow;  // what the lit meshes read their shadows from
    std::vector<MeshItem> meshes;
    size_t firstBatch = 0, batchCount = 0;
};

// A camera's meshes, baked for it; dropped once the camera draws no more.
struct CameraMeshes {
    MeshBatch opaque, transparent, casters;
    bool isDrawn = false;
};

struct State {
    std::unique_ptr<RenderDevice> device = CreateNullDevice();
    Window* window = nullptr;
    bool isInitialised = false;
    glm::ivec2 screenSize = Window::kDesignSize;
    std::vector<Overlay> overlays;
    int nextOverlayId = 1;
    // Kept from frame to frame with their buffers; the first passCount / batchCount are this
    // frame's.
    std::vector<RecordedPass> passes;
    std::vector<std::unique_ptr<Batch2D>> batches;
    size_t passCount = 0, batchCount = 0;
    ShadowPass shadows;
    std::unordered_map<const Camera*, CameraMeshes> cameraMeshes;
    FrameStats stats;
    bool drawsEveryFrame = true;
    int64_t framesShown = 0;
    std::optional<uint64_t> shownFrame;  // fingerprint of the frame on screen, when known
};

// Never destroyed: textures and meshes freed during static destruction still find a device.
State& S() {
    static State* state = new State;
    return *state;
}

glm::ivec4 Viewport(const Rect& normalised, glm::ivec2 target) {
    int x = int(std::lround(normalised.x * target.x)), y = int(std::lround(normalised.y * target.y));
    int x1 = int(std::lround(normalised.XMax() * target.x)),
        y1 = int(std::lround(normalised.YMax() * target.y));
    return {x, y, std::max(0, x1 - x), std::max(0, y1 - y)};
}

Lighting SceneLighting() {
    Light* light = Light::Main();
    if (!light) return {glm::normalize(Light::kDefaultDirection), Color::White()};
    float k = light->intensity;
    return {light->Direction(), light->color * Color(k, k, k, 1)};
}

// The parts every mesh call of a pass shares: view, light, blending and shadows.
MeshDraw SharedDraw(const RecordedPass& pass, bool isTransparent) {
    MeshDraw draw;
    draw.viewProjection = pass.viewProjection;
    draw.isTransparent = isTransparent;
    draw.lightDirection = pass.lighting.direction;
    draw.lightColor = pass.lighting.color;
    draw.ambientColor = Light::ambientColor;
    draw.isShadowCaster = pass.isShadowCasters;
    draw.shadow = pass.shadow;
    return draw;
}

// Sorted with the opaque meshes first: where the transparent ones start.
size_t FirstTransparent(const RecordedPass& pass) {
    auto at = std::find_if(pass.meshes.begin(), pass.meshes.end(),
                           [](const MeshItem& item) { return item.material->IsTransparent(); });
    return static_cast<size_t>(at - pass.meshes.begin());
}

RecordedPass& NewPass(const PassDesc& desc) {
    State& s = S();
    if (s.passCount == s.passes.size()) s.passes.emplace_back();
    RecordedPass& pass = s.passes[s.passCount++];
    pass.desc = desc;
    pass.camera = nullptr;
    pass.viewProjection = glm::mat4(1);
    pass.lighting = {};
    pass.isShadowCasters = false;
    pass.shadow = {};
    pass.meshes.clear();
    pass.firstBatch = s.batchCount;
    pass.batchCount = 0;
    return pass;
}

// A batch of the pass recorded last.
Batch2D& NewBatch(RecordedPass& pass) {
    State& s = S();
    if (s.batchCount == s.batches.size()) s.batches.push_back(std::make_unique<Batch2D>());
    ++pass.batchCount;
    return *s.batches[s.batchCount++];
}

void RecordCamera(Camera& camera, const std::vector<Renderer*>& renderers) {
    State& s = S();
    PassDesc desc;
    glm::ivec2 targetSize = RenderSystem::DrawableSize();
    if (camera.targetTexture) {
        desc.target = camera.targetTexture->TargetHandle();
        targetSize = {camera.targetTexture->Width(), camera.targetTexture->Height()};
    }
    desc.size = targetSize;
    desc.viewport = Viewport(camera.rect, targetSize);
    if (camera.clearFlags == CameraClearFlags::SolidColor) desc.clearColor = camera.backgroundColor;
    desc.isClearDepth = camera.clearFlags != CameraClearFlags::Nothing;
    RecordedPass& pass = NewPass(desc);
    pass.camera = &camera;
    pass.viewProjection = camera.ViewProjectionMatrix();
    Batch2D& batch = NewBatch(pass);
    batch.Begin(pass.viewProjection, desc.viewport, true);

    const Transform* eye = camera.GetTransform();
    RenderContext context{camera, eye->Position(), eye->Forward(), batch, pass.meshes};
    for (Renderer* renderer : renderers) {
        uint32_t layerBit = 1u << (renderer->GetGameObject()->Layer() & 31);
        if (camera.cullingMask & layerBit) renderer->Collect(context);
    }
    std::erase_if(pass.meshes, [](const MeshItem& item) { return item.mesh->indices.empty(); });
    // Opaque near to far (cheap on fill), transparent far to near (correct blending).
    std::stable_sort(pass.meshes.begin(), pass.meshes.end(), [](const MeshItem& a, const MeshItem& b) {
        bool ta = a.material->IsTransparent(), tb = b.material->IsTransparent();
        if (ta != tb) return !ta;
        return ta ? a.distance > b.distance : a.distance < b.distance;
    });
    if (!pass.meshes.empty()) pass.lighting = SceneLighting();
    if (!s.shadows.Prepare(*s.device, camera, pass.lighting.direction, pass.meshes)) return;
    pass.shadow = s.shadows.Receiving();
    Lighting lighting = pass.lighting;
    RecordedPass& casters = NewPass(s.shadows.Pass());  // `pass` may have moved
    casters.camera = &camera;
    casters.viewProjection = s.shadows.LightViewProjection();
    casters.lighting = lighting;
    casters.isShadowCasters = true;
    casters.meshes = s.shadows.Casters();
    // The casters draw their depth right before the camera that reads it: every camera that
    // has shadows shares the one map.
    std::swap(s.passes[s.passCount - 2], s.passes[s.passCount - 1]);
}

// Every camera's view, then the overlays; nothing reaches the device yet.
void RecordFrame() {
    State& s = S();
    s.passCount = s.batchCount = 0;
    glm::ivec2 drawable = RenderSystem::DrawableSize();
    glm::ivec4 full{0, 0, drawable.x, drawable.y};

    std::vector<Camera*> cameras = Camera::AllCameras();
    std::vector<Renderer*> renderers = World::FindObjectsOfType<Renderer>();
    std::erase_if(renderers, [](Renderer* r) { return !r->Enabled(); });
    // Cameras drawing into textures go first so the screen cameras can show their results.
    std::stable_partition(cameras.begin(), cameras.end(),
                          [](Camera* c) { return c->targetTexture != nullptr; });
    bool isScreenCleared = false;
    for (Camera* camera : cameras) {
        isScreenCleared |= !camera->targetTexture;
        RecordCamera(*camera, renderers);
    }
    if (!isScreenCleared) NewPass({0, drawable, full, Color::Black(), true});

    // Copy: a pass may add or remove passes while it runs.
    std::vector<Overlay> overlays = s.overlays;
    if (overlays.empty()) return;
    RecordedPass& pass = NewPass({0, drawable, full, std::nullopt, false});
    glm::vec2 screen = RenderSystem::ScreenSize();
    glm::mat4 projection = glm::ortho(0.f, screen.x, 0.f, screen.y, -1.f, 1.f);
    for (Overlay& overlay : overlays) {
        Batch2D& batch = NewBatch(pass);
        batch.Begin(projection, full);
        overlay.pass(batch);
    }
}

void AddTo(Fingerprint& fingerprint, const PassDesc& desc) {
    fingerprint.Add(desc.target);
    fingerprint.Add(desc.size);
    fingerprint.Add(desc.viewport);
    fingerprint.Add(desc.clearColor.has_value());
    if (desc.clearColor) fingerprint.Add(*desc.clearColor);
    fingerprint.Add(desc.isClearDepth);
}

void AddTo(Fingerprint& fingerprint, const MeshDraw& draw) {
    // Field by field: the struct has padding.
    fingerprint.Add(draw.viewProjection);
    fingerprint.Add(draw.isTransparent);
    fingerprint.Add(draw.lightDirection);
    fingerprint.Add(draw.lightColor);
    fingerprint.Add(draw.ambientColor);
    fingerprint.Add(draw.isShadowCaster);
    fingerprint.Add(draw.shadow.map);
    fingerprint.Add(draw.shadow.lightViewProjection);
    fingerprint.Add(draw.shadow.texel);
    fingerprint.Add(draw.shadow.normalOffset);
    fingerprint.Add(draw.shadow.strength);
}

void AddTo(Fingerprint& fingerprint, const MeshItem& item) {
    const Material& material = *item.material;
    fingerprint.Add(item.mesh->Id());
    fingerprint.Add(item.mesh->Version());
    fingerprint.Add(item.model);
    fingerprint.Add(material.color);
    fingerprint.Add(material.tint);
    fingerprint.Add(material.grayscale);
    fingerprint.Add(material.isLit);
    fingerprint.Add(material.isTransparent);
}

uint64_t RecordedFingerprint() {
    State& s = S();
    Fingerprint fingerprint;
    fingerprint.Add(RenderSystem::DrawableSize());
    for (size_t p = 0; p < s.passCount; ++p) {
        const RecordedPass& pass = s.passes[p];
        AddTo(fingerprint, pass.desc);
        AddTo(fingerprint, SharedDraw(pass, false));
        for (const MeshItem& item : pass.meshes) AddTo(fingerprint, item);
        for (size_t b = 0; b < pass.batchCount; ++b) s.batches[pass.firstBatch + b]->AddTo(fingerprint);
    }
    return fingerprint.Value();
}

void SubmitRecorded() {
    State& s = S();
    RenderDevice& device = *s.device;
    for (size_t p = 0; p < s.passCount; ++p) {
        const RecordedPass& pass = s.passes[p];
        device.BeginPass(pass.desc);
        std::span<const MeshItem> meshes = pass.meshes;
        size_t firstTransparent = FirstTransparent(pass);
        if (pass.camera) {
            CameraMeshes& baked = s.cameraMeshes[pass.camera];
            baked.isDrawn = true;
            (pass.isShadowCasters ? baked.casters : baked.opaque)
                .Draw(device, meshes.first(firstTransparent), SharedDraw(pass, false));
        }
        for (size_t b = 0; b < pass.batchCount; ++b) s.batches[pass.firstBatch + b]->End(device);
        if (pass.camera && !pass.isShadowCasters)
            s.cameraMeshes[pass.camera].transparent.Draw(device, meshes.subspan(firstTransparent),
                                                         SharedDraw(pass, true));
    }
    for (auto entry = s.cameraMeshes.begin(); entry != s.cameraMeshes.end();)
        entry = std::exchange(entry->second.isDrawn, false) ? std::next(entry) : s.cameraMeshes.erase(entry);
    device.EndFrame();
}

void DropRecorded() {
    State& s = S();
    for (size_t b = 0; b < s.batchCount; ++b) s.batches[b]->Drop();
}

// Uploads made since the last frame (textures and meshes built in the updates) count here too.
void EndFrameStats(bool isUnchanged) {
    State& s = S();
    RenderDevice& device = *s.device;
    s.stats = {device.DrawCalls(), device.Triangles(), device.Uploads(), device.UploadBytes(), isUnchanged};
    device.ResetCounters();
}

// The Render phase: a frame that would look like the one on screen is neither drawn nor shown
// again (a loading screen between two steps of its spinner, a still popup). Textures or meshes
// uploaded since the last frame count as a change, whatever the draws.
void OnRender() {
    State& s = S();
    if (!s.drawsEveryFrame) return;
    RecordFrame();
    bool isCompared = s.window && !s.device->IsNull();
    std::optional<uint64_t> fingerprint;
    if (isCompared) fingerprint = RecordedFingerprint();
    if (fingerprint && fingerprint == s.shownFrame && s.device->Uploads() == 0) {
        DropRecorded();
        EndFrameStats(true);
        return;
    }
    SubmitRecorded();
    EndFrameStats(false);
    RenderSystem::Present();
    s.shownFrame = fingerprint;
}

}  // namespace

namespace {

void Start(std::unique_ptr<RenderDevice> device, Window* window) {
    State& s = S();
    s.device = std::move(device);
    s.window = window;
    s.isInitialised = true;
    s.shownFrame.reset();
    auto hook = Event<>::Handler::From(&OnRender);
    if (!Runtime::Hooks(FramePhase::Render).Contains(hook)) Runtime::Hooks(FramePhase::Render).Add(hook);
    Log::Info("[Render] {} renderer", s.device->IsNull() ? "null" : "GLES");
}

}  // namespace

bool RenderSystem::Initialise(Window* window) {
    if (S().isInitialised) Shutdown();
    if (window && window->GLContext()) {
        if (auto gles = CreateThreadedGlesDevice(*window)) {
            Start(std::move(gles), window);
            return true;
        }
        Log::Error("[Render] falling back to the null renderer");
        Start(CreateNullDevice(), nullptr);
        return false;
    }
    Start(CreateNullDevice(), nullptr);
    return true;
}

void RenderSystem::InitialiseWithDevice(std::unique_ptr<RenderDevice> device) {
    if (S().isInitialised) Shutdown();
    Start(std::move(device), nullptr);
}

void RenderSystem::Shutdown() {
    State& s = S();
    Runtime::Hooks(FramePhase::Render).Remove(Event<>::Handler::From(&OnRender));
    GlyphAtlas::Instance().Clear();
    s.cameraMeshes.clear();
    s.device = CreateNullDevice();
    s.window = nullptr;
    s.isInitialised = false;
    s.stats = {};
}

bool RenderSystem::IsInitialised() {
    return S().isInitialised;
}
bool RenderSystem::IsNull() {
    return S().device->IsNull();
}
RenderDevice& RenderSystem::Device() {
    return *S().device;
}

glm::ivec2 RenderSystem::ScreenSize() {
    return S().window ? S().window->Size() : S().screenSize;
}

glm::ivec2 RenderSystem::DrawableSize() {
    return S().window ? S().window->DrawableSize() : S().screenSize;
}

void RenderSystem::SetScreenSize(glm::ivec2 size) {
    S().screenSize = glm::max(size, glm::ivec2(1));
}

glm::vec2 RenderSystem::WindowToScreen(glm::vec2 windowPixels) {
    return {windowPixels.x, float(ScreenSize().y) - windowPixels.y};
}

int RenderSystem::AddOverlayPass(int order, OverlayPass pass) {
    State& s = S();
    int id = s.nextOverlayId++;
    auto at = std::upper_bound(s.overlays.begin(), s.overlays.end(), order,
                               [](int o, const Overlay& overlay) { return o < overlay.order; });
    s.overlays.insert(at, {id, order, std::move(pass)});
    return id;
}

void RenderSystem::RemoveOverlayPass(int id) {
    std::erase_if(S().overlays, [id](const Overlay& o) { return o.id == id; });
}

void RenderSystem::RenderFrame() {
    RecordFrame();
    SubmitRecorded();
    EndFrameStats(false);
    // The back buffer no longer holds what the screen shows.
    S().shownFrame.reset();
}

void RenderSystem::Present() {
    State& s = S();
    if (!s.window) return;
    s.device->Present(*s.window);
    ++s.framesShown;
}

int64_t RenderSystem::FramesShown() {
    return S().framesShown;
}

void RenderSystem::RequestRedraw() {
    S().shownFrame.reset();
}

const FrameStats& RenderSystem::LastFrameStats() {
    return S().stats;
}

std::optional<Bitmap> RenderSystem::CaptureScreen() {
    State& s = S();
    if (s.device->IsNull()) return std::nullopt;
    FrameStats kept = s.stats;
    RenderFrame();
    s.stats = kept;
    return s.device->ReadPixels(0, DrawableSize());
}

void RenderSystem::SetDrawsEveryFrame(bool drawsEveryFrame) {
    S().drawsEveryFrame = drawsEveryFrame;
}

bool RenderSystem::SaveScreenshot(const std::string& path) {
    std::optional<Bitmap> pixels = CaptureScreen();
    if (!pixels) {
        Log::Warning("[Render] no screenshot without a GPU: {}", path);
        return false;
    }
    if (!pixels->SavePng(path)) return false;
    Log::Info("[Render] screenshot saved to {}", path);
    return true;
}

}  // namespace mm
