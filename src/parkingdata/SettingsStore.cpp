/*
 * Turns typed settings into preference-store calls: getters and setters build the prefixed name
 * from the key and pass it to PlayerPrefs, integers and floats together with their default. No
 * value is kept in memory here. Booleans take a longer path, because they are stored as text and
 * must be parsed back.
 */
#include "src/parkingdata/SettingsStore.h"

#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"

namespace mm::Orvane {

namespace {
constexpr std::string_view kTrueText = "True";
constexpr std::string_view kFalseText = "False";
}  // namespace

std::string_view SettingsStore::KeyName(SettingsKey key) {
    const auto index = static_cast<size_t>(key);
    // A negative key becomes a huge size_t and fails the same test, so it also gets the empty
    // name.
    return index < KeyNames.size() ? KeyNames[index] : std::string_view{};
}

std::string SettingsStore::PreferenceName(SettingsKey key) {
    return std::string(kPrefix) + std::string(KeyName(key));
}

int SettingsStore::GetInt(SettingsKey key) {
    return PlayerPrefs::GetInt(PreferenceName(key), DefaultInt(key));
}

void SettingsStore::SetInt(SettingsKey key, int value) {
    PlayerPrefs::SetInt(PreferenceName(key), value);
}

float SettingsStore::GetFloat(SettingsKey key) {
    return PlayerPrefs::GetFloat(PreferenceName(key), DefaultFloat(key));
}

void SettingsStore::SetFloat(SettingsKey key, float value) {
    PlayerPrefs::SetFloat(PreferenceName(key), value);
}

bool SettingsStore::GetBool(SettingsKey key) {
    const std::string name = PreferenceName(key);
    // A missing key leaves here silently; the warning below is kept for a stored text that matches
    // neither constant.
    if (!PlayerPrefs::HasKey(name)) return DefaultBool(key);
    const std::string text = PlayerPrefs::GetString(name);
    if (text == kTrueText) return true;
    if (text == kFalseText) return false;
    Log::Warning("[Settings] \"{}\" holds \"{}\", not True or False; using the default", name, text);
    return DefaultBool(key);
}

void SettingsStore::SetBool(SettingsKey key, bool value) {
    PlayerPrefs::SetString(PreferenceName(key), value ? kTrueText : kFalseText);
}

}  // namespace mm::Orvane
