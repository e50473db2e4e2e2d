/*
 * Loads the path levels' four sounds once and plays them through one shared audio source. Awake
 * must run before the play methods have an effect, since they skip a missing source or clip.
 */
#include "src/pathlevels/AudioManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"

namespace mm {

namespace {

std::shared_ptr<AudioClip> LoadPathSound(const char* key) {
    return AudioClip::Load(Application::AssetsPath() + "/sounds/" + key + ".wav");
}

}  // namespace

void AudioManager::Awake() {
    Singleton::Awake();
    // A duplicate stops here, before it loads clips or adds a source.
    if (!IsInstance()) return;
    SetIsPersistent(true);
    // A source assigned beforehand is kept.
    if (!audioSource) audioSource = GetGameObject()->AddComponent<AudioSource>();
    rotationSound = LoadPathSound("path_rotation");
    levelComplete = LoadPathSound("path_level_complete");
    levelFail = LoadPathSound("path_level_fail");
    Coinn = LoadPathSound("path_coin");
}

void AudioManager::PlayOnce(const std::shared_ptr<AudioClip>& clip) {
    if (audioSource && clip) audioSource->PlayOneShot(clip);
}

void AudioManager::PlayLevelComplete() {
    PlayOnce(levelComplete);
}

void AudioManager::PlayLevelFail() {
    PlayOnce(levelFail);
}

void AudioManager::PlayRotationSound() {
    // The check is on the shared source, so it is not limited to the rotation sound itself.
    if (audioSource && !audioSource->IsPlaying()) PlayOnce(rotationSound);
}

void AudioManager::CoinSOUND() {
    PlayOnce(Coinn);
}

}  // namespace mm
