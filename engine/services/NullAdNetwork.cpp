/*
 * Answers inside the call itself: initialisation completes, loads fail and showing a full-screen
 * format reports a display failure, so a listener must be ready for callbacks before Load or Show
 * returns.
 */
#include "engine/services/NullAdNetwork.h"

#include <fmt/format.h>

namespace mm {

void NullAdNetwork::Initialise(std::string_view, std::function<void()> onInitialised) {
    _Requests.push_back("init");
    if (onInitialised) onInitialised();
}

void NullAdNetwork::Load(AdFormat format, std::string_view adUnitId) {
    _Requests.push_back(fmt::format("load {} {}", AdFormatName(format), adUnitId));
    if (_Listener) _Listener->OnAdLoadFailed(format, kNoFill);
}

void NullAdNetwork::Show(AdFormat format, std::string_view) {
    if (_Listener && IsFullScreen(format)) _Listener->OnAdDisplayFailed(format, "nothing loaded");
}

}  // namespace mm
