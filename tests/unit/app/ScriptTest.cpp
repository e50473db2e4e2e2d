/*
 * Checks two text inputs, play scripts and command-line flags, for both what they accept and how
 * they refuse. Script text goes through ParseScript, and a ScriptPlayer replays the resulting
 * commands through callbacks, one BeforeFrame call per frame. Recorder turns those callbacks into
 * one string per frame, so timing can be compared as a plain list. Refused scripts are matched by
 * their exact error text, refused flags by exit code and by the flag's name in the message.
 */
#include "app/AppOptions.h"
#include "app/ScriptPlayer.h"

#include <gtest/gtest.h>

using namespace mm;

namespace {

TEST(ScriptTest, BadScriptsNameTheLine) {
    struct Case {
        const char* source;
        const char* error;
    } cases[] = {
        {"frames 2\njump 1 2", "line 2: unknown command \"jump\""},
        {"press 10", "line 1: wrong arguments for \"press\""},
        {"tap ten 20", "line 1: \"ten\" is not a number"},
        {"\n\nscreenshot", "line 3: wrong arguments for \"screenshot\""},
        {"wait -1", "line 1: \"wait\" needs a positive amount"},
        {"drag 1 2 3", "line 1: wrong arguments for \"drag\""},
        // Amounts that would exhaust memory, wrap or never end are refused, not played.
        {"frames 2e9", "line 1: \"frames\" takes a whole number from 0 to 10000000, not 2000000000"},
        {"frames 2.5", "line 1: \"frames\" takes a whole number, not 2.5"},
        {"wait 1e7", "line 1: \"wait\" takes a number from 0 to 86400, not 10000000"},
        {"drag 0 0 10 10 1e9", "line 1: \"drag\" takes a number from 0 to 60, not 1000000000"},
        {"clock 1e10", "line 1: \"clock\" takes a number from -3155760000 to 3155760000, not 10000000000"},
        {"tap nan 20", "line 1: \"nan\" is not a number"},
        {"press inf 1", "line 1: \"inf\" is not a number"},
        {"box 0", "line 1: \"box\" takes a whole number from 1 to 1000, not 0"},
        {"levelup 2", "line 1: wrong arguments for \"levelup\""},
        {"boost 0", "line 1: \"boost\" takes a whole number from 1 to 86400, not 0"},
        {"boost 1.5", "line 1: \"boost\" takes a whole number, not 1.5"},
    };
    for (const Case& c : cases) {
        ScriptParseResult r = ParseScript(c.source);
        EXPECT_EQ(r.error, c.error) << c.source;
        EXPECT_TRUE(r.commands.empty() || !r.error.empty());
    }
    // A file that can't be read reports through the same error field, but with the path in place
    // of a line number.
    EXPECT_EQ(LoadScript("/nonexistent/script.txt").error, "cannot read script \"/nonexistent/script.txt\"");
}

// Records, per frame, what the script did before it.
struct Recorder {
    std::vector<std::string> frames;
    // Collects what happens during one BeforeFrame call; several actions in the same frame run
    // together in this string without a separator.
    std::string current;
    ScriptActions Actions() {
        ScriptActions a;
        // The callbacks hold this, so the Recorder must stay in place for as long as the player
        // uses them. Coordinates are cut to whole numbers, and moves record x alone.
        a.pointerDown = [this](glm::vec2 p) {
            current += "down(" + std::to_string(int(p.x)) + "," + std::to_string(int(p.y)) + ")";
        };
        a.pointerMove = [this](glm::vec2 p) { current += "move(" + std::to_string(int(p.x)) + ")"; };
        a.pointerUp = [this] { current += "up"; };
        a.screenshot = [this](const std::string& path) { current += "shot:" + path; };
        a.advanceClock = [this](float s) { current += "clock" + std::to_string(int(s)); };
        a.setPaused = [this](bool p) { current += p ? "pause" : "resume"; };
        a.quit = [this] { current += "quit"; };
        a.levelUp = [this] { current += "levelup"; };
        a.addBoost = [this](int s) { current += "boost" + std::to_string(s); };
        return a;
    }
    void Play(const std::string& source, float frameTime) {
        ScriptParseResult r = ParseScript(source);
        // A failed ASSERT leaves only Play, not the calling test, so frames then stays empty.
        ASSERT_EQ(r.error, "");
        ScriptPlayer player(r.commands, frameTime, Actions());
        while (!player.IsFinished()) {
            player.BeforeFrame();
            // Pushed even when empty, so an entry's index is its frame number and idle frames
            // count towards the timing.
            frames.push_back(current);
            current.clear();
        }
    }
};

TEST(ScriptTest, ActionsLandOnTheRightFrames) {
    Recorder rec;
    rec.Play(
        "# warm up\nframes 2\ntap 10 20\nclock 60\nwait 0.05\ndrag 0 0 30 0 0.03\nscreenshot a.png\nlevelup\n"
        "boost 90\nquit",
        0.01f);
    // The drag lasts 0.03 s, or 3 frames at 0.01 s, so x moves 30 / 3 = 10 a frame. Press and
    // release take frames of their own around the moves, as they do for the tap.
    std::vector<std::string> expected = {
        "",           "",        "down(10,20)", "up",       "clock60",  "",         "",
        "",           "",        "down(0,0)",   "move(10)", "move(20)", "move(30)", "up",
        "shot:a.png", "levelup", "boost90",     "quit"};
    // wait 0.05 at 0.01 s per frame is 5 frames; the clock joins the first of them.
    EXPECT_EQ(rec.frames, expected);
}

// A long wait is counted, not stored frame by frame.
TEST(ScriptTest, ALongWaitRunsItsFramesAndThenTheNextAction) {
    Recorder rec;
    rec.Play("frames 100000\ntap 1 2\nframes 3", 0.01f);
    // 100000 waiting frames, one each for down and up, then 3 more make 100005. This must stop the
    // test on a mismatch, because the lines below index into the list.
    ASSERT_EQ(rec.frames.size(), 100005u);
    EXPECT_EQ(rec.frames[99999], "");
    EXPECT_EQ(rec.frames[100000], "down(1,2)");
    EXPECT_EQ(rec.frames[100001], "up");
}

TEST(ScriptTest, BadFlagsAreRefusedBeforeTheGameStarts) {
    // Sizes must be two whole numbers joined by a bare x: a missing half, spaces, trailing
    // letters, too small a width and a number too big for 32 bits are all refused.
    const std::vector<std::vector<std::string>> cases = {
        {"--fixed-dt", "nan"},
        {"--fixed-dt", "0"},
        {"--data-dir", ""},
        {"--clock-offset", "8000000000"},
        {"--clock-offset", "-8000000000"},
        {"--frames", "0"},
        {"--window-size", "720"},
        {"--window-size", "720x"},
        {"--window-size", "720 x 1280"},
        {"--window-size", "720x1280px"},
        {"--window-size", "100x1280"},
        {"--window-size", "720x99999999999"},
    };
    for (const auto& flags : cases) {
        std::vector<std::string> words = {"mergemotors", "--headless"};
        words.insert(words.end(), flags.begin(), flags.end());
        std::vector<char*> argv;
        // The pointers lead into the strings in words, so words must not grow or change once argv
        // is filled.
        for (std::string& word : words) argv.push_back(word.data());
        std::string message;
        // Starts at 0, so a nonzero value afterwards shows that the parser set it.
        int exitCode = 0;
        EXPECT_FALSE(ParseCommandLine(static_cast<int>(argv.size()), argv.data(), message, exitCode))
            << flags[0] << " " << flags[1];
        EXPECT_NE(exitCode, 0) << flags[0] << " " << flags[1];
        EXPECT_NE(message.find(flags[0]), std::string::npos) << message;
    }
    std::vector<std::string> good = {"mergemotors", "--headless", "--clock-offset", "-3600",
                                     "--fixed-dt",  "0.02",       "--window-size",  "1080x2340"};
    std::vector<char*> argv;
    for (std::string& word : good) argv.push_back(word.data());
    std::string message;
    int exitCode = 0;
    std::optional<AppOptions> options =
        ParseCommandLine(static_cast<int>(argv.size()), argv.data(), message, exitCode);
    // Stops here if parsing failed, since the checks below read through the optional.
    ASSERT_TRUE(options) << message;
    EXPECT_EQ(options->clockOffsetSeconds, -3600);
    EXPECT_FLOAT_EQ(options->fixedDt, 0.02f);
    EXPECT_EQ(options->windowWidth, 1080);
    EXPECT_EQ(options->windowHeight, 2340);
}

}  // namespace
