/*
 * Sends hand-made SDL events through the platform layer and checks what reaches the application:
 * pause callbacks, the quit flag and the pointer state. A recorder component created in SetUp
 * collects the pause calls, so a test can compare the whole sequence and not just the final state.
 * Most tests call Platform::HandleEvent directly; the last one goes through SDL's own queue and
 * PumpEvents.
 */
#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/Runtime.h"
#include "engine/platform/AppLifecycle.h"
#include "engine/platform/Input.h"
#include "engine/platform/Platform.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

using namespace mm;

namespace {

class PauseRecorder : public Component {
public:
    void OnApplicationPause(bool paused) override { calls.push_back(paused); }
    std::vector<bool> calls;
};

SDL_Event App(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
}

SDL_Event Window(SDL_WindowEventID id) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = id;
    return e;
}

class AppLifecycleTest : public ::testing::Test {
protected:
    void SetUp() override {
        recorder = GameObject::Create("recorder")->AddComponent<PauseRecorder>();
        // Gives the new component one frame in the running world before events arrive.
        Runtime::Step(0.016f);
    }
    // Pause, quit, lifecycle and input state is global and outlives the fixture, so a test that
    // ends paused or with a pointer down would otherwise affect the next.
    void TearDown() override {
        Runtime::Shutdown();
        Application::SetPaused(false);
        Application::ResetQuit();
        AppLifecycle::Reset();
        Input::Reset();
    }

    PauseRecorder* recorder = nullptr;
};

}  // namespace

TEST_F(AppLifecycleTest, PauseAndResumeOncePerChange) {
    struct Case {
        const char* name;
        std::vector<SDL_Event> events;
        std::vector<bool> calls;
    };
    // Lost focus, minimising and background are separate reasons to pause, and the application
    // resumes when none is left. In "restored but not yet focused", the focus loss pauses,
    // minimising adds a second reason without a call, restoring clears only that one, and the
    // regained focus finally resumes: two calls for four events.
    const std::vector<Case> cases = {
        {"focus", {Window(SDL_WINDOWEVENT_FOCUS_LOST), Window(SDL_WINDOWEVENT_FOCUS_GAINED)}, {true, false}},
        {"minimise", {Window(SDL_WINDOWEVENT_MINIMIZED), Window(SDL_WINDOWEVENT_RESTORED)}, {true, false}},
        {"background", {App(SDL_APP_WILLENTERBACKGROUND), App(SDL_APP_DIDENTERFOREGROUND)}, {true, false}},
        {"repeated events change nothing",
         {Window(SDL_WINDOWEVENT_FOCUS_LOST), Window(SDL_WINDOWEVENT_FOCUS_LOST),
          Window(SDL_WINDOWEVENT_FOCUS_GAINED), Window(SDL_WINDOWEVENT_FOCUS_GAINED)},
         {true, false}},
        {"restored but not yet focused stays paused",
         {Window(SDL_WINDOWEVENT_FOCUS_LOST), Window(SDL_WINDOWEVENT_MINIMIZED),
          Window(SDL_WINDOWEVENT_RESTORED), Window(SDL_WINDOWEVENT_FOCUS_GAINED)},
         {true, false}},
        {"back from the background before the window returns",
         {App(SDL_APP_WILLENTERBACKGROUND), Window(SDL_WINDOWEVENT_MINIMIZED),
          App(SDL_APP_DIDENTERFOREGROUND), Window(SDL_WINDOWEVENT_RESTORED)},
         {true, false}},
        {"other window events do not pause",
         {Window(SDL_WINDOWEVENT_MOVED), Window(SDL_WINDOWEVENT_EXPOSED)},
         {}},
    };
    for (const Case& c : cases) {
        // The cases share one recorder and one application, so each must also end unpaused for the
        // next to start correctly.
        recorder->calls.clear();
        for (const SDL_Event& e : c.events) Platform::HandleEvent(e);
        EXPECT_EQ(recorder->calls, c.calls) << c.name;
        EXPECT_FALSE(Application::IsPaused()) << c.name;
        EXPECT_FALSE(Application::IsQuitRequested()) << c.name;
    }
}

TEST_F(AppLifecycleTest, QuitEvents) {
    for (Uint32 type : {SDL_QUIT, SDL_APP_TERMINATING}) {
        // Without this the second event would pass on the flag left by the first.
        Application::ResetQuit();
        Platform::HandleEvent(App(type));
        EXPECT_TRUE(Application::IsQuitRequested()) << type;
    }
    EXPECT_TRUE(recorder->calls.empty());
}

TEST_F(AppLifecycleTest, LosingFocusReleasesAHeldPointer) {
    Input::InjectDown({5, 5});
    Input::NewFrame();
    Platform::HandleEvent(Window(SDL_WINDOWEVENT_FOCUS_LOST));
    // The forced release becomes visible only when the next frame is rolled.
    Input::NewFrame();
    EXPECT_TRUE(Input::GetPointerUp());
    EXPECT_FALSE(Input::GetPointer());
}

TEST_F(AppLifecycleTest, PumpWorksWithoutVideo) {
    ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
    int seen = 0;
    auto counter = Event<const SDL_Event&>::Handler([&](const SDL_Event&) { ++seen; });
    Platform::Events().Add(counter);
    SDL_Event lost = Window(SDL_WINDOWEVENT_FOCUS_LOST);
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.touchId = 1;
    finger.tfinger.x = finger.tfinger.y = 0.5f;
    // The order matters: the queue is first in, first out, so the press is handled before the
    // focus loss cancels it.
    SDL_PushEvent(&finger);
    SDL_PushEvent(&lost);
    Platform::PumpEvents();
    Input::NewFrame();
    EXPECT_EQ(recorder->calls, std::vector<bool>{true});
    // The finger pressed before the focus went, so the pointer is both down and released.
    EXPECT_TRUE(Input::GetPointerDown());
    EXPECT_TRUE(Input::GetPointerUp());
    EXPECT_EQ(seen, 2);
    // The handler refers to the local `seen`, so it must be removed before the test returns.
    Platform::Events().Remove(counter);
    SDL_Quit();
}
