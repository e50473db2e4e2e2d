#pragma once
// Platform: SDL's event pump and the start-up of the platform services. Each frame the app (or
// the harness) calls PumpEvents() before Runtime::Step: lifecycle events pause, resume or quit
// the game, pointer events feed Input, and every event is then passed on through Events() (the
// window listens there for size changes). Works without the video subsystem (--video=none).

#include "engine/core/Delegate.h"
#include "engine/platform/SafeArea.h"

#include <string>

union SDL_Event;

namespace mm {

// What the command line configures (--data-dir, --safe-area-top/-bottom/-left/-right).
struct PlatformOptions {
    std::string dataDir;  // empty: SDL's preference folder for the game
    SafeAreaInsets safeArea;
};

class Platform {
public:
    // Starts SDL's event subsystem, installs the per-frame input roll, applies the safe area and
    // makes the data folder. False when SDL or the data folder fail (both are logged).
    static bool Init(const PlatformOptions& options);
    // Stops the event subsystem started by Init.
    static void Shutdown();

    static void PumpEvents();
    // What PumpEvents does with one event; tests feed events here directly.
    static void HandleEvent(const SDL_Event& event);
    static Event<const SDL_Event&>& Events();

private:
    static inline bool _IsEventsStarted = false;
};

}  // namespace mm
