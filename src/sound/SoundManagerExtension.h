#pragma once
// SoundManagerExtension: how game code plays sound. Each call finds the sound manager; without
// one it only logs "[Sound Manager] Sound Manager is null ... " with the call's name. `owner`
// names the caller and has no effect.

#include "src/sound/AudioEnums.h"

namespace mm {

class Component;
class SoundManager;

class SoundManagerExtension {
public:
    static void PlayAudioSound(const Component* owner, AudioEnums::SoundId soundId);
    static void PlayAudioMusic(const Component* owner, AudioEnums::MusicId musicId, bool IsLoop,
                               bool IsReset);
    static void SetStateMusic(bool IsEnable);
    static void SetStateSound(bool IsEnable);

private:
    static SoundManager* Manager(const char* operation);
};

}  // namespace mm
