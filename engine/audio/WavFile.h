#pragma once
// WavFile: reads RIFF/WAVE sound files holding 16-bit PCM, mono or stereo. Reads only what the
// header promises is there; anything else is an error that says what was wrong.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace mm {

struct WavData {
    int channels = 0;
    int sampleRate = 0;
    std::vector<int16_t> samples;  // interleaved, channels × frames
};

struct WavResult {
    WavData data;
    std::string error;  // empty on success

    bool Ok() const { return error.empty(); }
};

class WavFile {
public:
    static WavResult Parse(std::span<const uint8_t> bytes);
    // Error texts name the file.
    static WavResult Read(const std::string& path);
};

}  // namespace mm
