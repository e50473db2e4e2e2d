#pragma once
// SettingsStore: the parking mode's typed settings. Each key is mirrored in the preference store
// under "settings_" + its name ("settings_CoinsCountID"); booleans as the texts "True" and
// "False", integers and floats as preference integers and floats. Every set writes the
// preference at once; a key never written reads as its default.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace mm::Orvane {

enum class SettingsKey : int32_t {
    Vibration = 0,             // bool, vibration switch
    Volume = 1,                // float, sound volume; sound is on when not 0
    CurrentLevelID = 2,        // int, levels completed or skipped so far
    ActualLevelID = 3,         // int, index of the level to play
    CarSkinID = 4,             // int, selected car skin (the store file is the authority)
    EnvironmentSkinID = 5,     // int, selected environment skin (likewise)
    CoinsCountID = 6,          // int, parking coins
    KeysCountID = 7,           // int, unused by the parking mode
    LastKeyPickedLevelID = 8,  // int, unused by the parking mode
    GateTutorialSeen = 9,      // bool, the first gate's walkthrough has been played (default false)
};

class SettingsStore {
public:
    static constexpr std::string_view kPrefix = "settings_";
    static constexpr std::array<std::string_view, 10> KeyNames = {
        "Vibration",         "Volume",       "CurrentLevelID", "ActualLevelID",        "CarSkinID",
        "EnvironmentSkinID", "CoinsCountID", "KeysCountID",    "LastKeyPickedLevelID", "GateTutorialSeen"};

    static std::string_view KeyName(SettingsKey key);
    // "settings_" + the key's name.
    static std::string PreferenceName(SettingsKey key);

    static int GetInt(SettingsKey key);
    static void SetInt(SettingsKey key, int value);
    static float GetFloat(SettingsKey key);
    static void SetFloat(SettingsKey key, float value);
    // A stored text other than "True" or "False" reads as the default, with a warning.
    static bool GetBool(SettingsKey key);
    static void SetBool(SettingsKey key, bool value);

    // Defaults: 0 for the integers, volume 1, vibration on, no tutorial seen.
    static int DefaultInt(SettingsKey key) { return 0; }
    static float DefaultFloat(SettingsKey key) { return 1.0f; }
    static bool DefaultBool(SettingsKey key) { return key != SettingsKey::GateTutorialSeen; }
};

}  // namespace mm::Orvane
