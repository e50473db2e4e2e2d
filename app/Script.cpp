/*
 * Turns script text into a list of commands whose argument counts and ranges have been checked, so
 * the player can use the numbers without testing them. Each line is looked up in a table of
 * shapes, split into words, converted and range-checked; the first problem ends the parse. The
 * result then still holds the commands read before the bad line, so callers must look at `error`
 * before using them.
 */
#include "app/Script.h"

#include "engine/core/CharConv.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

namespace mm {
namespace {

// The limits count numbers only; the text word is separate. That is why "screenshot" has 0 and 0
// although it takes a path.
struct Shape {
    ScriptCommand::Kind kind;
    int minNumbers;
    int maxNumbers;
    bool needsText;
};

const std::map<std::string, Shape>& Shapes() {
    using K = ScriptCommand::Kind;
    // Built on the first call and shared by all later ones.
    static const std::map<std::string, Shape> shapes = {
        {"frames", {K::Frames, 1, 1, false}},   {"wait", {K::Wait, 1, 1, false}},
        {"press", {K::Press, 2, 2, false}},     {"move", {K::Move, 2, 2, false}},
        {"release", {K::Release, 0, 0, false}}, {"tap", {K::Tap, 2, 2, false}},
        {"drag", {K::Drag, 4, 5, false}},       {"screenshot", {K::Screenshot, 0, 0, true}},
        {"clock", {K::Clock, 1, 1, false}},     {"coins", {K::Coins, 1, 2, false}},
        {"box", {K::Box, 1, 1, false}},         {"levelup", {K::LevelUp, 0, 0, false}},
        {"boost", {K::Boost, 1, 1, false}},     {"pause", {K::Pause, 0, 0, false}},
        {"resume", {K::Resume, 0, 0, false}},   {"quit", {K::Quit, 0, 0, false}},
    };
    return shapes;
}

bool ParseNumber(const std::string& word, float& out) {
    const char* end = word.data() + word.size();
    auto [ptr, ec] = FromChars(word.data(), end, out);
    // The whole word has to be consumed, so "30x" is refused. Infinity and NaN are refused too,
    // which matters because NaN would slip through the comparisons in CheckRanges.
    return ec == std::errc() && ptr == end && std::isfinite(out);
}

// The range each number of a command may take; refused outside it before anything runs.
struct Range {
    // Both ends are allowed values.
    double min, max;
    bool isWhole;
};

// `index` is the number's place in the command, since one command can mix kinds of numbers.
Range RangeOf(ScriptCommand::Kind kind, size_t index) {
    using K = ScriptCommand::Kind;
    constexpr Range position{-ScriptLimits::kMaxPixels, ScriptLimits::kMaxPixels, false};
    switch (kind) {
        case K::Frames:
            return {0, ScriptLimits::kMaxFrames, true};
        case K::Wait:
            return {0, ScriptLimits::kMaxSeconds, false};
        case K::Drag:
            // The first four numbers are coordinates; the fifth, at index 4, is the duration.
            return index == 4 ? Range{0, ScriptLimits::kMaxDragSeconds, false} : position;
        case K::Clock:
            return {-ScriptLimits::kMaxClockSeconds, ScriptLimits::kMaxClockSeconds, false};
        case K::Coins:
            // The amount may have a fraction, but the unit must be whole because the player casts
            // it to int.
            return index == 0 ? Range{0, 1e6, false} : Range{0, ScriptLimits::kMaxUnit, true};
        case K::Box:
            return {1, ScriptLimits::kMaxCarLevel, true};
        case K::Boost:
            return {1, ScriptLimits::kMaxBoostSeconds, true};
        // Serves press, move and tap. Commands without numbers never get here, as their count is
        // checked first.
        default:
            return position;
    }
}

// Returns an empty string when every number is acceptable, otherwise the reason for the first that
// is not.
std::string CheckRanges(const ScriptCommand& command, const std::string& verb) {
    for (size_t i = 0; i < command.numbers.size(); ++i) {
        const double value = command.numbers[i];
        const Range range = RangeOf(command.kind, i);
        if (value < range.min || value > range.max)
            return fmt::format("\"{}\" takes {} from {} to {}, not {}", verb,
                               range.isWhole ? "a whole number" : "a number", range.min, range.max, value);
        // "frames 2.5" is within range but differs from its floor of 2, so it is refused here
        // rather than cut short by a later cast.
        if (range.isWhole && value != std::floor(value))
            return fmt::format("\"{}\" takes a whole number, not {}", verb, value);
    }
    return {};
}

}  // namespace

ScriptParseResult ParseScript(const std::string& source) {
    ScriptParseResult result;
    std::istringstream lines(source);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        // Counted before blank and comment lines are skipped, so messages give the line as an
        // editor shows it.
        ++number;
        // Cuts at the first '#' wherever it stands, so a screenshot path cannot contain one.
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::string verb;
        if (!(words >> verb)) continue;
        auto shape = Shapes().find(verb);
        if (shape == Shapes().end()) {
            result.error = fmt::format("line {}: unknown command \"{}\"", number, verb);
            return result;
        }
        ScriptCommand command{shape->second.kind, {}, {}, number};
        std::string word;
        while (words >> word) {
            // Only the first word becomes the text and later words must be numbers. A path with a
            // space therefore fails: in "screenshot my board.png" the second word is not a number.
            if (shape->second.needsText && command.text.empty()) {
                command.text = word;
                continue;
            }
            float value;
            if (!ParseNumber(word, value)) {
                result.error = fmt::format("line {}: \"{}\" is not a number", number, word);
                return result;
            }
            command.numbers.push_back(value);
        }
        int count = static_cast<int>(command.numbers.size());
        // Must come before the next check, which reads numbers[0] and relies on there being one.
        if (count < shape->second.minNumbers || count > shape->second.maxNumbers ||
            (shape->second.needsText && command.text.empty())) {
            result.error = fmt::format("line {}: wrong arguments for \"{}\"", number, verb);
            return result;
        }
        // Zero passes. A negative amount would also fail the range check, but gets a plainer
        // message here.
        if ((verb == "frames" || verb == "wait") && command.numbers[0] < 0) {
            result.error = fmt::format("line {}: \"{}\" needs a positive amount", number, verb);
            return result;
        }
        if (std::string problem = CheckRanges(command, verb); !problem.empty()) {
            result.error = fmt::format("line {}: {}", number, problem);
            return result;
        }
        result.commands.push_back(std::move(command));
    }
    return result;
}

ScriptParseResult LoadScript(const std::string& path) {
    std::ifstream file(path);
    if (!file) return {{}, fmt::format("cannot read script \"{}\"", path)};
    std::stringstream buffer;
    buffer << file.rdbuf();
    ScriptParseResult result = ParseScript(buffer.str());
    if (!result.error.empty()) result.error = path + ": " + result.error;
    return result;
}

}  // namespace mm
