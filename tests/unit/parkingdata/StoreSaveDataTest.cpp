// The skin store's record in "StoreData.dat": round trip and damaged files.

#include "src/parkingdata/StoreSaveData.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace mm::Orvane {
namespace {

// Checks that a store record survives being turned into bytes and files, that damaged bytes are
// refused without touching the target record, and that unlocked ids stay unique. This sample, with
// four ids and a selection of each type, is the source for both the round trip and the damaged
// copies.
StoreSaveData SampleStoreRecord() {
    StoreSaveData record;
    record.unlockedProductsIds = {0, 100, 2, 101};
    record.selectedCharacterSkinId = 2;
    record.selectedEnvironmentSkinId = 101;
    return record;
}

TEST(StoreSaveDataTest, RecordsRoundTripThroughBytesAndFiles) {
    const StoreSaveData record = SampleStoreRecord();
    StoreSaveData read;
    ASSERT_TRUE(StoreSaveData::FromBytes(record.ToBytes(), read));
    EXPECT_EQ(read, record);
    // The target still holds the four sample ids, so this also shows that reading replaces old
    // contents instead of adding to them.
    ASSERT_TRUE(StoreSaveData::FromBytes(StoreSaveData{}.ToBytes(), read));
    EXPECT_EQ(read, StoreSaveData{});

    const std::string path =
        (std::filesystem::temp_directory_path() / "parkdata-store-roundtrip.dat").string();
    ASSERT_TRUE(StoreSaveData::Save(path, record));
    const StoreLoadResult loaded = StoreSaveData::Load(path);
    EXPECT_EQ(loaded.status, StoreLoadStatus::Loaded);
    EXPECT_EQ(loaded.record, record);
    std::filesystem::remove(path);
    EXPECT_EQ(StoreSaveData::Load(path).status, StoreLoadStatus::Missing);
}

TEST(StoreSaveDataTest, DamagedBytesAreRefused) {
    const std::vector<std::uint8_t> good = SampleStoreRecord().ToBytes();
    struct Damage {
        const char* what;
        std::vector<std::uint8_t> bytes;
    };
    std::vector<Damage> cases = {
        {"empty", {}},
        {"cut short", {good.begin(), good.end() - 5}},
        {"one byte too many", good},
        {"another magic", good},
        {"a flipped id bit", good},
        {"a count past the end", good},
    };
    // These indexes follow the order of the list above; inserting a case in the middle would
    // damage the wrong copy.
    cases[2].bytes.push_back(0);
    cases[3].bytes[0] = 'X';
    // The length stays right, so the change has to be noticed from the contents alone.
    cases[4].bytes[13] ^= 0x10;
    // The sample holds four ids, so a reader that believed a count of 200 would run past the
    // buffer.
    cases[5].bytes[8] = 200;
    for (const Damage& damage : cases) {
        StoreSaveData read = SampleStoreRecord();
        // The sample selects 2, so a reader that fills the record before finding the damage would
        // overwrite this 77 and be caught.
        read.selectedCharacterSkinId = 77;
        EXPECT_FALSE(StoreSaveData::FromBytes(damage.bytes, read)) << damage.what;
        EXPECT_EQ(read.selectedCharacterSkinId, 77) << damage.what << " changed the record";
    }
}

TEST(StoreSaveDataTest, UnlockedIdsStayUnique) {
    StoreSaveData record;
    EXPECT_TRUE(record.AddUnlocked(3));
    EXPECT_FALSE(record.AddUnlocked(3));
    EXPECT_EQ(record.unlockedProductsIds, std::vector<int>{3});
    EXPECT_TRUE(record.IsUnlocked(3));
    EXPECT_FALSE(record.IsUnlocked(4));
}

}  // namespace
}  // namespace mm::Orvane
