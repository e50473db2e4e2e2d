#pragma once
// AdNetwork: one source of advertisements, in the shape the ad SDKs share — initialise, create
// the banner and medium-rectangle views where the game wants them, load one advertisement per
// format and ad unit, ask whether it is ready, show it, and hear back through a listener.
// Full-screen formats report hidden when the player closes them; banners and medium rectangles
// stay until hidden. Every call names the ad unit, so a binding keeps no game facts of its own.
//
// A binding may call back on any thread: the ad controller takes the events onto the main
// thread (MainThreadQueue).

#include "engine/services/AdFormat.h"

#include <glm/vec4.hpp>

#include <functional>
#include <string>
#include <string_view>

namespace mm {

// Where a banner or medium rectangle sits on the screen and what fills the view around it.
struct AdViewPlacement {
    enum class Position { TopCentre, BottomCentre };
    Position position = Position::BottomCentre;
    glm::vec4 background{0, 0, 0, 0};  // red, green, blue, alpha; transparent by default
};

// What a network tells about an advertisement it loaded, for the log.
struct AdResponseInfo {
    std::string networkName;
    std::string adUnitId;
    std::string responseId;
    std::string ToString() const { return networkName + " " + adUnitId + " " + responseId; }
};

class AdNetworkListener {
public:
    virtual ~AdNetworkListener() = default;
    virtual void OnAdLoaded(AdFormat format, const AdResponseInfo& response) = 0;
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

    // Banners and medium rectangles: makes the (hidden) view for `adUnitId` before its first load.
    virtual void CreateView(AdFormat format, std::string_view adUnitId, const AdViewPlacement& placement) = 0;
    // Requests the advertisement of `format` for `adUnitId`; the listener hears loaded or failed.
    virtual void Load(AdFormat format, std::string_view adUnitId) = 0;
    virtual bool IsReady(AdFormat format, std::string_view adUnitId) const = 0;
    // Full-screen formats take over the screen (or report a display failure); views appear.
    virtual void Show(AdFormat format, std::string_view adUnitId) = 0;
    // Banners and medium rectangles disappear; their advertisement stays loaded.
    virtual void Hide(AdFormat format, std::string_view adUnitId) = 0;
    // Forgets the loaded advertisement of `format` (not one on screen).
    virtual void Discard(AdFormat format) = 0;
};

}  // namespace mm
