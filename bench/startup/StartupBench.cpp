// Start-up time: process start to the first interactive frame of the merge scene, against the
// start-up of a bare SDL2 window with a GLES context on the same machine (tools/bare_window).
// Each run is a fresh process on a fresh data folder; the table shows medians over the runs.
//
//     bench_startup [--runs 5] [--game PATH] [--bare-window PATH]

#include "bench/frame/MergeSceneBoot.h"
#include "bench/startup/ChildProcess.h"
#include "engine/core/Log.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>

namespace mm {
namespace {

namespace fs = std::filesystem;

constexpr double kBudgetRatio = 1.5;
constexpr double kTimeLimitSeconds = 120;
constexpr const char* kBareWindowMark = "[Bare Window] First frame swapped";
constexpr const char* kRendererMark = "[Render] GLES renderer";
constexpr const char* kRendererNoneMark = "[Render] null renderer";
constexpr const char* kInitSceneMark = "[Scene Manager] Loaded scene \"Scene-Init\"";
constexpr const char* kMergeSceneMark = "[Scene Manager] Loaded scene \"Scene-Dev\"";
// The script pauses the game right after the first interactive frame; the pause logs this.
constexpr const char* kInteractiveMark = "[Application] Paused";

struct Figures {
    std::vector<double> seconds;

    double Median() const {
        std::vector<double> sorted = seconds;
        std::sort(sorted.begin(), sorted.end());
        size_t n = sorted.size();
        return n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
    }
    double Min() const { return *std::min_element(seconds.begin(), seconds.end()); }
    double Max() const { return *std::max_element(seconds.begin(), seconds.end()); }
};

// A temporary folder, removed with everything in it.
class TempDir {
public:
    TempDir() {
        std::string pattern = (fs::temp_directory_path() / "mm-startup-XXXXXX").string();
        if (mkdtemp(pattern.data())) _Path = pattern;
    }
    ~TempDir() {
        std::error_code ec;
        if (!_Path.empty()) fs::remove_all(_Path, ec);
    }
    const std::string& Path() const { return _Path; }

private:
    std::string _Path;
};

// Frames from boot to the first interactive merge frame; the loading screen counts in frame time,
// so this is the same number in every headless run.
int FramesToInteractive(std::string& error) {
    HarnessOptions options;
    options.isVideoNone = true;
    options.drawsEveryFrame = true;
    GameHarness game(options);
    Log::SetConsoleEnabled(false);
    int frames = MergeSceneBoot::BootAndStep(game, error);
    Log::SetConsoleEnabled(true);
    return frames;
}

// Runs `arguments` and returns the seconds to each of `marks`; throws with the output on failure.
std::vector<double> TimeRun(const std::vector<std::string>& arguments,
                            const std::vector<std::string>& marks) {
    ChildRun run = RunChild(arguments, marks, kTimeLimitSeconds);
    std::vector<double> seconds;
    for (size_t i = 0; i < marks.size(); ++i) {
        if (!run.markSeconds[i] || run.exitCode != 0)
            throw std::runtime_error(fmt::format("{} (exit code {}) never printed \"{}\":\n{}", arguments[0],
                                                 run.exitCode, marks[i], run.output));
        seconds.push_back(*run.markSeconds[i]);
    }
    return seconds;
}

// One program, timed to each of its marks over the runs.
struct Subject {
    explicit Subject(std::function<std::vector<double>()> run) : runOnce(std::move(run)) {}

