#pragma once
// AdNetwork: one source of advertisements, in the shape the ad SDKs share — initialise, load one
// advertisement per format, ask whether it is ready, show it, and hear back through a listener
// (on the main thread). Full-screen formats report hidden when the player closes them; banners
// and medium rectangles stay until hidden.

#include "engine/services/AdFormat.h"

#include <functional>
#include <string>
#include <string_view>

namespace mm {

class AdNetworkListener {
public:
    virtual ~AdNetworkListener() = default;
    virtual void OnAdLoaded(AdFormat format) = 0;
    virtual void OnAdLoadFailed(AdFormat format, const std::string& error) = 0;
    virtual void OnAdDisplayFailed(AdFormat format, const std::string& error) = 0;
    virtual void OnAdHidden(AdFormat format) = 0;
    // A rewarded advertisement granted its reward; it may still be on screen.
    virtual void OnAdRewarded(AdFormat format) = 0;
};

class AdNetwork {
public:
    virtual ~AdNetwork() = default;

    // `onInitialised` runs once the network accepts loads; an empty `sdkKey` is allowed.
    virtual void Initialise(std::string_view sdkKey, std::function<void()> onInitialised) = 0;
    // Null stops the events.
    virtual void SetListener(AdNetworkListener* listener) = 0;

    // Requests the advertisement of `format` for `adUnitId`; the listener hears loaded or failed.
    virtual void Load(AdFormat format, std::string_view adUnitId) = 0;
    virtual bool IsReady(AdFormat format) const = 0;
    // Full-screen formats take over the screen (or report a display failure); banners appear.
    virtual void Show(AdFormat format) = 0;
    // Banners and medium rectangles disappear; their advertisement stays loaded.
    virtual void Hide(AdFormat format) = 0;
    // Forgets the loaded advertisement of `format` (not one on screen).
    virtual void Discard(AdFormat format) = 0;
};

}  // namespace mm
