#pragma once
// AdCardPresenter: draws the house network's full-screen card. The network decides what the
// card means (when it may close, when a reward is earned); the presenter only shows it, follows
// its progress each frame and reports the player's tap on the close control.

#include "engine/services/AdFormat.h"

#include <functional>

namespace mm {

struct AdCard {
    AdFormat format = AdFormat::Interstitial;
    float rewardSeconds = 0;  // rewarded: the countdown the player must watch to its end
    float closableAfterSeconds = 0;
};

struct AdCardProgress {
    float elapsedSeconds = 0;
    bool isClosable = false;
    bool isRewardEarned = false;
};

class AdCardPresenter {
public:
    virtual ~AdCardPresenter() = default;
    // `onCloseTapped` may be called at any time; the network ignores it until the card may close.
    virtual void ShowCard(const AdCard& card, std::function<void()> onCloseTapped) = 0;
    virtual void UpdateCard(const AdCardProgress& progress) = 0;
    virtual void HideCard() = 0;
};

}  // namespace mm
