/*
 * Forwards play and on/off requests to the sound manager, which Manager looks up afresh for each
 * call, so no pointer is kept between calls. Without a manager the request is dropped after the
 * error line.
 */
#include "src/sound/SoundManagerExtension.h"

#include "engine/core/Log.h"
#include "src/sound/SoundManager.h"

namespace mm {

SoundManager* SoundManagerExtension::Manager(const char* operation) {
    SoundManager* manager = SoundManager::InstanceAwake();
    // `operation` is the calling method's name, the only hint in the log of which request was
    // lost.
    if (!manager) Log::Error("[Sound Manager] Sound Manager is null ... {}", operation);
    return manager;
}

void SoundManagerExtension::PlayAudioSound(const Component*, AudioEnums::SoundId soundId) {
    SoundManager* manager = Manager("PlayAudioSound");
    if (!manager) return;
    // Logged before the clip is drawn, so the line shows a request, not playback: SoundId::Coins
    // logs "coins" even when no clip is registered for it.
    Log::Info("[Sound Manager] Play the sound of game ... {}", AudioEnums::GetSoundKey(soundId));
    manager->PlaySound(soundId);
}

void SoundManagerExtension::PlayAudioMusic(const Component*, AudioEnums::MusicId musicId, bool IsLoop,
                                           bool IsReset) {
    SoundManager* manager = Manager("PlayAudioMusic");
    if (!manager) return;
    Log::Info("[Sound Manager] Play The Music of Game ... {}", AudioEnums::GetMusicKey(musicId));
    manager->PlayMusic(musicId, IsLoop, IsReset);
}

void SoundManagerExtension::SetStateMusic(bool IsEnable) {
    if (SoundManager* manager = Manager("SetStateMusic")) manager->SetStateMusic(IsEnable);
}

void SoundManagerExtension::SetStateSound(bool IsEnable) {
    if (SoundManager* manager = Manager("SetStateSound")) manager->SetStateSound(IsEnable);
}

}  // namespace mm
