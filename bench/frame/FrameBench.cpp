// One frame of the merge scene with a full board and a full track (a saved game written before
// boot), the game booted in-process as the scenario tests boot it: CPU time per frame, split into
// the updates and everything after them (render submission, routines, the preference commit),
// and draw calls and triangles per frame. Once on the null renderer, once on offscreen GLES
// (Mesa), where the real time also holds the software rasteriser's work (its threads are not in
// the CPU time, which is the main thread's).

#include "bench/frame/FullBoardRecord.h"
#include "bench/frame/MergeSceneBoot.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <ctime>

namespace mm {
namespace {

double ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + now.tv_nsec * 1e-9;
}

// Marks the end of the updates (after LateUpdate and its hooks) in each frame.
class UpdateEndMark {
public:
    UpdateEndMark() {
        Hooks().Add(Event<>::Handler([this] { _At = ThreadCpuSeconds(); }, this));
    }
    ~UpdateEndMark() { Hooks().RemoveTarget(this); }
    double At() const { return _At; }

private:
    static Event<>& Hooks() { return Runtime::Hooks(FramePhase::AfterLateUpdate); }
    double _At = 0;
};

void BM_MergeFrame(benchmark::State& state, bool isVideoNone) {
    HarnessOptions options;
    options.isVideoNone = isVideoNone;
    options.drawsEveryFrame = true;
    GameHarness game(options);
    Log::SetConsoleEnabled(false);  // the game's log would bury the table
    std::string error;
    int bootFrames = -1;
    if (!FullBoardRecord::Write(game.DataDir()))
        error = "cannot write the saved game in " + game.DataDir();
    else
        bootFrames = MergeSceneBoot::BootAndStep(game, error);
    if (bootFrames < 0) {
        Log::SetConsoleEnabled(true);
        state.SkipWithError(error.c_str());
        return;
    }
    game.StepSeconds(1);  // past the first frames' one-off work (text atlases, pools, Start)

    UpdateEndMark mark;  // added last, so it runs after every engine hook of that phase
    double updateSeconds = 0, afterSeconds = 0;
    int64_t drawCalls = 0, triangles = 0;
    for (auto _ : state) {
        double start = ThreadCpuSeconds();
        game.StepFrames(1);
        // The offscreen driver's swap does not wait for the rasteriser: without this, every
        // frame's drawing would pile up and run when the context goes.
        if (!isVideoNone) glFinish();
        double end = ThreadCpuSeconds();
        updateSeconds += mark.At() - start;
        afterSeconds += end - mark.At();
        const FrameStats& stats = RenderSystem::LastFrameStats();
        drawCalls += stats.drawCalls;
        triangles += stats.triangles;
    }
    auto perFrame = [&](double total) {
        return benchmark::Counter(total, benchmark::Counter::kAvgIterations);
    };
    state.counters["update_us"] = perFrame(updateSeconds * 1e6);
    state.counters["render_and_end_us"] = perFrame(afterSeconds * 1e6);
    state.counters["draw_calls"] = perFrame(static_cast<double>(drawCalls));
    state.counters["triangles"] = perFrame(static_cast<double>(triangles));
    state.counters["boot_frames"] = bootFrames;
    state.counters["objects"] = static_cast<double>(World::Objects().size());
    Log::SetConsoleEnabled(true);
}
// Fixed counts: each run boots the game, and an estimating run would boot it a second time. The
// software rasteriser makes a GLES frame take milliseconds, so it gets fewer.
BENCHMARK_CAPTURE(BM_MergeFrame, video_none, true)->Iterations(3000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_MergeFrame, gles, false)->Iterations(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace mm
