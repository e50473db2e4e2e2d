#pragma once
// StoreRoulette: the rules of the store's random unlock — which products of a page can be won,
// when an unlock may start, and the rhythm of the highlight that runs over the locked cells
// (ticks slowing from 0.05 s to 0.5 s apart over about three seconds).

#include "src/parkingdata/StoreProduct.h"

#include <random>
#include <vector>

namespace mm::Orvane {

class StoreRoulette {
public:
    static constexpr float kFirstDelay = 0.05f;
    static constexpr float kLastDelay = 0.5f;
    static constexpr float kSlowDownSeconds = 3.0f;

    // The page's products that are neither unlocked nor placeholders, in page order.
    static std::vector<StoreProduct*> LockedSet(const std::vector<StoreProduct*>& page);
    // An unlock may start: something to win, enough coins, no roulette running.
    static bool CanStart(const std::vector<StoreProduct*>& lockedSet, int coins, int price, bool isRunning);

    // The waits after each highlight move, in order; empty with a single locked product.
    static std::vector<float> TickDelays(size_t lockedCount);
    // The wait between the last highlight and the unlock (the single wait for one product).
    static float FinalWait(size_t lockedCount);

    // A random member of the set other than `current` (any member when current is null or
    // the set has one member).
    static StoreProduct* PickOther(const std::vector<StoreProduct*>& lockedSet, const StoreProduct* current,
                                   std::mt19937& random);
};

}  // namespace mm::Orvane