    std::function<std::vector<double>()> runOnce;
    std::vector<Figures> figures;  // per mark
};

// Rounds of one run of every subject, so a change in the machine's load hits them alike; the
// first round is not timed (disk caches, Mesa's shader cache).
void Measure(int runs, std::vector<Subject*> subjects) {
    for (int round = 0; round <= runs; ++round)
        for (Subject* subject : subjects) {
            std::vector<double> seconds = subject->runOnce();
            if (round == 0) continue;
            subject->figures.resize(seconds.size());
            for (size_t m = 0; m < seconds.size(); ++m) subject->figures[m].seconds.push_back(seconds[m]);
        }
}

std::vector<double> RunGame(const std::string& game, int frames, bool isVideoNone) {
    TempDir data;
    if (data.Path().empty()) throw std::runtime_error("cannot make a temporary folder");
    fs::path script = fs::path(data.Path()) / "startup.script";
    std::ofstream(script) << fmt::format("frames {}\npause\nquit\n", frames);
    std::vector<std::string> arguments{game,         "--headless",          "--seed",   "1",
                                       "--data-dir", data.Path() + "/data", "--script", script.string()};
    if (isVideoNone) arguments.push_back("--video=none");
    return TimeRun(arguments, {isVideoNone ? kRendererNoneMark : kRendererMark, kInitSceneMark,
                               kMergeSceneMark, kInteractiveMark});
}

void PrintRow(const std::string& what, const Figures& figures) {
    fmt::print("{:<56} {:>8.1f} {:>8.1f} {:>8.1f}\n", what, figures.Median() * 1e3, figures.Min() * 1e3,
               figures.Max() * 1e3);
}

int Run(int runs, const std::string& game, const std::string& bareWindow) {
    std::string error;
    int frames = FramesToInteractive(error);
    if (frames < 0) {
        fmt::print(stderr, "bench_startup: {}\n", error);
        return 1;
    }
    Subject bare{[&] { return TimeRun({bareWindow}, {kBareWindowMark}); }};
    Subject gles{[&] { return RunGame(game, frames, false); }};
    Subject none{[&] { return RunGame(game, frames, true); }};
    Measure(runs, {&bare, &gles, &none});

    fmt::print("Start-up from process start, {} runs each (ms)                 median      min      max\n",
               runs);
    PrintRow("bare SDL2 window + GLES 3.0 context, first frame swapped", bare.figures[0]);
    PrintRow("game --headless: window and renderer up", gles.figures[0]);
    PrintRow("game --headless: \"Scene-Init\" loaded", gles.figures[1]);
    PrintRow("game --headless: \"Scene-Dev\" loaded", gles.figures[2]);
    PrintRow(fmt::format("game --headless: first interactive frame (frame {})", frames), gles.figures[3]);
    PrintRow("game --video=none: renderer up", none.figures[0]);
    PrintRow("game --video=none: first interactive frame", none.figures[3]);
    double bareMs = bare.figures[0].Median() * 1e3;
    double ratio = gles.figures[3].Median() * 1e3 / bareMs;
    fmt::print("first interactive frame / bare window: {:.2f}x (budget {:.1f}x: {})\n", ratio, kBudgetRatio,
               ratio <= kBudgetRatio ? "within" : "over");
    // Headless frames are 1/60 s of game time run back to back; a window shows each for 1/60 s at
    // least, so the loading screen's fades and its one-second hold last their full length there.
    double windowMs = gles.figures[1].Median() * 1e3 + frames * 1000.0 / 60;
    fmt::print(
        "in a 60 Hz window the {} frames alone take {:.0f} ms: about {:.0f} ms, {:.1f}x the bare window\n",
        frames, frames * 1000.0 / 60, windowMs, windowMs / bareMs);
    return 0;
}

}  // namespace
}  // namespace mm

int main(int argc, char** argv) {
    CLI::App cli{"Start-up time of the game against a bare SDL2 window with a GLES context"};
    int runs = 5;
    std::string game = MM_GAME_PATH;
    std::string bareWindow = MM_BARE_WINDOW_PATH;
    cli.add_option("--runs", runs, "Timed runs of each program")->check(CLI::Range(1, 100));
    cli.add_option("--game", game, "The game executable");
    cli.add_option("--bare-window", bareWindow, "The bare window executable");
    CLI11_PARSE(cli, argc, argv);
    // Headless on any machine: the offscreen video driver (the game forces it; bare_window asks),
    // no sound device.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("ALSOFT_DRIVERS", "null", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    try {
        return mm::Run(runs, game, bareWindow);
    } catch (const std::exception& e) {
        fmt::print(stderr, "bench_startup: {}\n", e.what());
        return 1;
    }
}
