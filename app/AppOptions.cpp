/*
 * Turns the command line into an AppOptions that the rest of the program can use without checking
 * it again. CLI11 writes most flags straight into the struct and runs the validators during the
 * parse. Values that need converting or imply other settings go into locals first and are resolved
 * after the parse succeeds. A refused flag therefore never yields a half-filled struct: the caller
 * gets nullopt, a message and an exit code. ParseCommandLineOrPrint adds only the printing.
 */
#include "app/AppOptions.h"

#include "app/Script.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace mm {

namespace {
// Whole-number flags take any int; the range only keeps CLI11's refusal short and readable.
constexpr int kMaxArgument = std::numeric_limits<int>::max();
// A window smaller than this cannot show the HUD; larger than this no GL driver makes.
constexpr int kMinWindowSide = 160, kMaxWindowSide = 8192;

// "WIDTHxHEIGHT" with both sides in range; false for anything else.
bool ParseWindowSize(const std::string& text, int& width, int& height) {
    // Here "720x1280" stops the first read at 'x' and the second at the end of the text. "720x"
    // fails the second read, and "720x1280px" fails because characters remain. The sides may
    // already be overwritten when the result is false.
    const char* end = text.data() + text.size();
    auto [afterWidth, widthError] = std::from_chars(text.data(), end, width);
    // The end test must come before the dereference: for "720" the read stops at the end, where
    // there is no character to compare.
    if (widthError != std::errc() || afterWidth == end || *afterWidth != 'x') return false;
    auto [afterHeight, heightError] = std::from_chars(afterWidth + 1, end, height);
    if (heightError != std::errc() || afterHeight != end) return false;
    // Both limits are included, so 160x8192 passes and 159x1280 does not.
    auto inRange = [](int side) { return side >= kMinWindowSide && side <= kMaxWindowSide; };
    return inRange(width) && inRange(height);
}
}  // namespace

// `exitCode` is written only when the result is nullopt; on success it keeps whatever the caller
// had in it.
std::optional<AppOptions> ParseCommandLine(int argc, char** argv, std::string& message, int& exitCode) {
    AppOptions options;
    CLI::App cli{"Merge Motors: merge cars, race them round the track, park them."};
    std::string video;
    uint32_t seed = 0;
    cli.add_flag("--headless", options.isHeadless, "Run without a window (offscreen rendering)");
    cli.add_option("--video", video, "Video driver: 'none' runs without any rendering")
        ->check(CLI::IsMember({"none", "offscreen", "window"}));
    // The range starts at 1, so the default of -1 can only mean that the flag was not given.
    cli.add_option("--frames", options.frames, "Stop after N frames")->check(CLI::Range(1, kMaxArgument));
    // The option handle is kept because the value alone cannot tell an explicit --seed 0 from no
    // seed at all.
    auto* seedOption = cli.add_option("--seed", seed, "Seed for the random generator");
    // A CLI11 check returns the reason for refusal, and an empty string means the value is
    // accepted.
    cli.add_option("--data-dir", options.dataDir, "Folder for the player's saved data")
        ->check([](const std::string& folder) { return folder.empty() ? "the folder name is empty" : ""; });
    cli.add_option("--assets-dir", options.assetsDir, "Folder holding the game's assets");
    // Zero lies outside the range, which leaves it free to mean "not given" in the defaulting step
    // after the parse.
    cli.add_option("--fixed-dt", options.fixedDt, "Seconds per frame (default: real time; headless: 1/60)")
        ->check(CLI::Range(0.0001f, 1.0f))
        ->check([](const std::string& text) {
            // NaN passes every comparison of a range.
            return std::isfinite(std::strtod(text.c_str(), nullptr)) ? "" : "a frame time must be a number";
        });
    cli.add_option("--script", options.scriptPath, "Play a script of pointer actions (see README)")
        ->check(CLI::ExistingFile);
    cli.add_option("--screenshot", options.screenshotPath, "Write the last frame to this PNG");
    // Beyond a century the clock would leave the dates the game writes (and the clock's own range).
    cli.add_option("--clock-offset", options.clockOffsetSeconds, "Shift the UTC clock by this many seconds")
        ->check(CLI::Range(-static_cast<int64_t>(ScriptLimits::kMaxClockSeconds),
                           static_cast<int64_t>(ScriptLimits::kMaxClockSeconds)));
    std::string windowSize;
    // The check parses the text only to judge it; the sides are stored after the parse, when the
    // text is known to be good.
    cli.add_option("--window-size", windowSize, "Window size in pixels, WIDTHxHEIGHT (default 720x1280)")
        ->check([](const std::string& text) {
            int width = 0, height = 0;
            return ParseWindowSize(text, width, height)
                       ? std::string()
                       : fmt::format("a window size is WIDTHxHEIGHT, each side {} to {} pixels",
                                     kMinWindowSide, kMaxWindowSide);
        });
    cli.add_option("--safe-area-top", options.safeAreaTop, "Simulated notch height in pixels")
        ->check(CLI::Range(0, kMaxArgument));
    cli.add_option("--safe-area-bottom", options.safeAreaBottom, "Simulated bottom inset in pixels")
        ->check(CLI::Range(0, kMaxArgument));
    cli.add_option("--start-scene", options.startScene,
                   "Scene the build opens first (the game still starts in Scene-Init)");
    cli.add_flag("--demo", options.isDemo, "Show the engine's demo scene instead of the game");
    cli.add_flag("--multisample", options.isMultisampled,
                 "Antialias mesh edges even on a software renderer (slower headless)");
    cli.add_flag("--stats", options.isStats, "Log draw calls, triangles and uploads per frame once a second");
    std::string ads = "house";
    cli.add_option("--ads", ads, "Advertisements: 'house' shows the game's own cards, 'none' never fills")
        ->check(CLI::IsMember({"house", "none"}));
    // CLI11 also reports --help by throwing, so both cases land in this handler. exit() writes
    // help to the first stream and returns 0, and writes an error to the second and returns a
    // non-zero code.
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        std::ostringstream out, err;
        exitCode = cli.exit(error, out, err);
        message = out.str() + err.str();
        return std::nullopt;
    }
    if (*seedOption) options.seed = seed;
    // The result needs no test because the check above has already accepted this text. Without the
    // flag the struct's 720x1280 stands.
    if (!windowSize.empty()) ParseWindowSize(windowSize, options.windowWidth, options.windowHeight);
    // The optional is dereferenced untested, so ParseChoice has to know every word the membership
    // check admits, as well as the default.
    options.adNetwork = *AdServices::ParseChoice(ads);
    // No rendering implies headless. The word "window" has no branch here, so it leaves --headless
    // as it was given.
    if (video == "none") options.isVideoNone = options.isHeadless = true;
    if (video == "offscreen") options.isHeadless = true;
    // This must follow the two video lines, because they can switch headless on. Moved above them,
    // --video none would keep a frame time of 0 and run in real time.
    if (options.isHeadless && options.fixedDt == 0) options.fixedDt = 1.0f / 60;
    return options;
}

std::optional<AppOptions> ParseCommandLineOrPrint(int argc, char** argv, int& exitCode) {
    std::string message;
    std::optional<AppOptions> options = ParseCommandLine(argc, argv, message, exitCode);
    if (!options) std::fputs(message.c_str(), exitCode == 0 ? stdout : stderr);
    return options;
}

}  // namespace mm
