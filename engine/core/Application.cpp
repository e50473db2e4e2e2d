#include "engine/core/Application.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace mm {

Event<bool>& Application::PauseChanged() {
    static Event<bool> event;
    return event;
}

void Application::SetPaused(bool paused) {
    if (_IsPaused == paused) return;
    _IsPaused = paused;
    Log::Info("[Application] {}", paused ? "Paused" : "Resumed");
    // Components hear a pause before the engine services and a resume after them, so what they
    // save in OnApplicationPause(true) is still stored by the services that flush on pause.
    if (paused) World::SendApplicationPause(paused);
    PauseChanged().Invoke(paused);
    if (!paused) World::SendApplicationPause(paused);
}

void Application::Quit() {
    _IsQuitRequested = true;
}

}  // namespace mm
