/*
 * Links browser page events to the engine through small JavaScript blocks. Install and
 * FollowPageSafeArea add listeners that call the exported functions at the end, which send window
 * events through Platform, run the stored leave handler or refresh SafeArea. The script calls them
 * with a leading underscore, so both spellings must change together.
 */
#include "engine/platform/WebPage.h"

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"

#include <SDL.h>
#include <emscripten.h>

namespace mm {

namespace {

std::function<void()>& LeaveHandler() {
    // Empty until Install fills it, so callers test it before calling.
    static std::function<void()> handler;
    return handler;
}

// Hidden pages get no animation frames, so the pause is sent at once rather than queued.
void SendVisibility(bool isHidden) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = isHidden ? SDL_WINDOWEVENT_HIDDEN : SDL_WINDOWEVENT_SHOWN;
    Platform::HandleEvent(event);
}

// clang-format off
EM_JS(void, ListenToPage, (), {
    document.addEventListener('visibilitychange', () => _mm_web_page_visibility(document.hidden ? 1 : 0));
    window.addEventListener('pagehide', () => _mm_web_page_leave());
    // OpenAL's Web Audio contexts start suspended; a user gesture may resume them.
    const startAudio = () => {
        if (typeof AL == 'undefined' || !AL.contexts) return;
        for (const id in AL.contexts) {
            const context = AL.contexts[id];
            if (context && context.audioCtx && context.audioCtx.state == 'suspended') context.audioCtx.resume();
        }
    };
    for (const type of ['pointerdown', 'pointerup', 'touchend', 'mousedown', 'keydown'])
        document.addEventListener(type, startAudio, {capture: true});
});

EM_JS(void, ListenToResize, (), {
    window.addEventListener('resize', () => _mm_web_page_resized());
});

// Script cannot read env() directly, so a hidden element takes the insets as padding and its
// computed style gives pixels. `side` counts top, bottom, left, right, the field order of
// SafeAreaInsets. "47.5px" gives 48; an unreadable value gives 0.
EM_JS(int, PageInset, (int side), {
    let probe = document.getElementById('mm-safe-area');
    if (!probe) {
        probe = document.createElement('div');
        probe.id = 'mm-safe-area';
        probe.style.cssText = 'position:fixed;visibility:hidden;pointer-events:none;' +
            'padding:env(safe-area-inset-top) env(safe-area-inset-right) env(safe-area-inset-bottom) env(safe-area-inset-left)';
        document.body.appendChild(probe);
    }
    const style = getComputedStyle(probe);
    const value = [style.paddingTop, style.paddingBottom, style.paddingLeft, style.paddingRight][side];
    return Math.round(parseFloat(value) || 0);
});
// clang-format on

}  // namespace

void WebPage::Install(std::function<void()> onLeave) {
    // Stored before listening starts, so the first event finds it. Call once: a repeat adds the
    // page listeners again.
    LeaveHandler() = std::move(onLeave);
    ListenToPage();
}

SafeAreaInsets WebPage::PageSafeArea() {
    return {PageInset(0), PageInset(1), PageInset(2), PageInset(3)};
}

void WebPage::FollowPageSafeArea() {
    SafeArea::SetInsets(PageSafeArea());
    ListenToResize();
}

}  // namespace mm

extern "C" {

// The window's own size event follows in the next frame and takes the new insets along.
EMSCRIPTEN_KEEPALIVE void mm_web_page_resized() {
    mm::SafeArea::SetInsets(mm::WebPage::PageSafeArea());
}

EMSCRIPTEN_KEEPALIVE void mm_web_page_visibility(int isHidden) {
    mm::Log::Info("[Page] {}", isHidden ? "Hidden" : "Shown");
    mm::SendVisibility(isHidden != 0);
    // Runs after the pause. Closing a page can both hide it and fire pagehide, so the handler must
    // tolerate running twice.
    if (isHidden && mm::LeaveHandler()) mm::LeaveHandler()();
}

EMSCRIPTEN_KEEPALIVE void mm_web_page_leave() {
    if (mm::LeaveHandler()) mm::LeaveHandler()();
}

}  // extern "C"
