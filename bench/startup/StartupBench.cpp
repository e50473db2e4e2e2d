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
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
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
constexpr const char* kHoldBeginMark = "[Loading Manager] Loading \"Scene-Dev\"";
constexpr const char* kHoldEndMark = "[Loading Manager] \"Scene-Dev\" ready after";
constexpr const char* kMergeSceneMark = "[Scene Manager] Loaded scene \"Scene-Dev\"";
// The script pauses the game right after the first interactive frame; the pause logs this.
constexpr const char* kInteractiveMark = "[Application] Paused";
// The hold the loading screen must keep, from the start of the load.
constexpr double kRequiredHoldSeconds = 1.0;

struct Figures {
    std::vector<double> values;

    void Add(double value) {
        if (!std::isnan(value)) values.push_back(value);
    }
    bool IsEmpty() const { return values.empty(); }
    double Median() const {
        if (values.empty()) return NAN;
        std::vector<double> sorted = values;
        std::sort(sorted.begin(), sorted.end());
        size_t n = sorted.size();
        return n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
    }
    double Min() const { return values.empty() ? NAN : *std::min_element(values.begin(), values.end()); }
    double Max() const { return values.empty() ? NAN : *std::max_element(values.begin(), values.end()); }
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

struct Mark {
    const char* text;
    bool isOptional = false;  // an older build may not print it
};

// Seconds from the start and CPU seconds of the child at each mark (NaN for an optional mark
// never printed), and what it printed.
struct Timing {
    std::vector<double> seconds, cpuSeconds;
    std::string output;
};

// Runs `arguments` and times each of `marks`; throws with the output on failure.
Timing TimeRun(const std::vector<std::string>& arguments, const std::vector<Mark>& marks) {
    std::vector<std::string> texts;
    for (const Mark& mark : marks) texts.push_back(mark.text);
    ChildRun run = RunChild(arguments, texts, kTimeLimitSeconds);
    Timing timing;
    for (size_t i = 0; i < marks.size(); ++i) {
        if ((!run.markSeconds[i] && !marks[i].isOptional) || run.exitCode != 0)
            throw std::runtime_error(fmt::format("{} (exit code {}) never printed \"{}\":\n{}", arguments[0],
                                                 run.exitCode, marks[i].text, run.output));
        timing.seconds.push_back(run.markSeconds[i].value_or(NAN));
        timing.cpuSeconds.push_back(run.markCpuSeconds[i].value_or(NAN));
    }
    timing.output = std::move(run.output);
    return timing;
}

// The number after `key` on the line holding `mark` ("ready after 1.00 s: 60 frames, 9 drawn").
double NumberBefore(const std::string& output, const char* mark, const char* key) {
    size_t line = output.find(mark);
    if (line == std::string::npos) return NAN;
    size_t end = output.find('\n', line);
    std::string text = output.substr(line, end == std::string::npos ? std::string::npos : end - line);
    size_t at = text.find(key);
    if (at == std::string::npos) return NAN;
    size_t start = text.rfind(' ', at - 1);
    return std::atof(text.c_str() + (start == std::string::npos ? 0 : start + 1));
}

// One program, timed over the runs: figures by name, in milliseconds or counts.
struct Subject {
    explicit Subject(std::function<std::map<std::string, double>()> run) : runOnce(std::move(run)) {}

