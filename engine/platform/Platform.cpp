#include "engine/platform/Platform.h"

#include "engine/core/Log.h"
#include "engine/platform/AppLifecycle.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Input.h"

#include <SDL.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace mm {

namespace {

// glibc raises its threshold for giving large blocks their own mapping each time such a block is
// freed, so the renderer's large per-frame buffers (a few hundred KB, a different size each frame)
// soon land in the heap, whose holes never go back to the system: a long session's resident size
// creeps up. A fixed threshold keeps them in mappings of their own, returned when freed.
void KeepLargeBlocksOutOfTheHeap() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

}  // namespace

bool Platform::Init(const PlatformOptions& options) {
    KeepLargeBlocksOutOfTheHeap();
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
