/*
 * Draws numbers from one shared Mersenne Twister, which starts from random_device on first use
 * until Seed resets it.
 */
#include "engine/core/Random.h"

#include <cmath>

namespace mm {

std::mt19937& Random::Engine() {
    static std::mt19937 engine(std::random_device{}());
    return engine;
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // This distribution includes both ends, hence max - 1: Range(0, 3) gives 0, 1 or 2.
    std::uniform_int_distribution<int> distribution(min, max - 1);
    return distribution(Engine());
}

float Random::Range(float min, float max) {
    if (max <= min) return min;
    // uniform_real_distribution is half-open; nextafter makes the upper bound reachable.
    std::uniform_real_distribution<float> distribution(min, std::nextafter(max, INFINITY));
    float value = distribution(Engine());
    return value > max ? max : value;
}

}  // namespace mm
