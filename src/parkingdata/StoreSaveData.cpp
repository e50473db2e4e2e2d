/*
 * Turns the store record into a checksummed byte block and back, and moves that block to and from
 * disk. Save writes what ToBytes builds; Load reads the file and lets FromBytes judge it, so a
 * reader sees either a whole record or a fresh one with a status. ToBytes and FromBytes must
 * change together, since offsets and kFixedBytes follow the written order.
 */
#include "src/parkingdata/StoreSaveData.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace mm::Orvane {

namespace {

constexpr std::array<std::uint8_t, 4> kMagic = {'M', 'M', 'S', 'D'};
constexpr std::uint32_t kFormatVersion = 1;
// Header, count, the two selected ids and the checksum around the list of ids.
constexpr size_t kFixedBytes = 4 + 4 + 4 + 4 + 4 + 4;

std::uint32_t StoreFileCrc32(const std::uint8_t* data, size_t size) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        // The subtraction makes a mask of all ones when the low bit is set and zero otherwise, so
        // the polynomial is applied without a branch.
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void PutU32(std::vector<std::uint8_t>& bytes, std::uint32_t value) {
    // Shifting, rather than copying memory, puts the low byte first on any processor.
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<std::uint8_t>(value >> shift));
}

std::uint32_t GetU32(const std::uint8_t* at) {
    // The bytes are widened before shifting so that a high top byte cannot run into the sign bit
    // of an int. The caller must have checked that four bytes are there.
    return static_cast<std::uint32_t>(at[0]) | static_cast<std::uint32_t>(at[1]) << 8 |
           static_cast<std::uint32_t>(at[2]) << 16 | static_cast<std::uint32_t>(at[3]) << 24;
}

}  // namespace

bool StoreSaveData::IsUnlocked(int id) const {
    return std::find(unlockedProductsIds.begin(), unlockedProductsIds.end(), id) != unlockedProductsIds.end();
}

bool StoreSaveData::AddUnlocked(int id) {
    if (IsUnlocked(id)) return false;
    unlockedProductsIds.push_back(id);
    return true;
}

std::vector<std::uint8_t> StoreSaveData::ToBytes() const {
    std::vector<std::uint8_t> bytes(kMagic.begin(), kMagic.end());
    PutU32(bytes, kFormatVersion);
    PutU32(bytes, static_cast<std::uint32_t>(unlockedProductsIds.size()));
    for (int id : unlockedProductsIds) PutU32(bytes, static_cast<std::uint32_t>(id));
    PutU32(bytes, static_cast<std::uint32_t>(selectedCharacterSkinId));
    PutU32(bytes, static_cast<std::uint32_t>(selectedEnvironmentSkinId));
    // The checksum is computed before its own four bytes are appended, so it covers just what
    // precedes it.
    PutU32(bytes, StoreFileCrc32(bytes.data(), bytes.size()));
    return bytes;
}

bool StoreSaveData::FromBytes(const std::vector<std::uint8_t>& bytes, StoreSaveData& record) {
    if (bytes.size() < kFixedBytes || !std::equal(kMagic.begin(), kMagic.end(), bytes.begin())) return false;
    if (GetU32(bytes.data() + 4) != kFormatVersion) return false;
    const std::uint32_t count = GetU32(bytes.data() + 8);
    // Dividing first keeps a huge count from overflowing the multiplication. The size must then
    // match exactly: two ids need 24 + 8 = 32 bytes.
    if (count > (bytes.size() - kFixedBytes) / 4 || bytes.size() != kFixedBytes + size_t{count} * 4)
        return false;
    const size_t checked = bytes.size() - 4;
    if (GetU32(bytes.data() + checked) != StoreFileCrc32(bytes.data(), checked)) return false;

    // Filled apart from the output, which is replaced only at the end.
    StoreSaveData read;
    const std::uint8_t* at = bytes.data() + 12;
    // Going through AddUnlocked drops repeated ids; the loop leaves the pointer at the two
    // selected ids.
    for (std::uint32_t i = 0; i < count; ++i, at += 4) read.AddUnlocked(static_cast<int>(GetU32(at)));
    read.selectedCharacterSkinId = static_cast<int>(GetU32(at));
    read.selectedEnvironmentSkinId = static_cast<int>(GetU32(at + 4));
    record = std::move(read);
    return true;
}

FileResult<> StoreSaveData::Save(const std::string& path, const StoreSaveData& record) {
    return FileSerializer::WriteBytes(path, record.ToBytes());
}

StoreLoadResult StoreSaveData::Load(const std::string& path) {
    StoreLoadResult result;
    const auto bytes = FileSerializer::ReadBytes(path);
    if (!bytes) {
        result.status =
            bytes.Error() == FileError::Missing ? StoreLoadStatus::Missing : StoreLoadStatus::Unreadable;
        result.errorText = bytes.ErrorText();
        return result;
    }
    if (!FromBytes(bytes.Value(), result.record)) {
        result.status = StoreLoadStatus::Damaged;
        result.errorText = "\"" + path + "\" is not a whole store record";
        return result;
    }
    result.status = StoreLoadStatus::Loaded;
    return result;
}

}  // namespace mm::Orvane
