/*
 * Translates SDL events into quit requests and a set of pause reasons. HandleEvent switches one
 * reason on or off, and Set derives the paused state from whatever reasons remain, so the order in
 * which events arrive does not matter.
 */
#include "engine/platform/AppLifecycle.h"

#include "engine/core/Application.h"
#include "engine/platform/Input.h"

#include <SDL.h>

namespace mm {

void AppLifecycle::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            Application::Quit();
            return;
        case SDL_APP_WILLENTERBACKGROUND:
            Set(Background, true);
            return;
        case SDL_APP_DIDENTERFOREGROUND:
            Set(Background, false);
            return;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:
                    Set(Minimised, true);
                    return;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                case SDL_WINDOWEVENT_SHOWN:
                    Set(Minimised, false);
                    return;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    Set(Unfocused, true);
                    return;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    Set(Unfocused, false);
                    return;
                default:
                    return;
            }
        default:
            return;
    }
}

void AppLifecycle::Set(Reason reason, bool holds) {
    if (holds)
        _PauseReasons |= reason;
    else
        _PauseReasons &= ~static_cast<unsigned>(reason);
    // Minimised (2) and Unfocused (4) together give 6. A restore leaves 4, still paused; gaining
    // focus then gives 0 and the game resumes.
    bool paused = _PauseReasons != 0;
    // A finger held while the app goes away never reports its release; end the drag here.
    if (paused) Input::CancelPointer();
    // Called on each reason event, even when the result is the same as before. The pointer is
    // cancelled first, so the drag ends before the pause is announced.
    Application::SetPaused(paused);
}

}  // namespace mm
