// Frame submission costs: the 500-sprite frame and a text-heavy frame, on the null device (CPU
// side only) and on GLES offscreen (Mesa's software rasteriser, so GPU times are not a phone's).

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLayout.h"

#include <benchmark/benchmark.h>

using namespace mm;

namespace {

// Arg 0: null device; 1: GLES on an offscreen window (skipped when there is none).
bool UseDevice(benchmark::State& state) {
    // Built on the first call, whatever its argument, and shared by the later benchmarks until the
    // process exits. The result may be null, which matters only to the GLES runs.
    static std::unique_ptr<Window> window = [] {
        WindowOptions options;
        options.size = {360, 640};
        options.mode = VideoMode::Offscreen;
        options.isVsync = false;
        return Window::Create(options);
    }();
    Application::SetAssetsPath(MM_ASSET_DIR);
    bool isGles = state.range(0) == 1;
    if (isGles && !window) {
        // SkipWithError does not leave the function, so callers must return on false, before their
        // timing loop and without calling Finish.
        state.SkipWithError("no OpenGL ES context");
        return false;
    }
    RenderSystem::SetScreenSize({360, 640});
    // A null window selects the null device.
    RenderSystem::Initialise(isGles ? window.get() : nullptr);
    return true;
}

// Pairs with each UseDevice that returned true, so the next benchmark can initialise afresh. The
// counters hold the last frame's figures, not a mean, and are read before the render system goes
// down.
void Finish(benchmark::State& state) {
    state.counters["draw_calls"] = RenderSystem::LastFrameStats().drawCalls;
    state.counters["triangles"] = RenderSystem::LastFrameStats().triangles;
    Runtime::Shutdown();
    RenderSystem::Shutdown();
}

void BM_SpriteFrame500(benchmark::State& state) {
    if (!UseDevice(state)) return;
    GameObject* eye = GameObject::Create("camera");
    eye->GetTransform()->SetPosition({0, 0, -10});
    eye->AddComponent<Camera>()->orthographic = true;
    auto atlas = Texture::Create(128, 128, nullptr);
    // A grid of 25 columns by 20 rows, 0.4 apart: the last sprite, i = 499, lands at x = 4.6, y =
    // 3.6.
    for (int i = 0; i < 500; ++i) {
        GameObject* object = GameObject::Create("sprite");
        object->GetTransform()->SetPosition({(i % 25) * 0.4f - 5, (i / 25) * 0.4f - 4, 0});
        auto* sprite = object->AddComponent<SpriteRenderer>();
        // Cycles through four 32-pixel cells of one shared texture, while the sorting order cycles
        // through three values, so the pairing repeats every 12 sprites.
        sprite->sprite = Sprite::FromAtlas(atlas, {float(i % 4) * 32, 0, 32, 32});
        sprite->sortingOrder = i % 3;
    }
    for (auto _ : state) RenderSystem::RenderFrame();
    Finish(state);
}
BENCHMARK(BM_SpriteFrame500)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_TextFrame(benchmark::State& state) {
    if (!UseDevice(state)) return;
    const char* texts[] = {"Coins 12.5K  Level 17", "Привет, гараж! Скорость x2", "合并汽车，赚取金币",
                           "車を合体してコインを稼ごう", "Offline earnings: 3h 25m"};
    // The callback captures the local texts by reference, so the pass must be removed before this
    // function returns.
    int pass = RenderSystem::AddOverlayPass(0, [&](Batch2D& batch) {
        TextStyle style;
        style.pixelSize = 22;
        style.isWrapping = true;
        for (int i = 0; i < 40; ++i) {
            // Outlines 14 of the 40 strings, so both styles alternate within a frame.
            style.outlineWidth = i % 3 == 0 ? 2 : 0;
            // Boxes are 30 high but only 15 apart, running from y = 620 down to 35, so neighbours
            // overlap by half.
            batch.DrawText(texts[i % 5], {10, 620.f - i * 15, 340, 30}, style);
        }
    });
    for (auto _ : state) RenderSystem::RenderFrame();
    RenderSystem::RemoveOverlayPass(pass);
    Finish(state);
}
BENCHMARK(BM_TextFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Times layout alone: no device is set up and no frame is drawn.
void BM_TextLayoutWrapped(benchmark::State& state) {
    TextStyle style;
    style.pixelSize = 24;
    style.isWrapping = true;
    const char* text =
        "Merge two cars of the same level to get a faster one. 合并两辆同级汽车，得到更快的一辆。";
    // DoNotOptimize keeps the compiler from dropping a result nobody reads.
    for (auto _ : state) benchmark::DoNotOptimize(TextLayout::Build(text, style, 300));
}
BENCHMARK(BM_TextLayoutWrapped);

}  // namespace
