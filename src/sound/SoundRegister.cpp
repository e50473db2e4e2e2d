/*
 * Turns the id tables of AudioEnums into file paths, loads the clips into the two item lists, and
 * hands those lists to the sound manager on enable. LoadItems has to run before OnEnable for its
 * clips to be registered by that enable, since OnEnable passes on only what the lists hold at that
 * moment.
 */
#include "src/sound/SoundRegister.h"

#include "engine/audio/ClipLibrary.h"
#include "src/sound/SoundManager.h"

namespace mm {

namespace {

std::string ClipPath(const std::string& folder, std::string_view key) {
    return folder + "/" + std::string(key) + ".wav";
}

}  // namespace

void SoundRegister::Prefetch(const std::string& folder) {
    std::vector<std::string> paths;
    // Starts at 1 because entry 0 is "none" and stands for no file. With the folder "sounds", id 9
    // gives "sounds/coins.wav".
    for (size_t id = 1; id < AudioEnums::SoundKey.size(); ++id)
        paths.push_back(ClipPath(folder, AudioEnums::SoundKey[id]));
    for (size_t id = 1; id < AudioEnums::MusicKey.size(); ++id)
        paths.push_back(ClipPath(folder, AudioEnums::MusicKey[id]));
    ClipLibrary::Prefetch(paths);
}

int SoundRegister::LoadItems(const std::string& folder) {
    int loaded = 0;
    auto load = [&](std::string_view key) {
        auto clip = ClipLibrary::Get(ClipPath(folder, key));
        if (clip) ++loaded;
        return clip;
    };
    // The table index doubles as the enum value, so the key order must match the ids. Items are
    // appended, not replaced.
    for (size_t id = 1; id < AudioEnums::SoundKey.size(); ++id)
        if (auto clip = load(AudioEnums::SoundKey[id]))
            soundItems.push_back({static_cast<AudioEnums::SoundId>(id), std::move(clip)});
    for (size_t id = 1; id < AudioEnums::MusicKey.size(); ++id)
        if (auto clip = load(AudioEnums::MusicKey[id]))
            musicItems.push_back({static_cast<AudioEnums::MusicId>(id), std::move(clip)});
    return loaded;
}

void SoundRegister::OnEnable() {
    SoundManager* manager = SoundManager::InstanceAwake();
    if (!manager) return;
    for (const SoundProperties& item : soundItems) manager->RegisterSound(item);
    for (const MusicProperties& item : musicItems) manager->RegisterMusic(item);
}

void SoundRegister::OnDisable() {
    if (IsAutomaticClear) Clear();
}

void SoundRegister::Clear() {
    SoundManager* manager = SoundManager::Instance();
    if (!manager) return;
    // Takes back one entry per item and leaves the item lists intact, so a later OnEnable can
    // register them again.
    for (const SoundProperties& item : soundItems) manager->RemoveSound(item);
    for (const MusicProperties& item : musicItems) manager->RemoveMusic(item);
}

}  // namespace mm
