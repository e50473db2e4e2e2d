#pragma once
// StoreSaveData: the skin store's record in "StoreData.dat" — the unlocked product ids (no
// duplicates) and the selected skin of each type.
//
// Byte layout (little-endian): "MMSD", format version (u32 = 1), unlocked count (u32), the ids
// (i32 each), selected car skin id (i32), selected environment skin id (i32), then a CRC-32 of
// everything before it (u32). Anything else is a damaged file.

#include "engine/storage/FileSerializer.h"

#include <cstdint>
#include <string>
#include <vector>

namespace mm::Orvane {

struct StoreLoadResult;

struct StoreSaveData {
    std::vector<int> unlockedProductsIds;
    int selectedCharacterSkinId = 0;
    int selectedEnvironmentSkinId = 0;

    bool IsUnlocked(int id) const;
    // Adds the id unless it is listed already; false when it was.
    bool AddUnlocked(int id);

    std::vector<std::uint8_t> ToBytes() const;
    // False (and `record` left alone) for bytes that are not a whole, intact record.
    static bool FromBytes(const std::vector<std::uint8_t>& bytes, StoreSaveData& record);

    static FileResult<> Save(const std::string& path, const StoreSaveData& record);

    static StoreLoadResult Load(const std::string& path);

    bool operator==(const StoreSaveData&) const = default;
};

enum class StoreLoadStatus { Loaded, Missing, Damaged, Unreadable };

struct StoreLoadResult {
    StoreLoadStatus status = StoreLoadStatus::Missing;
    StoreSaveData record;  // a fresh record unless Loaded
    std::string errorText;
};

}  // namespace mm::Orvane
