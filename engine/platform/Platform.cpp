#include "engine/platform/Platform.h"

#include "engine/core/Log.h"
#include "engine/platform/AppLifecycle.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Input.h"

#include <SDL.h>

namespace mm {

bool Platform::Init(const PlatformOptions& options) {
    if (!_IsEventsStarted) {
        if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) {
            Log::Error("[Platform] Cannot start SDL events: {}", SDL_GetError());
            return false;
        }
        _IsEventsStarted = true;
    }
    Input::Install();
    SafeArea::SetInsets(options.safeArea);
    return DataFolder::Init(options.dataDir);
}

void Platform::Shutdown() {
    if (!_IsEventsStarted) return;
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
    _IsEventsStarted = false;
}

void Platform::PumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) HandleEvent(event);
}

void Platform::HandleEvent(const SDL_Event& event) {
    AppLifecycle::HandleEvent(event);
    Input::HandleEvent(event);
    Events().Invoke(event);
}

Event<const SDL_Event&>& Platform::Events() {
    static Event<const SDL_Event&> events;
    return events;
}

}  // namespace mm
