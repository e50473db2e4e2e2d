/*
 * Drives the single primary pointer with mouse, touch and scripted events, and checks its pressed,
 * held and released state and its position frame by frame. Each table case is a list of frames: a
 * frame's events are applied in order, NewFrame publishes them, and the result is compared with a
 * three-letter state and a position. The last test lets Runtime::Step do the rolling instead.
 * Input is global, so it is reset around the cases.
 */
#include "engine/core/Runtime.h"
#include "engine/platform/Input.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace mm;

namespace {

// One pointer event as the test writes it; `Apply` hands it to Input.
using Step = std::function<void()>;

// Motion and button events use different members of the SDL union, so only the matching one is
// filled. `button` has no effect on motion, and fractions of a pixel are cut off.
SDL_Event Mouse(Uint32 type, float x, float y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.which = which;
        e.motion.x = static_cast<Sint32>(x);
        e.motion.y = static_cast<Sint32>(y);
    } else {
        e.button.which = which;
        e.button.button = button;
        e.button.x = static_cast<Sint32>(x);
        e.button.y = static_cast<Sint32>(y);
    }
    return e;
}

// Positions are fractions of the window, not pixels. The default touch id stands for an ordinary
// touch device; passing SDL_MOUSE_TOUCHID makes the event a copy of the mouse.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID touch = 1) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = touch;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// Captures the event by value, because the step runs long after the table that built it.
Step Sdl(SDL_Event e) {
    return [e] { Input::HandleEvent(e); };
}
Step MouseDown(float x, float y) {
    return Sdl(Mouse(SDL_MOUSEBUTTONDOWN, x, y));
}
Step MouseUp(float x, float y) {
    return Sdl(Mouse(SDL_MOUSEBUTTONUP, x, y));
}
Step MouseMove(float x, float y) {
    return Sdl(Mouse(SDL_MOUSEMOTION, x, y));
}
// Window is 720 x 1280, so touch (0.5, 0.25) lands on pixel (360, 320).
Step FingerDown(SDL_FingerID f, float x, float y) {
    return Sdl(Finger(SDL_FINGERDOWN, f, x, y));
}
Step FingerMove(SDL_FingerID f, float x, float y) {
    return Sdl(Finger(SDL_FINGERMOTION, f, x, y));
}
Step FingerUp(SDL_FingerID f, float x, float y) {
    return Sdl(Finger(SDL_FINGERUP, f, x, y));
}

struct Frame {
    std::vector<Step> events;
    std::string state;  // "DHU": down, held, up this frame; '-' where false
    glm::vec2 position;
};

struct Case {
    const char* name;
    std::vector<Frame> frames;
};

// Held is the state at the end of the frame, while down and up tell what happened during it. A
// press and release in one frame thus gives "D-U", and a release followed by a new press gives
// "DHU".
std::string State() {
    return {Input::GetPointerDown() ? 'D' : '-', Input::GetPointer() ? 'H' : '-',
            Input::GetPointerUp() ? 'U' : '-'};
}

}  // namespace

