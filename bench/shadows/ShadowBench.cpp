// The largest shipped parking level (most cells, then most cars and obstacles), the game booted
// in-process and the level started, every frame drawn, with and without the shadow pass: time
// per frame, the main thread's CPU time per frame, draw calls and triangles per frame. On
// offscreen GLES the time holds the render thread and Mesa's software rasteriser (the device
// finishes every frame), so it shows what the pass costs in fill and lookups against the rest of the frame,
// not a phone's figure; on the null renderer only the CPU side of fitting the map and submitting the casters
// remains.

#include "bench/frame/ParkingLevelBoot.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "tests/harness/BoardPlay.h"
#include "tests/scenario/parking/ParkingPlay.h"

#include <benchmark/benchmark.h>

namespace mm {
namespace {

void BM_LargestParkingLevel(benchmark::State& state, bool isVideoNone, bool hasShadows) {
    HarnessOptions options;
    options.isVideoNone = isVideoNone;
    options.drawsEveryFrame = true;
    GameHarness game(options);
    Log::SetConsoleEnabled(false);  // the game's log would bury the table
    int level = -1;
    bool isReady = BootReturningPlayer(game) && (level = ParkingLevelBoot::LargestLevel()) >= 0 &&
                   OpenParkingAt(game, level) && StartLevel(game);
    if (!isReady) {
        Log::SetConsoleEnabled(true);
        state.SkipWithError(("the largest parking level did not start: " + game.Error()).c_str());
        return;
    }
    Camera::Main()->shadows.isEnabled = hasShadows;
    game.StepSeconds(1);  // past the bounce-in and the first frames' one-off work

    int64_t drawCalls = 0, triangles = 0;
    for (auto _ : state) {
        RenderSystem::RequestRedraw();  // drawn as while a car drives, not skipped as unchanged
        game.StepFrames(1);
        if (!isVideoNone) RenderSystem::Device().Finish();  // the rasteriser's work belongs to the frame
        const FrameStats& stats = RenderSystem::LastFrameStats();
        drawCalls += stats.drawCalls;
        triangles += stats.triangles;
    }
    auto perFrame = [](double total) {
        return benchmark::Counter(total, benchmark::Counter::kAvgIterations);
    };
    state.counters["draw_calls"] = perFrame(static_cast<double>(drawCalls));
    state.counters["triangles"] = perFrame(static_cast<double>(triangles));
    state.counters["level"] = level + 1;
    Log::SetConsoleEnabled(true);
}
// Fixed counts: each run boots the game. Real time, as most of a GLES frame runs on the
// rasteriser's threads; the CPU column is the main thread's.
BENCHMARK_CAPTURE(BM_LargestParkingLevel, video_none, true, false)
    ->Iterations(2000)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LargestParkingLevel, video_none_shadows, true, true)
    ->Iterations(2000)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LargestParkingLevel, gles, false, false)
    ->Iterations(300)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LargestParkingLevel, gles_shadows, false, true)
    ->Iterations(300)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace mm
