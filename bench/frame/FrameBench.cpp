// One frame of the merge scene with a full board and a full track (a saved game written before
// boot), and one of the largest parking level, the game booted in-process as the scenario tests
// boot it: CPU time per frame, split into the updates, the render phase and everything after the
// updates (render, routines, the preference commit), and draw calls, triangles (as submitted,
// before back faces are culled) and uploaded bytes per frame. The merge frame once on the null
// renderer, both on offscreen GLES (Mesa). There the render phase only records the frame and
// hands it to the render thread, whose CPU time per frame is a figure of its own; the real time
// per frame holds both threads and the software rasteriser's (the device finishes every frame),
// except in the overlapped case, which runs as the game does: the next frame is recorded while
// the last one is drawn.

#include "bench/frame/FullBoardRecord.h"
#include "bench/frame/MergeSceneBoot.h"
#include "bench/frame/ParkingLevelBoot.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>

namespace mm {
namespace {

double ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + now.tv_nsec * 1e-9;
}

// Marks a point of each frame: the end of the updates (after LateUpdate and its hooks), or the
// end of the render phase (drawing, presenting and the offscreen flush).
class PhaseMark {
public:
    explicit PhaseMark(FramePhase phase) : _Phase(phase) {
        Runtime::Hooks(_Phase).Add(Event<>::Handler([this] { _At = ThreadCpuSeconds(); }, this));
    }
    ~PhaseMark() { Runtime::Hooks(_Phase).RemoveTarget(this); }
    double At() const { return _At; }

private:
    FramePhase _Phase;
    double _At = 0;
};

// The parking scene's cameras draw shadows; the second parking case turns them off, for the
// frame's cost without them.
enum class Scene { MergeBoard, Parking, ParkingWithoutShadows };

double WallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void BM_Frame(benchmark::State& state, Scene scene, bool isVideoNone, bool isOverlapped = false) {
    HarnessOptions options;
    options.isVideoNone = isVideoNone;
    options.drawsEveryFrame = true;
    GameHarness game(options);
    Log::SetConsoleEnabled(false);  // the game's log would bury the table
    std::string error;
    int bootFrames = -1;
    if (scene != Scene::MergeBoard)
        bootFrames = ParkingLevelBoot::BootAndStart(game, error) ? 0 : -1;
    else if (!FullBoardRecord::Write(game.DataDir()))
        error = "cannot write the saved game in " + game.DataDir();
    else
        bootFrames = MergeSceneBoot::BootAndStep(game, error);
    if (bootFrames < 0) {
        Log::SetConsoleEnabled(true);
        state.SkipWithError(error.c_str());
        return;
    }
    if (scene == Scene::ParkingWithoutShadows)
        for (Camera* camera : Camera::AllCameras()) camera->shadows.isEnabled = false;
    game.StepSeconds(1);  // past the first frames' one-off work (text atlases, pools, Start)

    // Added last, so they run after every engine hook of their phase.
    PhaseMark updatesEnd(FramePhase::AfterLateUpdate), renderEnd(FramePhase::FrameEnd);
    RenderDevice& device = RenderSystem::Device();
    double updateSeconds = 0, renderSeconds = 0, afterSeconds = 0;
    double renderThreadStart = device.ThreadCpuSeconds(), wallStart = WallSeconds();
    int64_t drawCalls = 0, triangles = 0, uploadBytes = 0;
    for (auto _ : state) {
        RenderSystem::RequestRedraw();  // drawn as while a car drives, not skipped as unchanged
        double start = ThreadCpuSeconds();
        game.StepFrames(1);
        // The rasteriser's work belongs to the frame.
        if (!isVideoNone && !isOverlapped) device.Finish();
        double end = ThreadCpuSeconds();
        updateSeconds += updatesEnd.At() - start;
        renderSeconds += renderEnd.At() - updatesEnd.At();
        afterSeconds += end - updatesEnd.At();
        const FrameStats& stats = RenderSystem::LastFrameStats();
        drawCalls += stats.drawCalls;
        triangles += stats.triangles;
        uploadBytes += stats.uploadBytes;
    }
    device.Finish();
    double renderThreadSeconds = device.ThreadCpuSeconds() - renderThreadStart;
    double wallSeconds = WallSeconds() - wallStart;
    auto perFrame = [&](double total) {
        return benchmark::Counter(total, benchmark::Counter::kAvgIterations);
    };
    state.counters["update_us"] = perFrame(updateSeconds * 1e6);
    // The main thread's part of drawing: the render phase (recording and handing over the frame).
    state.counters["render_us"] = perFrame(renderSeconds * 1e6);
    // The GL submission itself, on the render thread (0 on the null renderer, which has none).
    state.counters["render_thread_us"] = perFrame(renderThreadSeconds * 1e6);
    state.counters["frame_wall_us"] = perFrame(wallSeconds * 1e6);
    state.counters["render_and_end_us"] = perFrame(afterSeconds * 1e6);
    state.counters["draw_calls"] = perFrame(static_cast<double>(drawCalls));
    state.counters["triangles"] = perFrame(static_cast<double>(triangles));
    state.counters["upload_kb"] = perFrame(static_cast<double>(uploadBytes) / 1024);
    state.counters["boot_frames"] = bootFrames;
    state.counters["objects"] = static_cast<double>(World::Objects().size());
    Log::SetConsoleEnabled(true);
}
// Fixed counts: each run boots the game, and an estimating run would boot it a second time. The
// software rasteriser makes a GLES frame take milliseconds, so it gets fewer.
BENCHMARK_CAPTURE(BM_Frame, merge_video_none, Scene::MergeBoard, true)
    ->Iterations(3000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Frame, merge_gles, Scene::MergeBoard, false)
    ->Iterations(1000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Frame, merge_gles_overlapped, Scene::MergeBoard, false, true)
    ->Iterations(1000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Frame, parking_gles, Scene::Parking, false)
    ->Iterations(500)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Frame, parking_gles_without_shadows, Scene::ParkingWithoutShadows, false)
    ->Iterations(500)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace mm
