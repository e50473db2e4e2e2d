#include "engine/render/RenderSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/World.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShadowPass.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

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

struct State {
    std::unique_ptr<RenderDevice> device = CreateNullDevice();
    Window* window = nullptr;
    bool isInitialised = false;
    glm::ivec2 screenSize = Window::kDesignSize;
    std::vector<Overlay> overlays;
    int nextOverlayId = 1;
    Batch2D batch;
    std::vector<MeshItem> meshes;
    ShadowPass shadows;
    FrameStats stats;
    bool drawsEveryFrame = true;
};

// Never destroyed: textures and meshes freed during static destruction still find a device.
State& S() {
    static State* state = new State;
    return *state;
}

void OnRender() {
    if (!S().drawsEveryFrame) return;
    RenderSystem::RenderFrame();
    RenderSystem::Present();
}

glm::ivec4 Viewport(const Rect& normalised, glm::ivec2 target) {
    int x = int(std::lround(normalised.x * target.x)), y = int(std::lround(normalised.y * target.y));
    int x1 = int(std::lround(normalised.XMax() * target.x)),
        y1 = int(std::lround(normalised.YMax() * target.y));
    return {x, y, std::max(0, x1 - x), std::max(0, y1 - y)};
}

struct Lighting {
    glm::vec3 direction;
    Color color;
};

Lighting SceneLighting() {
    Light* light = Light::Main();
    if (!light) return {glm::normalize(Light::kDefaultDirection), Color::White()};
    float k = light->intensity;
    return {light->Direction(), light->color * Color(k, k, k, 1)};
}

enum class MeshKind { Opaque, Transparent, ShadowCaster };

struct MeshPass {
    glm::mat4 viewProjection;
    Lighting lighting;
    MeshKind kind;
    MeshShadow shadow;  // what the lit meshes read their shadows from
};

// Every mesh the camera's passes draw, shadow casters included, goes through here.
void DrawMeshes(RenderDevice& device, const std::vector<MeshItem>& items, const MeshPass& pass) {
    bool isTransparent = pass.kind == MeshKind::Transparent;
    for (const MeshItem& item : items) {
        if (item.material->IsTransparent() != isTransparent) continue;
        MeshDraw draw;
        if (item.mesh->indices.empty()) continue;  // nothing to draw
        draw.mesh = item.mesh->DeviceHandle();
        draw.indexCount = static_cast<uint32_t>(item.mesh->indices.size());
        draw.model = item.model;
        draw.viewProjection = pass.viewProjection;
        draw.color = item.material->color;
        draw.tint = item.material->tint;
        draw.grayscale = item.material->grayscale;
        draw.isLit = item.material->isLit;
        draw.isTransparent = isTransparent;
        draw.lightDirection = pass.lighting.direction;
        draw.lightColor = pass.lighting.color;
        draw.ambientColor = Light::ambientColor;
        draw.isShadowCaster = pass.kind == MeshKind::ShadowCaster;
        draw.shadow = pass.shadow;
        device.DrawMesh(draw);
    }
}

void DrawCamera(Camera& camera, const std::vector<Renderer*>& renderers) {
    State& s = S();
    RenderDevice& device = *s.device;
    PassDesc pass;
    glm::ivec2 targetSize = RenderSystem::DrawableSize();
    if (camera.targetTexture) {
        pass.target = camera.targetTexture->TargetHandle();
        targetSize = {camera.targetTexture->Width(), camera.targetTexture->Height()};
    }
    pass.size = targetSize;
    pass.viewport = Viewport(camera.rect, targetSize);
    if (camera.clearFlags == CameraClearFlags::SolidColor) pass.clearColor = camera.backgroundColor;
    pass.isClearDepth = camera.clearFlags != CameraClearFlags::Nothing;
    glm::mat4 viewProjection = camera.ViewProjectionMatrix();
    const Transform* eye = camera.GetTransform();
    s.meshes.clear();
    s.batch.Begin(viewProjection, pass.viewport, true);
    RenderContext context{camera, eye->Position(), eye->Forward(), s.batch, s.meshes};
    for (Renderer* renderer : renderers) {
        uint32_t layerBit = 1u << (renderer->GetGameObject()->Layer() & 31);
        if (camera.cullingMask & layerBit) renderer->Collect(context);
    }
    // Opaque near to far (cheap on fill), transparent far to near (correct blending).
    std::stable_sort(s.meshes.begin(), s.meshes.end(), [](const MeshItem& a, const MeshItem& b) {
        bool ta = a.material->IsTransparent(), tb = b.material->IsTransparent();
        if (ta != tb) return !ta;
        return ta ? a.distance > b.distance : a.distance < b.distance;
    });
    Lighting lighting = s.meshes.empty() ? Lighting{} : SceneLighting();
    MeshShadow shadow;
    if (s.shadows.Prepare(device, camera, lighting.direction, s.meshes)) {
        device.BeginPass(s.shadows.Pass());
        DrawMeshes(device, s.shadows.Casters(),
                   {s.shadows.LightViewProjection(), lighting, MeshKind::ShadowCaster, {}});
        shadow = s.shadows.Receiving();
    }
    device.BeginPass(pass);
    DrawMeshes(device, s.meshes, {viewProjection, lighting, MeshKind::Opaque, shadow});
    s.batch.End(device);
    DrawMeshes(device, s.meshes, {viewProjection, lighting, MeshKind::Transparent, shadow});
}

}  // namespace

namespace {

void Start(std::unique_ptr<RenderDevice> device, Window* window) {
    State& s = S();
    s.device = std::move(device);
    s.window = window;
    s.isInitialised = true;
    auto hook = Event<>::Handler::From(&OnRender);
    if (!Runtime::Hooks(FramePhase::Render).Contains(hook)) Runtime::Hooks(FramePhase::Render).Add(hook);
    Log::Info("[Render] {} renderer", s.device->IsNull() ? "null" : "GLES");
}

}  // namespace

bool RenderSystem::Initialise(Window* window) {
    if (S().isInitialised) Shutdown();
    if (window && window->GLContext()) {
        window->MakeCurrent();
        if (auto gles = CreateGlesDevice()) {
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
    State& s = S();
    RenderDevice& device = *s.device;
    glm::ivec2 drawable = DrawableSize();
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
        DrawCamera(*camera, renderers);
    }
    if (!isScreenCleared) device.BeginPass({0, drawable, full, Color::Black(), true});

    // Copy: a pass may add or remove passes while it runs.
    std::vector<Overlay> overlays = s.overlays;
    if (!overlays.empty()) {
        device.BeginPass({0, drawable, full, std::nullopt, false});
        glm::vec2 screen = ScreenSize();
        glm::mat4 projection = glm::ortho(0.f, screen.x, 0.f, screen.y, -1.f, 1.f);
        for (Overlay& overlay : overlays) {
            s.batch.Begin(projection, full);
            overlay.pass(s.batch);
            s.batch.End(device);
        }
    }
    // Uploads made since the last frame (textures and meshes built in the updates) count here too.
    s.stats = {device.DrawCalls(), device.Triangles(), device.Uploads(), device.UploadBytes()};
    device.ResetCounters();
}

void RenderSystem::Present() {
    State& s = S();
    if (!s.window) return;
    s.window->SwapBuffers();
    // An offscreen surface's swap shows nothing and so flushes nothing: without this, a software
    // rasteriser queues every frame's commands (and their memory) until something reads back.
    if (s.window->IsOffscreen()) s.device->Flush();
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
