// WAV files round-trip, and broken ones are refused with a reason rather than misread.

#include "tools/sound_synth/Wav.h"

#include <gtest/gtest.h>

namespace mm::synth {
namespace {

TEST(WavTest, RoundTripsSamplesAndClampsOverload) {
    // Full scale is 32767 on both sides, so -1 becomes -32767 and not -32768. 0.5 gives 16383.5,
    // which rounds away from zero to 16384. 1.7 and -3 are clamped to the same limits instead of
    // wrapping round.
    Buffer buffer = {0.0f, 0.5f, -0.5f, 1.0f, -1.0f, 1.7f, -3.0f};
    std::vector<uint8_t> bytes = EncodeWav(buffer);
    ASSERT_EQ(bytes.size(), 44u + 2 * buffer.size());
    auto wav = DecodeWav(bytes);
    ASSERT_TRUE(wav);
    EXPECT_EQ(wav->SampleRate, kSampleRate);
    EXPECT_EQ(wav->Channels, 1);
    EXPECT_EQ(wav->BitsPerSample, 16);
    EXPECT_EQ(wav->Samples, (std::vector<int16_t>{0, 16384, -16384, 32767, -32767, 32767, -32767}));
}

TEST(WavTest, RefusesBrokenFiles) {
    std::vector<uint8_t> good = EncodeWav(Buffer(8, 0.25f));
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        const char* reason;
    };
    // Copies the good file and changes one byte, so a refusal can only come from that field.
    auto patched = [&](size_t at, uint8_t value) {
        auto b = good;
        b[at] = value;
        return b;
    };
    // Byte 8 starts the WAVE tag, 20 holds the format code and 34 the bits per sample. The cut
    // file still declares 16 data bytes but has 12; the first 36 bytes end just before the data
    // chunk.
    std::vector<Case> cases = {
        {"empty", {}, "not a RIFF/WAVE file"},
        {"not wave", patched(8, 'X'), "not a RIFF/WAVE file"},
        {"compressed", patched(20, 3), "not PCM"},
        {"8-bit", patched(34, 8), "not 16-bit"},
        {"cut off", std::vector<uint8_t>(good.begin(), good.end() - 4),
         "chunk runs past the end of the file"},
        {"no data", std::vector<uint8_t>(good.begin(), good.begin() + 36), "no data chunk"},
    };
    for (const Case& c : cases) {
        std::string reason;
        EXPECT_FALSE(DecodeWav(c.bytes, &reason)) << c.name;
        EXPECT_EQ(reason, c.reason) << c.name;
    }
}

}  // namespace
}  // namespace mm::synth