    std::function<std::map<std::string, double>()> runOnce;
    std::map<std::string, Figures> figures;
};

// Rounds of one run of every subject, so a change in the machine's load hits them alike; the
// first round is not timed (disk caches, Mesa's shader cache).
void Measure(int runs, std::vector<Subject*> subjects) {
    for (int round = 0; round <= runs; ++round)
        for (Subject* subject : subjects) {
            std::map<std::string, double> values = subject->runOnce();
            if (round == 0) continue;
            for (const auto& [name, value] : values) subject->figures[name].Add(value);
        }
}

std::map<std::string, double> RunBareWindow(const std::string& bareWindow) {
    Timing timing = TimeRun({bareWindow}, {{kBareWindowMark}});
    return {{"window", timing.seconds[0] * 1e3}};
}

std::map<std::string, double> RunGame(const std::string& game, int frames, bool isVideoNone) {
    TempDir data;
    if (data.Path().empty()) throw std::runtime_error("cannot make a temporary folder");
    fs::path script = fs::path(data.Path()) / "startup.script";
    std::ofstream(script) << fmt::format("frames {}\npause\nquit\n", frames);
    std::vector<std::string> arguments{game,         "--headless",          "--seed",   "1",
                                       "--data-dir", data.Path() + "/data", "--script", script.string()};
    if (isVideoNone) arguments.push_back("--video=none");
    Timing t = TimeRun(arguments, {{isVideoNone ? kRendererNoneMark : kRendererMark},
                                   {kInitSceneMark},
                                   {kHoldBeginMark, true},
                                   {kHoldEndMark, true},
                                   {kMergeSceneMark},
                                   {kInteractiveMark}});
    auto ms = [&](size_t mark) { return t.seconds[mark] * 1e3; };
    auto cpuMs = [&](size_t mark) { return t.cpuSeconds[mark] * 1e3; };
    double holdFrames = NumberBefore(t.output, kHoldEndMark, " frames");
    double holdDrawn = NumberBefore(t.output, kHoldEndMark, " drawn");
    if (std::isnan(holdDrawn)) holdDrawn = holdFrames;  // an older build draws every frame
    // The fade-in draws every frame (each a new opacity), from the first frame to the load.
    double loadFrame = NAN;
    if (size_t at = t.output.find(kHoldBeginMark); at != std::string::npos) {
        size_t frame = t.output.find("at frame ", at);
        if (frame != std::string::npos) loadFrame = std::atof(t.output.c_str() + frame + 9);
    }
    return {
        {"renderer", ms(0)},
        {"init", ms(1)},
        {"hold begins", ms(2)},
        {"hold ends", ms(3)},
        {"merge", ms(4)},
        {"interactive", ms(5)},
        {"hold wall", ms(3) - ms(2)},
        {"interactive less hold", ms(5) - (ms(3) - ms(2))},
        {"interactive less 1 s", ms(5) - kRequiredHoldSeconds * 1e3},
        {"cpu interactive", cpuMs(5)},
        {"cpu hold", cpuMs(3) - cpuMs(2)},
        {"cpu fade frame", (cpuMs(2) - cpuMs(1)) / loadFrame},
        {"hold frames", holdFrames},
        {"hold drawn", holdDrawn},
    };
}

void PrintRow(const std::string& what, const Figures& figures) {
    if (figures.IsEmpty()) {
        fmt::print("{:<60} {:>8} {:>8} {:>8}\n", what, "-", "-", "-");
        return;
    }
    fmt::print("{:<60} {:>8.1f} {:>8.1f} {:>8.1f}\n", what, figures.Median(), figures.Min(), figures.Max());
}

void PrintRatio(const char* what, double ms, double bareMs) {
    double ratio = ms / bareMs;
    fmt::print("{}: {:.2f}x the bare window (budget {:.1f}x: {})\n", what, ratio, kBudgetRatio,
               ratio <= kBudgetRatio ? "within" : "over");
}

int Run(int runs, const std::string& game, const std::string& bareWindow) {
    std::string error;
    int frames = FramesToInteractive(error);
    if (frames < 0) {
        fmt::print(stderr, "bench_startup: {}\n", error);
        return 1;
    }
    Subject bare{[&] { return RunBareWindow(bareWindow); }};
    Subject gles{[&] { return RunGame(game, frames, false); }};
    Subject none{[&] { return RunGame(game, frames, true); }};
    Measure(runs, {&bare, &gles, &none});

    auto& g = gles.figures;
    fmt::print(
        "Start-up from process start, {} runs each (ms)                     median      min      max\n",
        runs);
    PrintRow("bare SDL2 window + GLES 3.0 context, first frame swapped", bare.figures["window"]);
    PrintRow("game --headless: window and renderer up", g["renderer"]);
    PrintRow("game --headless: \"Scene-Init\" loaded", g["init"]);
    PrintRow("game --headless: load begins (hold from here)", g["hold begins"]);
    PrintRow("game --headless: load ready (hold over)", g["hold ends"]);
    PrintRow("game --headless: \"Scene-Dev\" loaded", g["merge"]);
    PrintRow(fmt::format("game --headless: first interactive frame (frame {})", frames), g["interactive"]);
    PrintRow("game --video=none: renderer up", none.figures["renderer"]);
    PrintRow("game --video=none: first interactive frame", none.figures["interactive"]);
    fmt::print("Loading hold, game --headless\n");
    PrintRow("  frames held (one second of frame time)", g["hold frames"]);
    PrintRow("  frames drawn", g["hold drawn"]);
    PrintRow("  wall time (ms)", g["hold wall"]);
    PrintRow("  CPU, all threads (ms)", g["cpu hold"]);
    PrintRow("  CPU of one drawn loading-screen frame (the fade-in's mean, ms)", g["cpu fade frame"]);
    PrintRow("CPU to the first interactive frame, all threads (ms)", g["cpu interactive"]);
    double holdCpu = g["cpu hold"].Median(), frameCpu = g["cpu fade frame"].Median();
    if (!std::isnan(holdCpu) && frameCpu > 0)
        fmt::print("the hold's CPU is {:.1f} drawn frames' worth for {:.0f} drawn (changed) frames\n",
                   holdCpu / frameCpu, g["hold drawn"].Median());

    double bareMs = bare.figures["window"].Median();
    // Headless frames are 1/60 s of game time run back to back, so the hold lasts as long as its
    // frames take; on a device it lasts its second whatever they cost. What the player waits for
    // beyond it is the rest.
    if (!g["interactive less hold"].IsEmpty())
        PrintRatio("first interactive frame less the hold's own wall time",
                   g["interactive less hold"].Median(), bareMs);
    PrintRatio("first interactive frame less one second", g["interactive less 1 s"].Median(), bareMs);
    fmt::print("first interactive frame: {:.2f}x the bare window\n", g["interactive"].Median() / bareMs);
    // A window shows each frame for 1/60 s at least, so the loading screen's fades and its
    // one-second hold last their full length there.
    double windowMs = g["init"].Median() + frames * 1000.0 / 60;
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
