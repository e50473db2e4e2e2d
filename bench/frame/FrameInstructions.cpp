// Instructions per merge frame (full board and track, null renderer): the same boot as
// bench_frame, then `frames` frames stepped inside MeasuredFrames, the one function callgrind
// collects in. The bench script runs it as
//
//     valgrind --tool=callgrind --collect-atstart=no --toggle-collect='*MeasuredFrames*' \
//         frame_instructions 200
//
// and divides the collected instructions by the frames: a figure the machine's load cannot move.

#include "bench/frame/FullBoardRecord.h"
#include "bench/frame/MergeSceneBoot.h"
#include "engine/core/Log.h"

#include <cstdio>
#include <cstdlib>

namespace mm {

__attribute__((noinline)) void MeasuredFrames(GameHarness& game, int frames) {
    game.StepFrames(frames);
}

}  // namespace mm

int main(int argc, char** argv) {
    int frames = argc > 1 ? std::atoi(argv[1]) : 200;
    mm::HarnessOptions options;
    options.isVideoNone = true;
    options.drawsEveryFrame = true;
    mm::GameHarness game(options);
    mm::Log::SetConsoleEnabled(false);
    std::string error;
    if (!mm::FullBoardRecord::Write(game.DataDir()) || mm::MergeSceneBoot::BootAndStep(game, error) < 0) {
        std::fprintf(stderr, "frame_instructions: %s\n", error.empty() ? "cannot write the saved game" : error.c_str());
        return 1;
    }
    game.StepSeconds(1);  // past the first frames' one-off work, as bench_frame
    mm::MeasuredFrames(game, frames);
    std::printf("frames %d\n", frames);
    return 0;
}
