#pragma once
// AppLifecycle: turns SDL's lifecycle and window events into pause/resume and quit requests.
// The game is paused while any reason holds (sent to the background, minimised, unfocused), so
// a restore that arrives before the focus does not resume it early; Application::SetPaused
// tells components once per change.

union SDL_Event;

namespace mm {

class AppLifecycle {
public:
    static void HandleEvent(const SDL_Event& event);
    // Clears every pause reason (without resuming), e.g. between tests.
    static void Reset() { _PauseReasons = 0; }

private:
    enum Reason : unsigned { Background = 1, Minimised = 2, Unfocused = 4 };

    static void Set(Reason reason, bool holds);

    static inline unsigned _PauseReasons = 0;
};

}  // namespace mm
