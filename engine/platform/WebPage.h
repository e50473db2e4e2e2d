#pragma once
// WebPage: the browser page around the game (web build only). A hidden page pauses the game the
// way a backgrounded app is paused and a shown one resumes it; the page's CSS safe-area insets
// (env(safe-area-inset-*)) are the safe area; audio, which browsers start suspended, starts on
// the first touch, click or key.

#include "engine/platform/SafeArea.h"

#include <functional>

namespace mm {

class WebPage {
public:
    // `onLeave` runs when the page is hidden (after the pause) or closed (pagehide): the last
    // moment to keep what the game holds.
    static void Install(std::function<void()> onLeave);
    // The insets the page reports now, in CSS pixels (the window's own pixels).
    static SafeAreaInsets PageSafeArea();
    // Takes the page's insets as the safe area now and again whenever the page changes size.
    static void FollowPageSafeArea();
};

}  // namespace mm
