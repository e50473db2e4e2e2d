#pragma once
// The advertisement formats an ad network serves.

#include <string_view>

namespace mm {

enum class AdFormat { Interstitial, Rewarded, Banner, MRec, AppOpen };

constexpr int kAdFormatCount = 5;

constexpr std::string_view AdFormatName(AdFormat format) {
    constexpr std::string_view kNames[kAdFormatCount] = {"interstitial", "rewarded", "banner", "mrec",
                                                         "app-open"};
    return kNames[static_cast<int>(format)];
}

// Interstitial, rewarded and app-open cover the whole screen until the player closes them.
constexpr bool IsFullScreen(AdFormat format) {
    return format != AdFormat::Banner && format != AdFormat::MRec;
}

}  // namespace mm
