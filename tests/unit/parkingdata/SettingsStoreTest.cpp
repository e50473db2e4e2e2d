// The parking mode's settings: "settings_" keys in the preference store, defaults, booleans as
// "True"/"False".

#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "src/parkingdata/SettingsStore.h"

#include <gtest/gtest.h>

namespace mm::Orvane {
namespace {

// Runs the settings against an emptied in-memory preference store, opened before each test and
// closed after it. SettingsStore is called without an object and works on that shared store, so
// nothing may touch it before SetUp. Several tests write through one side and read through the
// other, which pins the stored names and formats as well as the round trip.
class SettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlayerPrefs::OpenInMemory();
        PlayerPrefs::DeleteAll();
    }
    void TearDown() override { PlayerPrefs::Close(); }
};

TEST_F(SettingsStoreTest, KeysAreMirroredUnderTheirSettingsNames) {
    // Stored values are found by these exact names, so renaming one would make existing players
    // fall back to the default.
    const std::pair<SettingsKey, const char*> names[] = {
        {SettingsKey::Vibration, "settings_Vibration"},
        {SettingsKey::Volume, "settings_Volume"},
        {SettingsKey::CurrentLevelID, "settings_CurrentLevelID"},
        {SettingsKey::ActualLevelID, "settings_ActualLevelID"},
        {SettingsKey::CarSkinID, "settings_CarSkinID"},
        {SettingsKey::EnvironmentSkinID, "settings_EnvironmentSkinID"},
        {SettingsKey::CoinsCountID, "settings_CoinsCountID"},
        {SettingsKey::KeysCountID, "settings_KeysCountID"},
        {SettingsKey::LastKeyPickedLevelID, "settings_LastKeyPickedLevelID"},
    };
    for (auto [key, name] : names) EXPECT_EQ(SettingsStore::PreferenceName(key), name);
}

TEST_F(SettingsStoreTest, AFirstRunReadsTheDefaults) {
    for (SettingsKey key : {SettingsKey::CurrentLevelID, SettingsKey::ActualLevelID, SettingsKey::CarSkinID,
                            SettingsKey::EnvironmentSkinID, SettingsKey::CoinsCountID})
        EXPECT_EQ(SettingsStore::GetInt(key), 0) << SettingsStore::KeyName(key);
    // Volume and vibration start switched on, so a plain zero for missing keys would be wrong
    // here.
    EXPECT_EQ(SettingsStore::GetFloat(SettingsKey::Volume), 1.0f);
    EXPECT_TRUE(SettingsStore::GetBool(SettingsKey::Vibration));
}

TEST_F(SettingsStoreTest, SetsWriteThePreferenceAtOnce) {
    SettingsStore::SetInt(SettingsKey::CoinsCountID, 750);
    SettingsStore::SetFloat(SettingsKey::Volume, 0);
    SettingsStore::SetBool(SettingsKey::Vibration, false);
    EXPECT_EQ(PlayerPrefs::GetInt("settings_CoinsCountID"), 750);
    // The fallback 1 differs from the stored 0, so a key that was never written would show up.
    EXPECT_EQ(PlayerPrefs::GetFloat("settings_Volume", 1), 0);
    EXPECT_EQ(PlayerPrefs::GetString("settings_Vibration"), "False");
    EXPECT_EQ(SettingsStore::GetInt(SettingsKey::CoinsCountID), 750);
    EXPECT_EQ(SettingsStore::GetFloat(SettingsKey::Volume), 0);
    EXPECT_FALSE(SettingsStore::GetBool(SettingsKey::Vibration));
    SettingsStore::SetBool(SettingsKey::Vibration, true);
    EXPECT_EQ(PlayerPrefs::GetString("settings_Vibration"), "True");
}

TEST_F(SettingsStoreTest, AStrangeBooleanReadsAsTheDefaultWithAWarning) {
    LogCapture log;
    // Written past SettingsStore, whose SetBool stores only "True" or "False".
    PlayerPrefs::SetString("settings_Vibration", "yes");
    EXPECT_TRUE(SettingsStore::GetBool(SettingsKey::Vibration));
    // The default is also true, so only the warning shows that "yes" was rejected and not read as
    // true.
    EXPECT_TRUE(log.Contains("\"settings_Vibration\" holds \"yes\""));
}

}  // namespace
}  // namespace mm::Orvane
