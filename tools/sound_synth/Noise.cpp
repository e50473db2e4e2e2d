#include "tools/sound_synth/Noise.h"

namespace mm::synth {

float Noise::NextUnit() {
    // splitmix64: tiny, well mixed, and fully specified (std distributions are not).
    uint64_t z = (_State += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return static_cast<float>(z >> 40) / static_cast<float>(1ull << 24);
}

float Noise::Next() {
    return NextUnit() * 2.0f - 1.0f;
}

}  // namespace mm::synth
