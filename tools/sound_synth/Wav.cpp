/*
 * Converts between float sample buffers and 16-bit PCM WAV bytes held in memory. Encoding writes a
 * fixed 44-byte header followed by the samples. Decoding walks the chunks in file order, skips
 * those it does not know and returns at the first data chunk, which must come after the format
 * chunk. The small helpers build and read values byte by byte, low byte first, so the result does
 * not depend on the machine's byte order.
 */
#include "tools/sound_synth/Wav.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace mm::synth {

namespace {

void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void PutU16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}
void PutTag(std::vector<uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}

// Does no bounds check; the caller must ensure that four bytes exist at the offset.
uint32_t U32(std::span<const uint8_t> b, size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}
uint16_t U16(std::span<const uint8_t> b, size_t at) {
    return static_cast<uint16_t>(b[at] | (b[at + 1] << 8));
}
bool IsTag(std::span<const uint8_t> b, size_t at, const char* tag) {
    return std::memcmp(&b[at], tag, 4) == 0;
}

// Lets a decode step report its reason and return empty in one statement; a null error pointer
// drops the reason.
std::optional<WavData> Fail(std::string* error, const char* reason) {
    if (error) *error = reason;
    return std::nullopt;
}

}  // namespace

std::vector<uint8_t> EncodeWav(const Buffer& buffer, int sampleRate) {
    const uint32_t dataBytes = static_cast<uint32_t>(buffer.size() * 2);
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // The RIFF size leaves out its own tag and size field, 8 of the 44 header bytes. 100 samples
    // give 200 data bytes and a size of 236.
    PutU32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutU32(out, 16);
    PutU16(out, 1);  // PCM
    PutU16(out, 1);  // mono
    PutU32(out, static_cast<uint32_t>(sampleRate));
    PutU32(out, static_cast<uint32_t>(sampleRate * 2));
    PutU16(out, 2);   // block align
    PutU16(out, 16);  // bits per sample
    PutTag(out, "data");
    PutU32(out, dataBytes);
    for (float s : buffer) {
        // Scaling by 32767 keeps both ends symmetric: 1 becomes 32767 and -1 becomes -32767, so
        // neither overflows 16 bits.
        auto v = static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
        PutU16(out, static_cast<uint16_t>(v));
    }
    return out;
}

std::optional<WavData> DecodeWav(std::span<const uint8_t> bytes, std::string* error) {
    if (bytes.size() < 12 || !IsTag(bytes, 0, "RIFF") || !IsTag(bytes, 8, "WAVE"))
        return Fail(error, "not a RIFF/WAVE file");
    WavData wav;
    bool hasFormat = false;
    size_t at = 12;
    while (at + 8 <= bytes.size()) {
        uint32_t size = U32(bytes, at + 4);
        size_t body = at + 8;
        // The loop condition guarantees that body is within the file, so the subtraction cannot
        // wrap, and comparing this way avoids adding an untested size to an offset.
        if (size > bytes.size() - body) return Fail(error, "chunk runs past the end of the file");
        if (IsTag(bytes, at, "fmt ")) {
            if (size < 16) return Fail(error, "format chunk too short");
            if (U16(bytes, body) != 1) return Fail(error, "not PCM");
            wav.Channels = U16(bytes, body + 2);
            wav.SampleRate = static_cast<int>(U32(bytes, body + 4));
            wav.BitsPerSample = U16(bytes, body + 14);
            if (wav.BitsPerSample != 16) return Fail(error, "not 16-bit");
            hasFormat = true;
        } else if (IsTag(bytes, at, "data")) {
            if (!hasFormat) return Fail(error, "data before format");
            // An odd trailing byte is dropped. Samples stay in file order, so several channels
            // would remain interleaved.
            wav.Samples.resize(size / 2);
            for (size_t i = 0; i < wav.Samples.size(); ++i)
                wav.Samples[i] = static_cast<int16_t>(U16(bytes, body + 2 * i));
            return wav;
        }
        // A chunk of 5 bytes advances by 6. Without the pad byte the next tag would be read one
        // byte early.
        at = body + size + (size & 1);  // chunks are padded to even sizes
    }
    return Fail(error, "no data chunk");
}

}  // namespace mm::synth
