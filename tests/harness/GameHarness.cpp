/*
 * Runs the game in-process and turns test actions into pointer events and fixed-length frames.
 * Boot copies the harness options into a new GameApp, and the step, pointer and pause calls then
 * need that app to exist. Pointer and pause calls each run at least one frame, so the game has
 * stepped with the change before the test reads anything.
 */
#include "tests/harness/GameHarness.h"

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/SceneManager.h"
#include "engine/render/RenderSystem.h"

#include <cstdlib>
#include <filesystem>

namespace mm {

GameHarness::GameHarness(HarnessOptions options)
    : _Options(std::move(options)), _Log(std::make_unique<LogCapture>()) {
    _DataDir = _Options.dataDir;
    if (_DataDir.empty() && !_Options.isPrefsInMemory) {
        std::string pattern = (std::filesystem::temp_directory_path() / "mm-harness-XXXXXX").string();
        // mkdtemp replaces the X's in place, so `pattern` then holds the real path; only a folder
        // made here is marked for removal.
        if (mkdtemp(pattern.data())) {
            _DataDir = pattern;
            _IsOwnDataDir = true;
        }
    }
}

GameHarness::~GameHarness() {
    // The game goes down before its folder is deleted; the error_code overload keeps a failed
    // removal from throwing out of the destructor.
    Shutdown();
    if (_IsOwnDataDir) {
        std::error_code ec;
        std::filesystem::remove_all(_DataDir, ec);
    }
}

bool GameHarness::Boot() {
    AppOptions options;
    options.isHeadless = true;
    options.isVideoNone = _Options.isVideoNone;
    options.seed = _Options.seed;
    options.clockOffsetSeconds = Clock::Offset().count();  // a restart keeps the moved clock
    options.fixedDt = _Options.frameTime;
    options.dataDir = _DataDir;
    options.isPrefsInMemory = _Options.isPrefsInMemory;
    options.startScene = _Options.startScene;
    options.assetsDir = _Options.assetsDir;
    options.isDemo = _Options.isDemo;
    options.adNetwork = _Options.adNetwork;
    options.isMultisampled = _Options.isMultisampled;
    _App = std::make_unique<GameApp>();
    _Error.clear();
    if (!_App->Boot(options, _Error)) return false;
    RenderSystem::SetDrawsEveryFrame(_Options.drawsEveryFrame);
    return true;
}

bool GameHarness::Restart() {
    Shutdown();
    return Boot();
}

void GameHarness::Shutdown() {
    // Lets the destructor follow an explicit Shutdown, or a harness never booted.
    if (!_App) return;
    // The draw setting belongs to RenderSystem, not to the app, so it is put back for whatever
    // runs next.
    RenderSystem::SetDrawsEveryFrame(true);
    _App->Shutdown();
    _App.reset();
}

void GameHarness::StepFrames(int count) {
    for (int i = 0; i < count; ++i) _App->Frame();
}

void GameHarness::StepSeconds(float seconds) {
    // Rounds to the nearest frame: 0.5 s at 1/60 is 30 frames, even if the division lands just
    // under 30.
    StepFrames(static_cast<int>(seconds / _Options.frameTime + 0.5f));
}

void GameHarness::Press(glm::vec2 position) {
    _App->Actions().pointerDown(position);
    StepFrames(1);
}

void GameHarness::MoveTo(glm::vec2 position) {
    _App->Actions().pointerMove(position);
    StepFrames(1);
}

void GameHarness::Release() {
    _App->Actions().pointerUp();
    StepFrames(1);
}

void GameHarness::Tap(glm::vec2 position) {
    Press(position);
    Release();
}

void GameHarness::Drag(glm::vec2 from, glm::vec2 to, float seconds) {
    Press(from);
    int steps = std::max(1, static_cast<int>(seconds / _Options.frameTime));
    // With 4 steps the pointer stops at 25, 50, 75 and 100 percent of the way; the last must reach
    // `to`, since Release carries no position.
    for (int i = 1; i <= steps; ++i) MoveTo(from + (to - from) * (static_cast<float>(i) / steps));
    Release();
}

void GameHarness::AdvanceClock(int64_t seconds) {
    Clock::Advance(std::chrono::seconds(seconds));
}

void GameHarness::Pause() {
    _App->Actions().setPaused(true);
    StepFrames(1);
}

void GameHarness::Resume() {
    _App->Actions().setPaused(false);
    StepFrames(1);
}

std::string GameHarness::ActiveSceneName() const {
    return SceneManager::GetActiveScene().name;
}

}  // namespace mm

namespace mm {

std::optional<Bitmap> GameHarness::Capture() const {
    return RenderSystem::CaptureScreen();
}

}  // namespace mm
