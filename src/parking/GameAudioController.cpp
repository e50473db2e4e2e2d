/*
 * Plays the parking sounds, music and vibrations through static calls that find the live
 * controller in _Instance; with no controller, sounds are dropped. Awake adds one audio source per
 * clip and one for music, LoadClips fills the clip tables, and Start sets the volumes and begins a
 * track, so LoadClips has to run before Start for music to play. Sound effects check the stored
 * volume on each call, and the burst sounds must also pass a time gap kept separately for each of
 * them.
 */
#include "src/parking/GameAudioController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/platform/Vibration.h"
#include "src/parkingdata/SettingsStore.h"

#include <filesystem>

namespace mm {
namespace {

using Orvane::SettingsKey;
using Orvane::SettingsStore;

// Indexed by the value of Clip, so the order must match the enum; two swapped keys would play the
// wrong sound without any error.
constexpr std::array<const char*, GameAudioController::kClipCount> kClipKeys = {"parking_button",
                                                                                "parking_finish",
                                                                                "parking_obstacle_hit",
                                                                                "parking_driving_away",
                                                                                "parking_final_coin_collect",
                                                                                "parking_bounce_spawn",
                                                                                "parking_bounce_hide",
                                                                                "parking_horn_short"};
constexpr std::array<const char*, 2> kMusicKeys = {"parking_music_1", "parking_music_2"};
constexpr float kMusicVolume = 0.5f;

std::shared_ptr<AudioClip> LoadIfPresent(const std::string& folder, const char* key) {
    const std::string path = folder + "/" + key + ".wav";
    return std::filesystem::exists(path) ? AudioClip::Load(path) : nullptr;
}

}  // namespace

bool GameAudioController::PassRateLimit(double& last, double now) {
    // A refused call leaves `last` alone, so a steady stream still gets through: after an event at
    // 10.00, one at 10.05 is refused and one at 10.08 passes, being measured from 10.00.
    if (now - last < kMinGap) return false;
    last = now;
    return true;
}

bool GameAudioController::SoundEnabled() {
    return SettingsStore::GetFloat(SettingsKey::Volume) != 0;
}

void GameAudioController::Awake() {
    _Instance = this;
    // These are static and outlive a controller, so each new one starts them afresh.
    _LastVibrationTime = _LastCoinCollectedSound = _LastBounceSpawnSound = _LastBounceHideSound = 0;
    _PlayedCount = 0;
    for (auto& source : _Sources) source = GetGameObject()->AddComponent<AudioSource>();
    _MusicSource = GetGameObject()->AddComponent<AudioSource>();
}

void GameAudioController::Start() {
    RefreshVolume();
    StartRandomMusic();
}

void GameAudioController::RefreshVolume() {
    GameAudioController* self = _Instance.Get();
    if (!self) return;
    const float volume = SettingsStore::GetFloat(SettingsKey::Volume);
    for (auto& source : self->_Sources)
        if (source) source->SetVolume(volume);
    // Music stays at half the level of the effects: a stored volume of 0.8 gives 0.4 here.
    if (self->_MusicSource) self->_MusicSource->SetVolume(volume * kMusicVolume);
}

void GameAudioController::OnDestroy() {
    // A newer controller may already have taken the slot in its Awake; clearing it unchecked would
    // silence that one.
    if (_Instance.Get() == this) _Instance = nullptr;
}

void GameAudioController::LoadClips(const std::string& folder) {
    for (size_t i = 0; i < _Clips.size(); ++i) _Clips[i] = LoadIfPresent(folder, kClipKeys[i]);
    for (size_t i = 0; i < _Music.size(); ++i) _Music[i] = LoadIfPresent(folder, kMusicKeys[i]);
}

void GameAudioController::StartRandomMusic() {
    AudioSource* source = _MusicSource.Get();
    const auto& track = _Music[static_cast<size_t>(Random::Range(0, static_cast<int>(_Music.size())))];
    if (!source || !track) return;
    source->SetClip(track);
    source->SetLoop(true);
    // Started even at volume 0: the track then runs unheard, and RefreshVolume alone is enough to
    // bring it in.
    source->Play();
}

void GameAudioController::Play(Clip clip, float pitch) {
    if (!SoundEnabled()) return;
    const size_t index = static_cast<size_t>(clip);
    GameAudioController* self = _Instance.Get();
    if (!self || !self->_Clips[index]) return;
    if (AudioSource* source = self->_Sources[index].Get()) {
        source->SetPitch(pitch);
        source->PlayOneShot(self->_Clips[index]);
        ++_PlayedCount;
    }
}

void GameAudioController::PlayHornShortAudio() {
    if (!SoundEnabled()) return;
    // The hit sounds at once and the horn 0.1 s later. Play checks the volume again when the delay
    // ends, so sound switched off in between also mutes the horn.
    Routines::Delay(
        kHornDelay, [] { Play(Clip::HornShort, 1); }, {}, _Instance.Get());
    Play(Clip::ObstacleHit, 1);
}

void GameAudioController::PlayFinalCoinCollect(float pitch) {
    // The volume is tested first, so a muted call does not use up the time gap.
    if (!SoundEnabled() || !PassRateLimit(_LastCoinCollectedSound, Time::TimeSinceStart())) return;
    Play(Clip::FinalCoinCollect, pitch);
}

void GameAudioController::PlayBounceSpawn(float pitch) {
    if (!SoundEnabled() || !PassRateLimit(_LastBounceSpawnSound, Time::TimeSinceStart())) return;
    Play(Clip::BounceSpawn, pitch);
}

void GameAudioController::PlayBounceHide(float pitch) {
    if (!SoundEnabled() || !PassRateLimit(_LastBounceHideSound, Time::TimeSinceStart())) return;
    Play(Clip::BounceHide, pitch);
}

void GameAudioController::VibrateShort() {
    if (!PassRateLimit(_LastVibrationTime, Time::TimeSinceStart())) return;
    if (SettingsStore::GetBool(SettingsKey::Vibration)) Vibration::Vibrate(kShortVibration);
}

void GameAudioController::VibrateLevelFinish() {
    if (SettingsStore::GetBool(SettingsKey::Vibration)) Vibration::Vibrate(kLongVibration);
}

}  // namespace mm
