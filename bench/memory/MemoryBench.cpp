// Resident memory of the game in long headless runs on offscreen GLES (Mesa's software
// rasteriser), every frame drawn: the full board, and the largest parking level. Memory must
// stay level once the run has warmed up, so the table shows the resident size at the end of the
// warm-up, the most it reaches after it, at the end, and the peak of the whole run.
//
//     bench_memory [--frames 10000] [--warm-up 1000]

#include "bench/frame/FullBoardRecord.h"
#include "bench/frame/MergeSceneBoot.h"
#include "bench/frame/ParkingLevelBoot.h"
#include "engine/core/Log.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace mm {
namespace {

// "VmRSS" (resident now) or "VmHWM" (the peak so far) of this process, in MiB.
double StatusMiB(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field + ":", 0) == 0) return std::atof(line.c_str() + field.size() + 1) / 1024;
    return 0;
}

struct Figures {
    double atWarmUp = 0, mostAfterWarmUp = 0, atEnd = 0, peak = 0;
};

// Boots the full board; for parking, opens the largest level and starts it.
bool Prepare(GameHarness& game, bool isParking, std::string& error) {
    if (isParking) return ParkingLevelBoot::BootAndStart(game, error);
    if (!FullBoardRecord::Write(game.DataDir())) {
        error = "cannot write the saved game";
        return false;
    }
    return MergeSceneBoot::BootAndStep(game, error) >= 0;
}

Figures Run(bool isParking, int frames, int warmUp) {
    HarnessOptions options;
    options.isVideoNone = false;
    options.drawsEveryFrame = true;
    GameHarness game(options);
    Log::SetConsoleEnabled(false);
    std::string error;
    if (!Prepare(game, isParking, error)) throw std::runtime_error(error);
    Figures figures;
    for (int frame = 1; frame <= frames; ++frame) {
        game.StepFrames(1);
        if (frame == warmUp) figures.atWarmUp = StatusMiB("VmRSS");
        if (frame > warmUp) figures.mostAfterWarmUp = std::max(figures.mostAfterWarmUp, StatusMiB("VmRSS"));
    }
    figures.atEnd = StatusMiB("VmRSS");
    figures.peak = StatusMiB("VmHWM");
    return figures;
}

}  // namespace
}  // namespace mm

int main(int argc, char** argv) {
    CLI::App cli{"Resident memory of long headless GLES runs of the board and of a parking level"};
    int frames = 10000, warmUp = 1000;
    std::string only;
    cli.add_option("--frames", frames, "Frames in each run")->check(CLI::Range(2, 1000000));
    cli.add_option("--warm-up", warmUp, "Frames before memory must stay level")->check(CLI::PositiveNumber);
    cli.add_option("--only", only, "Run one of them: board or parking")
        ->check(CLI::IsMember({"board", "parking"}));
    CLI11_PARSE(cli, argc, argv);
    warmUp = std::min(warmUp, frames - 1);
    setenv("ALSOFT_DRIVERS", "null", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // Each run in a process of its own, so the second does not start from the first one's peak.
    if (only.empty()) {
        std::string self = argv[0];
        int failed = 0;
        fmt::print(
            "Resident memory, {} frames on offscreen GLES (MiB)   at frame {}  most after  at end   peak\n",
            frames, warmUp);
        for (const char* run : {"board", "parking"})
            failed |= std::system(
                fmt::format("'{}' --frames {} --warm-up {} --only {}", self, frames, warmUp, run).c_str());
        return failed ? 1 : 0;
    }
    try {
        mm::Figures f = mm::Run(only == "parking", frames, warmUp);
        fmt::print("{:<52} {:>11.1f} {:>11.1f} {:>7.1f} {:>6.1f}\n",
                   only == "parking" ? "largest parking level" : "full board and track", f.atWarmUp,
                   f.mostAfterWarmUp, f.atEnd, f.peak);
        return 0;
    } catch (const std::exception& e) {
        fmt::print(stderr, "bench_memory: {}\n", e.what());
        return 1;
    }
}
