/*
 * Checks that the sound and music switches default to on, are stored as 0 or 1 under separate
 * keys, and do not affect each other.
 */
#include "engine/storage/PlayerPrefs.h"
#include "src/shell/Contains.h"

#include <gtest/gtest.h>

using namespace mm;

namespace {

TEST(ContainsTest, SoundAndMusicSwitchesLiveInThePreferenceStore) {
    PlayerPrefs::OpenInMemory();
    // Empties the store so that the first two checks see the defaults.
    PlayerPrefs::DeleteAll();
    EXPECT_TRUE(Contains::IsMusicOn());  // on until switched off
    EXPECT_TRUE(Contains::IsSoundOn());

    Contains::SetIsMusicOn(false);
    EXPECT_FALSE(Contains::IsMusicOn());
    EXPECT_TRUE(Contains::IsSoundOn());
    EXPECT_EQ(PlayerPrefs::GetInt("IsMusicOn", -1), 0);

    Contains::SetIsSoundOn(false);
    Contains::SetIsMusicOn(true);
    EXPECT_EQ(PlayerPrefs::GetInt("IsMusicOn", -1), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("IsSoundOn", -1), 0);
    PlayerPrefs::Close();
}

}  // namespace
