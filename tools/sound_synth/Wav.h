#pragma once
// Wav: 16-bit PCM mono RIFF files, written by the synthesiser and read back by its checks.

#include "tools/sound_synth/Signal.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace mm::synth {

struct WavData {
    int SampleRate = 0;
    int Channels = 0;
    int BitsPerSample = 0;
    std::vector<int16_t> Samples;
};

// Samples outside [-1, 1] are clamped.
std::vector<uint8_t> EncodeWav(const Buffer& buffer, int sampleRate = kSampleRate);
// Reads a 16-bit PCM file; anything else, or a truncated file, gives nothing and a reason.
std::optional<WavData> DecodeWav(std::span<const uint8_t> bytes, std::string* error = nullptr);

}  // namespace mm::synth
