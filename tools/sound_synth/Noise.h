#pragma once
// Noise: seeded white noise, our own generator so every build writes the same bytes.

#include <cstdint>

namespace mm::synth {

class Noise {
public:
    explicit Noise(uint64_t seed) : _State(seed) {}

    // Uniform in [-1, 1].
    float Next();
    // Uniform in [0, 1).
    float NextUnit();

private:
    uint64_t _State;
};

}  // namespace mm::synth
