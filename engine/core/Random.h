#pragma once
// One seedable generator for the whole game. Integer ranges exclude the upper bound, float
// ranges include both bounds.

#include <cstdint>
#include <random>

namespace mm {

class Random {
public:
    static void Seed(uint32_t seed) { Engine().seed(seed); }
    // Uniform over [min, max); returns min when max <= min.
    static int Range(int min, int max);
    // Uniform over [min, max].
    static float Range(float min, float max);
    // Uniform over [0, 1].
    static float Value() { return Range(0.0f, 1.0f); }

    static std::mt19937& Engine();
};

}  // namespace mm
