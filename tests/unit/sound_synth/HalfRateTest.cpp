// Halving the sample rate keeps what the lower rate can carry and drops what would fold back.

#include "tools/sound_synth/HalfRate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace mm::synth {
namespace {

Buffer Sine(float hz, int samples) {
    Buffer buffer(samples);
    for (int i = 0; i < samples; ++i)
        buffer[i] = std::sin(2 * std::numbers::pi_v<float> * hz * i / kSampleRate);
    return buffer;
}

// Peak level away from the ends, where the filter runs past the clip.
float Peak(const Buffer& buffer) {
    float peak = 0;
    for (size_t i = 100; i + 100 < buffer.size(); ++i) peak = std::max(peak, std::abs(buffer[i]));
    return peak;
}

TEST(HalfRateTest, PassesTonesBelowTheNewLimitAndStopsTonesAboveIt) {
    struct Case {
        float hz;
        float minPeak, maxPeak;
    };
    for (Case c : {Case{440, 0.98f, 1.02f}, Case{4000, 0.98f, 1.02f}, Case{8000, 0.95f, 1.02f},
                   Case{13000, 0, 0.01f}, Case{18000, 0, 0.01f}}) {
        SCOPED_TRACE(c.hz);
        float peak = Peak(HalveRate(Sine(c.hz, 8820)));
        EXPECT_GE(peak, c.minPeak);
        EXPECT_LE(peak, c.maxPeak);
    }
}

TEST(HalfRateTest, KeepsTheLengthInTime) {
    EXPECT_EQ(HalveRate(Buffer(1000)).size(), 500u);
    EXPECT_EQ(HalveRate(Buffer(1001)).size(), 501u);
    EXPECT_TRUE(HalveRate(Buffer{}).empty());
}

}  // namespace
}  // namespace mm::synth
