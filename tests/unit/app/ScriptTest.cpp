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
    };
    for (const Case& c : cases) {
        ScriptParseResult r = ParseScript(c.source);
        EXPECT_EQ(r.error, c.error) << c.source;
        EXPECT_TRUE(r.commands.empty() || !r.error.empty());
    }
    EXPECT_EQ(LoadScript("/nonexistent/script.txt").error, "cannot read script \"/nonexistent/script.txt\"");
}

// Records, per frame, what the script did before it.
struct Recorder {
    std::vector<std::string> frames;
    std::string current;
    ScriptActions Actions() {
        ScriptActions a;
        a.pointerDown = [this](glm::vec2 p) {
            current += "down(" + std::to_string(int(p.x)) + "," + std::to_string(int(p.y)) + ")";
        };
        a.pointerMove = [this](glm::vec2 p) { current += "move(" + std::to_string(int(p.x)) + ")"; };
        a.pointerUp = [this] { current += "up"; };
        a.screenshot = [this](const std::string& path) { current += "shot:" + path; };
        a.advanceClock = [this](float s) { current += "clock" + std::to_string(int(s)); };
        a.setPaused = [this](bool p) { current += p ? "pause" : "resume"; };
        a.quit = [this] { current += "quit"; };
        return a;
    }
    void Play(const std::string& source, float frameTime) {
        ScriptParseResult r = ParseScript(source);
        ASSERT_EQ(r.error, "");
        ScriptPlayer player(r.commands, frameTime, Actions());
        while (!player.IsFinished()) {
            player.BeforeFrame();
            frames.push_back(current);
            current.clear();
        }
    }
};

TEST(ScriptTest, ActionsLandOnTheRightFrames) {
    Recorder rec;
    rec.Play(
        "# warm up\nframes 2\ntap 10 20\nclock 60\nwait 0.05\ndrag 0 0 30 0 0.03\nscreenshot a.png\nquit",
        0.01f);
    std::vector<std::string> expected = {
        "", "",          "down(10,20)", "up",       "clock60",  "",   "",           "",
        "", "down(0,0)", "move(10)",    "move(20)", "move(30)", "up", "shot:a.png", "quit"};
    // wait 0.05 at 0.01 s per frame is 5 frames; the clock joins the first of them.
    EXPECT_EQ(rec.frames, expected);
}

}  // namespace
