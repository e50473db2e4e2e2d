/*
 * Narrows a page to its winnable products, decides whether a spin may start, and supplies its
 * timing and random picks. No state is kept between calls: the caller holds the locked set, the
 * current pick and the random engine.
 */
#include "src/parkingdata/StoreRoulette.h"

#include <algorithm>

namespace mm::Orvane {

std::vector<StoreProduct*> StoreRoulette::LockedSet(const std::vector<StoreProduct*>& page) {
    std::vector<StoreProduct*> locked;
    for (StoreProduct* product : page) {
        if (product && !product->IsUnlocked() && product->behaviourType != BehaviourType::Dummy)
            locked.push_back(product);
    }
    return locked;
}

bool StoreRoulette::CanStart(const std::vector<StoreProduct*>& lockedSet, int coins, int price,
                             bool isRunning) {
    return !lockedSet.empty() && coins >= price && !isRunning;
}

std::vector<float> StoreRoulette::TickDelays(size_t lockedCount) {
    std::vector<float> delays;
    if (lockedCount < 2) return delays;
    float delay = kFirstDelay, t = 0;
    while (delay < kLastDelay) {
        t += delay;
        // Each wait comes to 1.15 times the one before: 0.0575, 0.0661 and so on. The seventeenth,
        // about 0.54, is stored before the loop sees that it has passed kLastDelay.
        delay = kFirstDelay + (kLastDelay - kFirstDelay) * t / kSlowDownSeconds;
        delays.push_back(delay);
    }
    return delays;
}

float StoreRoulette::FinalWait(size_t lockedCount) {
    const std::vector<float> delays = TickDelays(lockedCount);
    // About 0.27 s after a full run of ticks, 0.025 s without ticks.
    return (delays.empty() ? kFirstDelay : delays.back()) / 2;
}

StoreProduct* StoreRoulette::PickOther(const std::vector<StoreProduct*>& lockedSet,
                                       const StoreProduct* current, std::mt19937& random) {
    if (lockedSet.empty()) return nullptr;
    std::vector<StoreProduct*> choices;
    for (StoreProduct* product : lockedSet)
        if (product != current) choices.push_back(product);
    if (choices.empty()) choices = lockedSet;
    std::uniform_int_distribution<size_t> pick(0, choices.size() - 1);
    return choices[pick(random)];
}

}  // namespace mm::Orvane
