#pragma once
// Script: a plain-text list of player actions for headless runs (--script FILE), one per line:
//
//   # a comment
//   frames 30                 run 30 frames
//   wait 1.5                  run frames for 1.5 seconds of frame time
//   press 360 640             primary pointer down at window pixel (x, y)
//   move 400 700              pointer moves (while held)
//   release                   pointer up where it is
//   tap 360 640               press, one frame, release, one frame
//   drag 100 200 300 400 0.5  press, move in steps over 0.5 s (default 0.3), release
//   screenshot out/board.png  write the next rendered frame to a PNG
//   clock 3600                move the UTC clock forward by 3600 seconds
//   coins 5 2                 developer control: add 5 x 1000^2 coins
//   box 3                     developer control: drop a box holding a level-3 car
//   levelup                   developer control: one player level up
//   boost 120                 developer control: 120 more seconds of the doubled-coins boost
//   pause / resume            the app goes to the background and comes back
//   quit                      stop the game
//
// Parsing fails with the line number and the reason; nothing runs from a bad script.

#include <optional>
#include <string>
#include <vector>

namespace mm {

// The largest amounts a script may ask for: far beyond any test, yet every frame count fits an int
// and every moved clock stays a date the game can write.
struct ScriptLimits {
    static constexpr double kMaxFrames = 10'000'000;
    static constexpr double kMaxSeconds = 86'400;
    static constexpr double kMaxDragSeconds = 60;
    static constexpr double kMaxPixels = 100'000;
    static constexpr double kMaxClockSeconds = 3'155'760'000;  // 100 years
    static constexpr double kMaxUnit = 100;
    static constexpr double kMaxCarLevel = 1000;
    static constexpr double kMaxBoostSeconds = 86'400;
};

struct ScriptCommand {
    enum class Kind {
        Frames,
        Wait,
        Press,
        Move,
        Release,
        Tap,
        Drag,
        Screenshot,
        Clock,
        Coins,
        Box,
        LevelUp,
        Boost,
        Pause,
        Resume,
        Quit
    };
    Kind kind;
    std::vector<float> numbers;
    std::string text;
    int line = 0;
};

struct ScriptParseResult {
    std::vector<ScriptCommand> commands;
    std::string error;  // empty when the script is good
};

ScriptParseResult ParseScript(const std::string& source);
ScriptParseResult LoadScript(const std::string& path);

}  // namespace mm
