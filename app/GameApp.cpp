#include "app/GameApp.h"

#include "engine/core/Application.h"
#include "engine/core/BuildSettings.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/audio/AudioDevice.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/Input.h"
#include "engine/platform/Platform.h"
#include "engine/storage/PlayerPrefs.h"
#include "scenes/SceneList.h"

#include <chrono>

namespace mm {

struct GameApp::Impl {
    FramePacer pacer;
    std::string pendingScreenshot;
};

GameApp::GameApp() : _Impl(std::make_unique<Impl>()) {
    _Actions.pointerDown = [](glm::vec2 p) { Input::InjectDown(p); };
    _Actions.pointerMove = [](glm::vec2 p) { Input::InjectMove(p); };
    _Actions.pointerUp = [] { Input::InjectUp(Input::PointerPosition()); };
    _Actions.screenshot = [this](const std::string& path) { RequestScreenshot(path); };
    _Actions.advanceClock = [](float seconds) {
        Clock::Advance(std::chrono::seconds(static_cast<int64_t>(seconds)));
    };
    _Actions.setPaused = [](bool paused) { Application::SetPaused(paused); };
    _Actions.quit = [] { Application::Quit(); };
}

GameApp::~GameApp() {
    if (_IsBooted) Shutdown();
}

bool GameApp::Boot(const AppOptions& options, std::string& error) {
    _Options = options;
    Application::ResetQuit();
    Application::SetHeadless(options.isHeadless);
    Random::Seed(options.seed.value_or(static_cast<uint32_t>(std::random_device{}())));
    Clock::SetOffset(std::chrono::seconds(options.clockOffsetSeconds));
    Time::Reset();

    Application::SetAssetsPath(options.assetsDir.empty() ? std::string(MM_ASSET_DIR) : options.assetsDir);
    PlatformOptions platform;
    platform.dataDir = options.dataDir;
    platform.safeArea.top = options.safeAreaTop;
    platform.safeArea.bottom = options.safeAreaBottom;
    if (!Platform::Init(platform)) {
        error = "the platform layer did not start (see the log)";
        return false;
    }
    if (options.isPrefsInMemory)
        PlayerPrefs::OpenInMemory();
    else if (!PlayerPrefs::Open(Application::PersistentDataPath() + "/prefs.db"))
        Log::Warning("[App] Saved data is kept in memory only");
    AudioDevice::Open();

    if (!options.scriptPath.empty()) {
        ScriptParseResult script = LoadScript(options.scriptPath);
        if (!script.error.empty()) {
            error = script.error;
            return false;
        }
        _Script = std::make_unique<ScriptPlayer>(script.commands, options.fixedDt, _Actions);
    }

    BuildSettings::Clear();
    RegisterScenes();
    _IsBooted = true;
    _FramesRun = 0;
    SceneManager::LoadSceneImmediate(0);
    return true;
}

void GameApp::RequestScreenshot(const std::string& path) {
    _Impl->pendingScreenshot = path;
}

bool GameApp::IsRunning() const {
    return _IsBooted && !Application::IsQuitRequested() &&
           (_Options.frames < 0 || _FramesRun < _Options.frames);
}

void GameApp::Frame() {
    Platform::PumpEvents();
    if (_Script) _Script->BeforeFrame();
    bool isLastFrame = _Options.frames > 0 && _FramesRun + 1 == _Options.frames;
    if (isLastFrame && !_Options.screenshotPath.empty()) RequestScreenshot(_Options.screenshotPath);
    // Fixed-step runs (headless, tests) go as fast as they can; a window holds the frame rate.
    Runtime::Step(_Options.fixedDt > 0 ? _Options.fixedDt : _Impl->pacer.NextFrame());
    if (!_Impl->pendingScreenshot.empty()) {
        Log::Warning("[App] No renderer: screenshot \"{}\" skipped", _Impl->pendingScreenshot);
        _Impl->pendingScreenshot.clear();
    }
    ++_FramesRun;
}

int GameApp::Run() {
    while (IsRunning()) Frame();
    return 0;
}

void GameApp::Shutdown() {
    if (!_IsBooted) return;
    Runtime::Shutdown();
    PlayerPrefs::Close();
    AudioDevice::Close();
    Input::Reset();
    Platform::Shutdown();
    _IsBooted = false;
}

}  // namespace mm
