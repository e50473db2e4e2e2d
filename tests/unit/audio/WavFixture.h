/*
 * Assembles the bytes from the inside out: a spec becomes format and data bodies, each body is
 * framed as a chunk, and the RIFF header goes around them. Tests can stop at any stage to reorder,
 * shorten or replace a part. Values are written as given, without checks, so broken files can be
 * built too.
 */
#pragma once
// Builds small WAV files in memory so tests need no sound files on disk.

#include <cstdint>
#include <string>
#include <vector>

namespace mm::test {

// The defaults describe a playable file. Changing `bits` alters just the header, as samples are
// written as 16-bit regardless.
struct WavSpec {
    uint16_t tag = 1;  // PCM
    uint16_t channels = 1;
    uint32_t sampleRate = 8000;
    uint16_t bits = 16;
    int blockAlign = -1;  // -1: channels × 2
    std::vector<int16_t> samples{0, 1000, -1000, 32767};
};

// Low byte first; bits above the lowest 16 are dropped.
inline void PutU16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(v & 0xff);
    out.push_back((v >> 8) & 0xff);
}
inline void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    PutU16(out, v & 0xffff);
    PutU16(out, v >> 16);
}
// `id` needs at least four characters. The size field leaves out the pad byte.
inline void PutChunk(std::vector<uint8_t>& out, const char* id, const std::vector<uint8_t>& body) {
    out.insert(out.end(), id, id + 4);
    PutU32(out, static_cast<uint32_t>(body.size()));
    out.insert(out.end(), body.begin(), body.end());
    if (body.size() % 2) out.push_back(0);
}

inline std::vector<uint8_t> FmtChunk(const WavSpec& wav) {
    std::vector<uint8_t> fmt;
    PutU16(fmt, wav.tag);
    PutU16(fmt, wav.channels);
    PutU32(fmt, wav.sampleRate);
    // An explicit value also feeds the byte rate: 3 at 8000 Hz gives 24000.
    uint16_t align = wav.blockAlign < 0 ? wav.channels * 2 : wav.blockAlign;
    PutU32(fmt, wav.sampleRate * align);
    PutU16(fmt, align);
    PutU16(fmt, wav.bits);
    return fmt;
}

inline std::vector<uint8_t> DataChunk(const std::vector<int16_t>& samples) {
    std::vector<uint8_t> data;
    for (int16_t s : samples) PutU16(data, static_cast<uint16_t>(s));
    return data;
}

// RIFF header around the given chunks (already framed with PutChunk).
inline std::vector<uint8_t> Riff(const std::vector<uint8_t>& chunks) {
    std::vector<uint8_t> out{'R', 'I', 'F', 'F'};
    // The extra 4 counts "WAVE": 40 bytes of chunks give 44.
    PutU32(out, static_cast<uint32_t>(chunks.size() + 4));
    out.insert(out.end(), {'W', 'A', 'V', 'E'});
    out.insert(out.end(), chunks.begin(), chunks.end());
    return out;
}

inline std::vector<uint8_t> Wav(const WavSpec& wav) {
    std::vector<uint8_t> chunks;
    PutChunk(chunks, "fmt ", FmtChunk(wav));
    PutChunk(chunks, "data", DataChunk(wav.samples));
    return Riff(chunks);
}

// A mono tone of `seconds` at 8 kHz.
inline std::vector<int16_t> Tone(double seconds) {
    std::vector<int16_t> samples(static_cast<size_t>(seconds * 8000));
    // A ramp from -8000 to 7000 that repeats every 16 samples. The unsigned subtraction wraps, and
    // the cast brings back the negative value.
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<int16_t>((i % 16) * 1000 - 8000);
    return samples;
}

}  // namespace mm::test