TEST(Input, PrimaryPointerPerFrame) {
    // The pointer belongs to whichever mouse or finger pressed first, and others can neither move
    // nor release it. When finger 1 lifts while finger 2 is still down, finger 2 stays ignored and
    // only the new press of finger 3 counts. The copied events often carry (0, 0), so counting one
    // by mistake would show in the position as well as in the state.
    const std::vector<Case> cases = {
        {"press and release in one frame report both",
         {{{MouseDown(10, 20), MouseUp(30, 40)}, "D-U", {30, 40}}, {{}, "---", {30, 40}}}},
        {"held over frames follows the pointer",
         {{{MouseDown(5, 5)}, "DH-", {5, 5}},
          {{MouseMove(8, 9)}, "-H-", {8, 9}},
          {{}, "-H-", {8, 9}},
          {{MouseUp(8, 9)}, "--U", {8, 9}},
          {{}, "---", {8, 9}}}},
        {"release and press again in one frame stay held",
         {{{MouseDown(1, 1)}, "DH-", {1, 1}}, {{MouseUp(1, 1), MouseDown(2, 2)}, "DHU", {2, 2}}}},
        {"a hovering mouse moves the pointer without pressing", {{{MouseMove(3, 4)}, "---", {3, 4}}}},
        {"touch is scaled to window pixels",
         {{{FingerDown(7, 0.5f, 0.25f)}, "DH-", {360, 320}},
          {{FingerUp(7, 0.25f, 0.5f)}, "--U", {180, 640}}}},
        {"a second finger is ignored while the first is down",
         {{{FingerDown(1, 0.5f, 0.5f)}, "DH-", {360, 640}},
          {{FingerDown(2, 0.1f, 0.1f), FingerMove(2, 0.2f, 0.2f), FingerUp(2, 0.2f, 0.2f)},
           "-H-",
           {360, 640}},
          {{FingerMove(1, 0.25f, 0.5f)}, "-H-", {180, 640}},
          {{FingerUp(1, 0.25f, 0.5f)}, "--U", {180, 640}}}},
        {"a finger still down when the first lifts does not take over",
         {{{FingerDown(1, 0.5f, 0.5f), FingerDown(2, 0.1f, 0.1f)}, "DH-", {360, 640}},
          {{FingerUp(1, 0.5f, 0.5f)}, "--U", {360, 640}},
          {{FingerMove(2, 0.2f, 0.2f), FingerUp(2, 0.2f, 0.2f)}, "---", {360, 640}},
          {{FingerDown(3, 0.0f, 0.0f)}, "DH-", {0, 0}}}},
        {"mouse copies of touches and touch copies of the mouse count once",
         // SDL sends the copy just before the original.
         {{{Sdl(Mouse(SDL_MOUSEBUTTONDOWN, 360, 640, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)),
            FingerDown(1, 0.5f, 0.5f)},
           "DH-",
           {360, 640}},
          {{Sdl(Mouse(SDL_MOUSEMOTION, 0, 0, 0, SDL_TOUCH_MOUSEID)), FingerMove(1, 0.25f, 0.5f)},
           "-H-",
           {180, 640}},
          {{Sdl(Mouse(SDL_MOUSEBUTTONUP, 0, 0, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)),
            FingerUp(1, 0.25f, 0.5f)},
           "--U",
           {180, 640}},
          {{MouseDown(10, 10), Sdl(Finger(SDL_FINGERDOWN, 0, 0, 0, SDL_MOUSE_TOUCHID))}, "DH-", {10, 10}},
          {{MouseUp(12, 12), Sdl(Finger(SDL_FINGERUP, 0, 0, 0, SDL_MOUSE_TOUCHID))}, "--U", {12, 12}}}},
        {"only the left mouse button presses",
         {{{Sdl(Mouse(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_RIGHT)),
            Sdl(Mouse(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_MIDDLE))},
           "---",
           {0, 0}}}},
        {"mouse and touch do not release each other",
         {{{MouseDown(1, 1), FingerDown(1, 0.5f, 0.5f)}, "DH-", {1, 1}},
          {{FingerUp(1, 0.5f, 0.5f), FingerMove(1, 0.5f, 0.5f)}, "-H-", {1, 1}},
          {{MouseUp(2, 2)}, "--U", {2, 2}}}},
        {"scripted pointer",
         {{{[] {
               Input::InjectDown({100, 200});
           }},
           "DH-",
           {100, 200}},
          {{[] {
                Input::InjectMove({110, 210});
            },
            [] {
                // The release brings its own position, so the frame ends at (120, 220) and not
                // where the move left it.
                Input::InjectUp({120, 220});
            }},
           "--U",
           {120, 220}}}},
        {"cancel releases a held pointer where it is",
         {{{MouseDown(4, 4), MouseMove(6, 6), [] { Input::CancelPointer(); }}, "D-U", {6, 6}},
          {{MouseUp(9, 9)}, "---", {6, 6}}}},
    };
    for (const Case& c : cases) {
        Input::Reset();
        // Touch fractions are scaled by this size, so the expected pixels in the table depend on
        // it.
        Input::SetWindowSize(720, 1280);
        for (size_t i = 0; i < c.frames.size(); ++i) {
            const Frame& frame = c.frames[i];
            for (const Step& event : frame.events) event();
            // Must follow the events: they are gathered first, and the getters show them only
            // after the roll.
            Input::NewFrame();
            EXPECT_EQ(State(), frame.state) << c.name << ", frame " << i;
            // Exact float comparison works because the fractions that count, such as 0.25 × 720 =
            // 180, have exact results. Values like 0.1 are used only for fingers that are ignored.
            EXPECT_EQ(Input::PointerPosition(), frame.position) << c.name << ", frame " << i;
        }
    }
    Input::Reset();
}

TEST(Input, InstalledRollRunsInTheInputPhase) {
    Input::Reset();
    Input::Install();
    Input::Install();  // a second install must not roll twice per frame (which would lose presses)
    Input::InjectDown({1, 2});
    Runtime::Step(0.016f);
    EXPECT_TRUE(Input::GetPointerDown());
    Runtime::Step(0.016f);
    // No event came in between, so the second roll ends the down edge while the pointer stays
    // held.
    EXPECT_FALSE(Input::GetPointerDown());
    EXPECT_TRUE(Input::GetPointer());
    Runtime::Shutdown();
    // The injected press was never released, so it is cleared here for later tests.
    Input::Reset();
}
