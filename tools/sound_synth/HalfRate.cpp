/*
 * Halves a buffer's sample rate by low-pass filtering it and computing the result only at every
 * second source sample, so no work goes into values that would be dropped. The filter taps are
 * built on the first call and reused.
 */
#include "tools/sound_synth/HalfRate.h"

#include <array>
#include <cmath>
#include <numbers>

namespace mm::synth {

namespace {

constexpr int kTaps = 63;
constexpr double kCutoff = 0.225;  // of the source rate: 9.9 kHz at 44.1 kHz, below the new 11 kHz limit

// A windowed-sinc low-pass (Blackman window), normalised to unity gain.
std::array<float, kTaps> LowPass() {
    std::array<double, kTaps> taps{};
    double sum = 0;
    for (int i = 0; i < kTaps; ++i) {
        double n = i - (kTaps - 1) / 2.0;
        double sinc =
            n == 0 ? 2 * kCutoff : std::sin(2 * std::numbers::pi * kCutoff * n) / (std::numbers::pi * n);
        double phase = 2 * std::numbers::pi * i / (kTaps - 1);
        double window = 0.42 - 0.5 * std::cos(phase) + 0.08 * std::cos(2 * phase);
        taps[i] = sinc * window;
        sum += taps[i];
    }
    std::array<float, kTaps> normalised{};
    for (int i = 0; i < kTaps; ++i) normalised[i] = static_cast<float>(taps[i] / sum);
    return normalised;
}

}  // namespace

Buffer HalveRate(const Buffer& source) {
    static const std::array<float, kTaps> taps = LowPass();
    const int size = static_cast<int>(source.size());
    // Odd lengths round up: 5 samples give 3, centred on source positions 0, 2 and 4.
    Buffer halved((source.size() + 1) / 2);
    for (int out = 0; out < static_cast<int>(halved.size()); ++out) {
        int centre = 2 * out;
        float value = 0;
        for (int i = 0; i < kTaps; ++i) {
            int at = centre + i - (kTaps - 1) / 2;
            // The filter reaches 31 samples to each side; positions beyond the buffer count as
            // silence.
            if (at >= 0 && at < size) value += taps[i] * source[at];
        }
        halved[out] = value;
    }
    return halved;
}

}  // namespace mm::synth
