/*
 * Turns SDL mouse and touch events and scripted calls into a single pointer. Press, Move and
 * Release keep a live state guarded by its current owner, and NewFrame copies that state into the
 * fields the getters read, so the answers stay the same throughout a frame. All of it is static
 * and has no lock, so events and frames belong on one thread.
 */
#include "engine/platform/Input.h"

#include "engine/core/Runtime.h"

#include <SDL.h>

namespace mm {

void Input::Install() {
    auto roll = Event<>::Handler::From(&Input::NewFrame);
    Event<>& hook = Runtime::Hooks(FramePhase::Input);
    if (!hook.Contains(roll)) hook.Add(roll);
}

// The pending flags are cleared once copied, so an edge lasts one frame, while _IsPressed stays
// until the release. A tap that begins and ends between two frames gives down and up true but held
// false.
void Input::NewFrame() {
    _IsDown = _IsPendingDown;
    _IsUp = _IsPendingUp;
    _IsHeld = _IsPressed;
    _Position = _LivePosition;
    _IsPendingDown = false;
    _IsPendingUp = false;
}

// Keeps the window size. A finger still down is forgotten: its later moves and lift match no owner
// and are ignored until a new press.
void Input::Reset() {
    _IsPendingDown = _IsPendingUp = _IsPressed = false;
    _IsDown = _IsHeld = _IsUp = false;
    _Owner = Source::None;
    _OwnerFinger = 0;
    _LivePosition = _Position = {0, 0};
}

void Input::SetWindowSize(int width, int height) {
    _WindowSize = {width, height};
}

void Input::HandleEvent(const SDL_Event& event) {
    auto fingerPosition = [](const SDL_TouchFingerEvent& touch) {
        glm::vec2 size = _WindowSize;
        if (SDL_Window* window = SDL_GetWindowFromID(touch.windowID)) {
            int w = 0, h = 0;
            SDL_GetWindowSize(window, &w, &h);
            if (w > 0 && h > 0) size = {w, h};
        }
        // A touch at (0.5, 0.25) in a 720 by 1280 window lands on (360, 320).
        return glm::vec2(touch.x, touch.y) * size;
    };

    switch (event.type) {
        // SDL mirrors touches as mouse events and may mirror the mouse as touches; the copies
        // would count twice.
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const SDL_MouseButtonEvent& button = event.button;
            if (button.which == SDL_TOUCH_MOUSEID || button.button != SDL_BUTTON_LEFT) return;
            glm::vec2 position(button.x, button.y);
            if (event.type == SDL_MOUSEBUTTONDOWN)
                Press(Source::Mouse, 0, position);
            else
                Release(Source::Mouse, 0, position);
            return;
        }
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return;
            Move(Source::Mouse, 0, {event.motion.x, event.motion.y});
            return;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const SDL_TouchFingerEvent& touch = event.tfinger;
            if (touch.touchId == SDL_MOUSE_TOUCHID) return;
            glm::vec2 position = fingerPosition(touch);
            if (event.type == SDL_FINGERDOWN)
                Press(Source::Finger, touch.fingerId, position);
            else if (event.type == SDL_FINGERMOTION)
                Move(Source::Finger, touch.fingerId, position);
            else
                Release(Source::Finger, touch.fingerId, position);
            return;
        }
        default:
            return;
    }
}

void Input::InjectDown(glm::vec2 position) {
    Press(Source::Script, 0, position);
}
void Input::InjectMove(glm::vec2 position) {
    Move(Source::Script, 0, position);
}
void Input::InjectUp(glm::vec2 position) {
    Release(Source::Script, 0, position);
}

void Input::CancelPointer() {
    // Passing the current owner satisfies the check in Release. If the real release still arrives
    // later, nothing is pressed and it is dropped.
    if (_IsPressed) Release(_Owner, _OwnerFinger, _LivePosition);
}

void Input::Press(Source source, int64_t finger, glm::vec2 position) {
    if (_IsPressed) return;  // the first pointer keeps the input until it lifts
    _IsPressed = true;
    _IsPendingDown = true;
    _Owner = source;
    _OwnerFinger = finger;
    _LivePosition = position;
}

void Input::Move(Source source, int64_t finger, glm::vec2 position) {
    // A hovering mouse still moves the pointer; fingers only move it while they own it.
    bool isHover = !_IsPressed && source != Source::Finger;
    if (isHover || (_IsPressed && Owns(source, finger))) _LivePosition = position;
}

void Input::Release(Source source, int64_t finger, glm::vec2 position) {
    // Lifting a second finger must not end the hold of the first.
    if (!_IsPressed || !Owns(source, finger)) return;
    _IsPressed = false;
    _IsPendingUp = true;
    _Owner = Source::None;
    _OwnerFinger = 0;
    _LivePosition = position;
}

}  // namespace mm
