/*
 * Drives the engine's global services through one run of the game. Boot brings them up in
 * dependency order, Frame advances them by one step, and Shutdown takes them down again. The
 * constructor fills a table of actions that Boot copies into the script player, so changes made
 * through Actions() afterwards do not reach a script already loaded. Most state lives in static
 * services rather than in this object, which is why Boot resets several of them first.
 */
#include "app/GameApp.h"

#include "app/FrameStatsReport.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/core/Application.h"
#include "engine/core/BackgroundTask.h"
#include "engine/core/BuildSettings.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/Input.h"
#include "engine/platform/Platform.h"
#include "engine/platform/SafeArea.h"
#include "engine/platform/Window.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/services/AdServices.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UIRenderer.h"
#include "scenes/DevControls.h"
#include "scenes/SceneList.h"

#include <SDL.h>

#include <chrono>

namespace mm {

namespace {

// The size the UI and the pointer work in, and the safe area; again each time the window changes
// size (a resized browser page, a turned phone).
void ApplyScreenSize() {
    glm::ivec2 screen = RenderSystem::ScreenSize();
    Input::SetWindowSize(screen.x, screen.y);
    Canvas::SetScreenSize(screen);
    const SafeAreaInsets& insets = SafeArea::Insets();
    // Only the top and bottom insets are passed on; the other two slots stay zero.
    Canvas::SetSafeAreaInsets({0, static_cast<float>(insets.top), 0, static_cast<float>(insets.bottom)});
}

}  // namespace

// Defined here so that GameApp.h needs neither SDL nor the window, pacing and task headers.
struct GameApp::Impl {
    std::unique_ptr<Window> window;
    FramePacer pacer;
    // Empty means nothing is waiting. There is room for one path, so a second request before the
    // frame is saved replaces the first.
    std::string pendingScreenshot;
    Event<const SDL_Event&>::Handler windowHandler{[](const SDL_Event& event) {
        // Shown, exposed, resized or back from the background: what the screen held may be gone.
        if (event.type == SDL_WINDOWEVENT || event.type == SDL_APP_DIDENTERFOREGROUND)
            RenderSystem::RequestRedraw();
        if (event.type == SDL_APP_DIDENTERFOREGROUND) RenderSystem::Device().RebindWindow();
        // A size change is also a window event, so the redraw has already been requested when the
        // new size is handed out.
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            ApplyScreenSize();
    }};
    FrameStatsReport stats;
    // A member rather than a local of Boot, because the reading may go on after Boot returns.
    std::unique_ptr<BackgroundTask> preload;
};

GameApp::GameApp() : _Impl(std::make_unique<Impl>()) {
    _Actions.pointerDown = [](glm::vec2 p) { Input::InjectDown(p); };
    _Actions.pointerMove = [](glm::vec2 p) { Input::InjectMove(p); };
    // A release carries no position of its own, so it happens wherever the pointer was last.
    _Actions.pointerUp = [] { Input::InjectUp(Input::PointerPosition()); };
    // Only records the path; the file is written after the coming frame has been rendered.
    _Actions.screenshot = [this](const std::string& path) { RequestScreenshot(path); };
    _Actions.advanceClock = [](float seconds) {
        // The cast drops the fraction: 90.7 moves the clock by 90 seconds.
        Clock::Advance(std::chrono::seconds(static_cast<int64_t>(seconds)));
    };
    _Actions.addCoins = [](double value, int unit) { DevAddCoins(value, unit); };
    _Actions.dropBox = [](int level) { DevDropBox(level); };
    _Actions.levelUp = [] { DevLevelUp(); };
    _Actions.addBoost = [](int seconds) { DevAddMultiRewardCoins(seconds); };
    _Actions.setPaused = [](bool paused) { Application::SetPaused(paused); };
    _Actions.quit = [] { Application::Quit(); };
}

// Also cleans up after a Boot that failed once the platform layer was running.
GameApp::~GameApp() {
    if (_IsBooted) Shutdown();
}

// A failure after Platform::Init returns with _IsBooted still true. What was opened by then is
// released by Shutdown or the destructor, not on the failing path itself.
bool GameApp::Boot(const AppOptions& options, std::string& error) {
    _Options = options;
    // A quit request left by an earlier run in the same process would make IsRunning false before
    // the first frame.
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
    _IsBooted = true;  // from here on Shutdown has something to take down
    AdServices::Use(options.adNetwork);
    // Files the first scenes want are read while the window is made (the cores are idle then).
    if (!options.isDemo) _Impl->preload = std::make_unique<BackgroundTask>(PreloadStartingScenes);
    {
        // The saved data and the sound output open while the window and its GL context are
        // made; nothing touches either before all three are up.
        BackgroundTask openStores([&options] {
            if (options.isPrefsInMemory)
                PlayerPrefs::OpenInMemory();
            else if (!PlayerPrefs::Open(Application::PersistentDataPath() + "/prefs.db"))
                Log::Warning("[App] Saved data is kept in memory only");
            AudioDevice::Open();
        });
        if (!StartVideo(error)) return false;
    }

    if (!options.scriptPath.empty()) {
        ScriptParseResult script = LoadScript(options.scriptPath);
        if (!script.error.empty()) {
            error = script.error;
            return false;
        }
        // In a windowed run fixedDt is usually 0, and the player then counts 1/60 s per frame. A
        // "wait 1.5" is 90 frames there, however long those really take.
        _Script = std::make_unique<ScriptPlayer>(script.commands, options.fixedDt, _Actions);
    }

    // The scene list is global, so it is emptied before registering; otherwise a second Boot in
    // one process would add to the first one's list.
    BuildSettings::Clear();
    RegisterScenes();
    std::string firstScene = options.isDemo               ? "Demo"
                             : options.startScene.empty() ? BuildSettings::NameOf(0)
                                                          : options.startScene;
    if (!options.isDemo && !StartGame(firstScene, error)) return false;
    int firstIndex = BuildSettings::IndexOf(firstScene);
    // A name that was never registered has a negative index, which must not reach
    // LoadSceneImmediate.
    if (firstIndex < 0) {
        error = "there is no scene \"" + firstScene + "\"";
        return false;
    }
    _FramesRun = 0;
    SceneManager::LoadSceneImmediate(firstIndex);
    return true;
}

bool GameApp::StartVideo(std::string& error) {
    if (!_Options.isVideoNone) {
        WindowOptions window;
        window.mode = _Options.isHeadless ? VideoMode::Offscreen : VideoMode::Desktop;
        window.size = {_Options.windowWidth, _Options.windowHeight};
        window.isVsync = !_Options.isHeadless;
        window.isMultisampledOnSoftware = _Options.isMultisampled;
        _Impl->window = Window::Create(window);
        if (!_Impl->window) {
            error = "no window with an OpenGL ES 3.0 context could be made (try --video=none)";
            return false;
        }
    }
    // With --video none there is no window and this passes null. The renderer keeps only a plain
    // pointer's worth of access, as ownership stays in _Impl.
    RenderSystem::Initialise(_Impl->window.get());
    // Without a window the frame is as large as one would be.
    if (!_Impl->window) RenderSystem::SetScreenSize({_Options.windowWidth, _Options.windowHeight});
    // Vsync can pace only a window on screen; the offscreen one was created with it turned off.
    _Impl->pacer.SetVsyncPaced(_Impl->window && !_Options.isHeadless);
    // Reads the size back from the renderer, so it has to come after Initialise and, without a
    // window, after SetScreenSize.
    ApplyScreenSize();
    // Registered only now because the handler calls into the renderer, which must be up before the
    // first event arrives.
    Platform::Events().Add(_Impl->windowHandler);
    UIRenderer::Install();
    UIInput::Install([] {
        return PointerState{Input::PointerPosition(), Input::GetPointerDown(), Input::GetPointer(),
                            Input::GetPointerUp()};
    });
    return true;
}

void GameApp::RequestScreenshot(const std::string& path) {
    _Impl->pendingScreenshot = path;
}

// A negative limit means none. With --frames 60 this holds while _FramesRun is 0 to 59, which
// makes exactly 60 frames.
bool GameApp::IsRunning() const {
    return _IsBooted && !Application::IsQuitRequested() &&
           (_Options.frames < 0 || _FramesRun < _Options.frames);
}

// Events are pumped before the script acts, and both come before the step, so the frame sees the
// input meant for it.
void GameApp::Frame() {
    Platform::PumpEvents();
    if (_Script) _Script->BeforeFrame();
    bool isLastFrame = _Options.frames > 0 && _FramesRun + 1 == _Options.frames;
    // Set after the script has acted, so on the last frame this path takes the place of one the
    // script has just asked for.
    if (isLastFrame && !_Options.screenshotPath.empty()) RequestScreenshot(_Options.screenshotPath);
    // Fixed-step runs (headless, tests) go as fast as they can; a window holds the frame rate.
    Runtime::Step(_Options.fixedDt > 0 ? _Options.fixedDt : _Impl->pacer.NextFrame());
    // Must follow the step, since the figures describe the frame that has just run.
    _Impl->pacer.SetFrameShown(!RenderSystem::LastFrameStats().isUnchanged);
    if (_Options.isStats) _Impl->stats.AddFrame(RenderSystem::LastFrameStats(), Time::UnscaledDeltaTime());
    if (!_Impl->pendingScreenshot.empty()) {
        if (RenderSystem::SaveScreenshot(_Impl->pendingScreenshot))
            Log::Info("[App] Screenshot written to {}", _Impl->pendingScreenshot);
        // Cleared even when saving failed, so a bad path is tried once and not on every later
        // frame.
        _Impl->pendingScreenshot.clear();
    }
    ++_FramesRun;
}

// Leaves everything up when the loop ends; the caller or the destructor shuts down.
int GameApp::Run() {
    while (IsRunning()) Frame();
    return 0;
}

void GameApp::Shutdown() {
    if (!_IsBooted) return;
    _Impl->preload.reset();
    // The handler calls RenderSystem, so it is removed before the renderer goes.
    Platform::Events().Remove(_Impl->windowHandler);
    Runtime::Shutdown();
    PlayerPrefs::Close();
    ClipLibrary::Clear();
    AudioDevice::Close();
    UIInput::Uninstall();
    UIRenderer::Uninstall();
    RenderSystem::Shutdown();
    // The renderer was given this window's raw pointer, so the window must outlive
    // RenderSystem::Shutdown.
    _Impl->window.reset();
    Input::Reset();
    Platform::Shutdown();
    // Makes a second call, or the destructor after an explicit Shutdown, return at once.
    _IsBooted = false;
}

}  // namespace mm
