// A disk that cannot take a byte more: the store is played on read-only, changes wait in memory,
// and are stored once the disk has room again.

#include "StorageFixture.h"
#include "tests/harness/FullDisk.h"

using namespace mm;

namespace {

class PlayerPrefsFullDiskTest : public StorageFixture {
protected:
    static void Seconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) Runtime::Step(1.0f / 60);
    }
};

TEST_F(PlayerPrefsFullDiskTest, AFullDiskAtStartPlaysOnTheStoredValuesAndStoresThemLater) {
    ASSERT_TRUE(PlayerPrefs::Open(DbPath()));
    PlayerPrefs::SetInt("PlayerLevel", 12);
    PlayerPrefs::Close();
    {
        FullDisk full;
        log.Clear();
        ASSERT_TRUE(PlayerPrefs::Open(DbPath()));
        EXPECT_EQ(PlayerPrefs::GetInt("PlayerLevel"), 12) << "the saved game, not a new one";
        EXPECT_TRUE(PlayerPrefs::IsSaveFailing());
        PlayerPrefs::SetInt("PlayerLevel", 13);
        Seconds(12);  // two retries while the disk is full
        EXPECT_EQ(PlayerPrefs::GetInt("PlayerLevel"), 13);
        EXPECT_EQ(log.Count("[PlayerPrefs] Cannot write"), 1);
        Application::SetPaused(true);  // no backup of an unwritable store either
        Application::SetPaused(false);
    }
    EXPECT_EQ(Stored(DbPath(), "PlayerLevel"), "12");
    Seconds(6);  // the next retry finds room
    EXPECT_FALSE(PlayerPrefs::IsSaveFailing());
    EXPECT_TRUE(log.Contains("can be written again: storing 1 changes"));
    PlayerPrefs::Close();
    EXPECT_EQ(Stored(DbPath(), "PlayerLevel"), "13");
}

}  // namespace
