/*
 * Decodes 16-bit PCM WAV files into interleaved samples, reporting problems as text in the result
 * instead of throwing its own errors. Read loads the whole file and passes the bytes to Parse,
 * which walks the RIFF chunks, checks the format chunk and converts the first data chunk it
 * reaches. The format has to come before the data, because the frame size is needed to check the
 * data's length.
 */
#include "engine/audio/WavFile.h"

#include <fmt/format.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>

namespace mm {

namespace {

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatExtensible = 0xFFFE;

// Builds the value from single bytes, low byte first, so neither the machine's byte order nor the
// pointer's alignment matters: 0x44 0xAC gives 0xAC44, or 44100.
uint16_t ReadU16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | p[1] << 8);
}
uint32_t ReadU32(const uint8_t* p) {
    // The casts come before the shifts because a byte would otherwise be promoted to int, and 0x80
    // or more shifted by 24 would reach its sign bit.
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

WavResult Fail(std::string error) {
    return {{}, std::move(error)};
}

struct Format {
    uint16_t tag, channels, blockAlign, bits;
    uint32_t sampleRate;
};

// Checks the fmt chunk; the text of the error when it is not what we play.
std::optional<std::string> CheckFormat(std::span<const uint8_t> chunk, Format& format) {
    // The basic fields end at byte 16, so this bounds the reads below; the extensible form has its
    // own length check.
    if (chunk.size() < 16) return "fmt chunk too short";
    const uint8_t* p = chunk.data();
    // The values follow the member order of Format, not the order in the chunk, which is why the
    // sample rate at offset 4 comes last.
    format = {ReadU16(p), ReadU16(p + 2), ReadU16(p + 12), ReadU16(p + 14), ReadU32(p + 4)};
    if (format.tag == kFormatExtensible) {
        // The sub-format GUID starts with the plain format tag.
        if (chunk.size() < 40) return "extensible fmt chunk too short";
        format.tag = ReadU16(p + 24);
    }
    if (format.tag != kFormatPcm) return fmt::format("unsupported encoding {} (only PCM)", format.tag);
    if (format.bits != 16) return fmt::format("unsupported {}-bit samples (only 16-bit)", format.bits);
    if (format.channels != 1 && format.channels != 2)
        return fmt::format("unsupported {} channels (only mono or stereo)", format.channels);
    if (format.sampleRate == 0 || format.sampleRate > 384000)
        return fmt::format("bad sample rate {}", format.sampleRate);
    // Two bytes per sample make 2 for mono and 4 for stereo. This also guarantees that Parse never
    // takes a remainder by zero.
    if (format.blockAlign != format.channels * 2)
        return fmt::format("bad block size {} for {} channels", format.blockAlign, format.channels);
    return std::nullopt;
}

}  // namespace

WavResult WavFile::Parse(std::span<const uint8_t> bytes) {
    // The length test comes first so that memcmp does not read beyond a short or empty file. The
    // size field at offset 4 is not used; the actual byte count sets the limit.
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        return Fail("not a RIFF/WAVE file");

    std::optional<Format> format;
    size_t offset = 12;
    // A tail of fewer than 8 bytes cannot hold a chunk header and is ignored.
    while (offset + 8 <= bytes.size()) {
        const uint8_t* header = bytes.data() + offset;
        uint32_t size = ReadU32(header + 4);
        offset += 8;
        // Comparing with the bytes that remain avoids a sum that could overflow; the loop
        // condition ensures that offset does not exceed the size here.
        if (size > bytes.size() - offset)
            return Fail(fmt::format("chunk {:?} runs past the end of the file",
                                    std::string_view(reinterpret_cast<const char*>(header), 4)));
        std::span<const uint8_t> chunk = bytes.subspan(offset, size);
        if (std::memcmp(header, "fmt ", 4) == 0) {
            format.emplace();
            if (auto error = CheckFormat(chunk, *format)) return Fail(*error);
        } else if (std::memcmp(header, "data", 4) == 0) {
            if (!format) return Fail("data chunk before the fmt chunk");
            // A stereo frame has 4 bytes, so 10 bytes of data are refused, while 8 bytes give 4
            // samples, or 2 frames.
            if (size % format->blockAlign != 0) return Fail("data chunk ends inside a sample frame");
            WavResult result;
            result.data.channels = format->channels;
            result.data.sampleRate = static_cast<int>(format->sampleRate);
            result.data.samples.resize(size / 2);
            for (size_t i = 0; i < result.data.samples.size(); ++i)
                result.data.samples[i] = static_cast<int16_t>(ReadU16(chunk.data() + 2 * i));
            return result;
        }
        // Chunks are padded to an even size.
        offset += size + (size & 1);
    }
    return Fail(format ? "no data chunk" : "no fmt chunk");
}

WavResult WavFile::Read(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return Fail(fmt::format("cannot open {}", path));
    // The extra parentheses around the first argument keep this from being read as a function
    // declaration.
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad()) return Fail(fmt::format("cannot read {}", path));
    WavResult result = Parse(bytes);
    // Parse knows nothing of the path, so it is put in front here; AudioClip::Load logs this text
    // as it is.
    if (!result.Ok()) result.error = fmt::format("{}: {}", path, result.error);
    return result;
}

}  // namespace mm
