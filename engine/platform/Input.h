#pragma once
// Input: the primary pointer, i.e. the first finger on the screen or the left mouse button. Other
// fingers and buttons are ignored, so the one-finger game never sees a second pointer.
//
// Events (from SDL or scripted) collect between frames; the Input frame phase rolls them into
// the state that components read during the frame. A press and a release that both arrive
// before one frame are both reported in that frame. Install() registers that roll on
// Runtime::Hooks(FramePhase::Input); Platform::Init calls it, tests and the harness may call it
// directly.

#include <glm/vec2.hpp>

#include <cstdint>

union SDL_Event;

namespace mm {

class Input {
public:
    // Registers NewFrame on the Input frame phase (once, however often it is called).
    static void Install();
    // Rolls the events collected since the last frame into this frame's state.
    static void NewFrame();
    // Forgets the pointer and everything collected (between tests, after a scene reset).
    static void Reset();

    // Pressed during this frame / held at the end of this frame's events / released this frame.
    static bool GetPointerDown() { return _IsDown; }
    static bool GetPointer() { return _IsHeld; }
    static bool GetPointerUp() { return _IsUp; }
    // Window pixels, origin at the top left; the last known position when nothing is pressed.
    static glm::vec2 PointerPosition() { return _Position; }

    // Mouse and touch events; anything else is ignored. Touch coordinates arrive normalised and
    // are scaled by the size of their window (or by SetWindowSize when SDL has no such window).
    static void HandleEvent(const SDL_Event& event);
    static void SetWindowSize(int width, int height);

    // Scripted pointer for tests and the harness, in window pixels.
    static void InjectDown(glm::vec2 position);
    static void InjectMove(glm::vec2 position);
    static void InjectUp(glm::vec2 position);
    // Releases a held pointer where it is (the app lost focus, so its release may never come).
    static void CancelPointer();

private:
    enum class Source { None, Mouse, Finger, Script };

    static void Press(Source source, int64_t finger, glm::vec2 position);
    static void Move(Source source, int64_t finger, glm::vec2 position);
    static void Release(Source source, int64_t finger, glm::vec2 position);
    static bool Owns(Source source, int64_t finger) { return _Owner == source && _OwnerFinger == finger; }

    // Collected since the last frame.
    static inline bool _IsPendingDown = false;
    static inline bool _IsPendingUp = false;
    static inline bool _IsPressed = false;
    static inline glm::vec2 _LivePosition{0, 0};
    static inline Source _Owner = Source::None;
    static inline int64_t _OwnerFinger = 0;
    static inline glm::vec2 _WindowSize{720, 1280};

    // This frame's state.
    static inline bool _IsDown = false;
    static inline bool _IsHeld = false;
    static inline bool _IsUp = false;
    static inline glm::vec2 _Position{0, 0};
};

}  // namespace mm
