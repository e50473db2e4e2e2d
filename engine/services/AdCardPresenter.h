#pragma once
// AdCardPresenter: draws the house networks' advertisements — the full-screen card, and the
// banner and medium rectangle where their views were placed. The network decides what a card
// means (when it may close, when a reward is earned); the presenter only shows it, follows its
// progress each frame and reports the player's tap on the close control.

#include "engine/services/AdFormat.h"
#include "engine/services/AdNetwork.h"

#include <functional>

namespace mm {

// Which house stand-in an advertisement comes from: the game's own network in the mediation
// slot, or the partner network that stands in for the second network. They look different.
enum class HouseAdBrand { Garage, Partner };

struct AdCard {
    AdFormat format = AdFormat::Interstitial;
    HouseAdBrand brand = HouseAdBrand::Garage;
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
    // A banner or medium rectangle of `brand` appears at its placement; hiding takes away only
    // that brand's view (the other network's banner may have taken the place meanwhile).
    virtual void ShowView(AdFormat format, HouseAdBrand brand, const AdViewPlacement& placement) = 0;
    virtual void HideView(AdFormat format, HouseAdBrand brand) = 0;
};

}  // namespace mm
