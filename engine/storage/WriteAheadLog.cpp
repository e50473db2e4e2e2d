/*
 * Replays the checksum chain of an SQLite write-ahead log read wholly into memory, and reports
 * when frames of the current generation lie behind a bad one. The header supplies the word order,
 * page size, salts and first checksum. Every good frame then extends that running sum, so frames
 * can only be verified in file order.
 */
#include "engine/storage/WriteAheadLog.h"

#include "engine/storage/FileSerializer.h"

#include <cstdint>
#include <span>
#include <vector>

namespace mm {
namespace {

constexpr size_t kHeaderSize = 32;
constexpr size_t kFrameHeaderSize = 24;
constexpr uint32_t kMagicLittleEndian = 0x377f0682;
constexpr uint32_t kMagicBigEndian = 0x377f0683;

uint32_t BigEndian32(const uint8_t* bytes) {
    return (uint32_t{bytes[0]} << 24) | (uint32_t{bytes[1]} << 16) | (uint32_t{bytes[2]} << 8) | bytes[3];
}

uint32_t Word(const uint8_t* bytes, bool isBigEndian) {
    return isBigEndian ? BigEndian32(bytes)
                       : (uint32_t{bytes[3]} << 24) | (uint32_t{bytes[2]} << 16) | (uint32_t{bytes[1]} << 8) |
                             bytes[0];
}

struct Checksum {
    uint32_t s0 = 0, s1 = 0;
    bool operator==(const Checksum&) const = default;
};

// SQLite's running checksum over pairs of 32-bit words.
Checksum Add(Checksum sum, std::span<const uint8_t> bytes, bool isBigEndian) {
    // Each word feeds the other sum, so order matters. A tail shorter than 8 bytes would be
    // skipped; callers pass 24, 8 or a whole page, all multiples of 8.
    for (size_t i = 0; i + 8 <= bytes.size(); i += 8) {
        sum.s0 += Word(&bytes[i], isBigEndian) + sum.s1;
        sum.s1 += Word(&bytes[i + 4], isBigEndian) + sum.s0;
    }
    return sum;
}

// Stored checksums are big-endian whichever magic is used; the magic only selects the word order
// for summing.
Checksum Stored(const uint8_t* bytes) {
    return {BigEndian32(bytes), BigEndian32(bytes + 4)};
}

}  // namespace

std::optional<WriteAheadLogDamage> FindWriteAheadLogDamage(const std::string& path) {
    FileResult<std::vector<uint8_t>> read = FileSerializer::ReadBytes(path);
    // An unreadable file yields the same empty result as a whole log.
    if (!read) return std::nullopt;
    const std::vector<uint8_t>& log = read.Value();
    if (log.size() < kHeaderSize) return std::nullopt;
    const uint32_t magic = BigEndian32(&log[0]);
    const uint32_t pageSize = BigEndian32(&log[8]);
    const bool isBigEndian = magic == kMagicBigEndian;
    const bool isPageSizeValid = pageSize >= 512 && pageSize <= 65536 && (pageSize & (pageSize - 1)) == 0;
    // With an unusable page size, 4096 serves only to estimate the frame count for the bad-header
    // result.
    const size_t frameSize = kFrameHeaderSize + (isPageSizeValid ? pageSize : 4096);
    const int frames = static_cast<int>((log.size() - kHeaderSize) / frameSize);

    Checksum sum = Add({}, std::span(log).first(24), isBigEndian);
    const bool isHeaderValid = (magic == kMagicLittleEndian || magic == kMagicBigEndian) && isPageSizeValid &&
                               sum == Stored(&log[24]);
    if (!isHeaderValid) {
        // SQLite ignores the whole log: anything in it is lost.
        if (frames > 0) return WriteAheadLogDamage{0, frames};
        return std::nullopt;
    }
    const uint8_t* salts = &log[16];
    auto isCurrent = [&](const uint8_t* frame) { return std::equal(salts, salts + 8, frame + 8); };

    int firstBad = -1, lastCurrent = -1;
    for (int i = 0; i < frames; ++i) {
        const uint8_t* frame = &log[kHeaderSize + static_cast<size_t>(i) * frameSize];
        if (isCurrent(frame)) lastCurrent = i;
        // The chain is broken from here on, so later frames are judged by their salts alone.
        if (firstBad >= 0) continue;
        sum = Add(sum, std::span(frame, 8), isBigEndian);
        sum = Add(sum, std::span(frame + kFrameHeaderSize, pageSize), isBigEndian);
        if (!isCurrent(frame) || sum != Stored(frame + 16)) firstBad = i;
    }
    // With five current frames and frame 2 bad, firstBad is 2 and lastCurrent 4, giving {2, 5}. If
    // only frame 4 is bad, both are 4 and the log is merely torn.
    if (firstBad < 0 || lastCurrent <= firstBad) return std::nullopt;
    return WriteAheadLogDamage{firstBad, lastCurrent + 1};
}

}  // namespace mm
