#pragma once
// SoundManager: plays the game's sound effects (one-shots that overlap) and its music (one clip
// at a time, changed with a fade out and in) on two audio sources, from clips registered by id.
// Several clips under one id are alternatives drawn at random. Every fade runs on real time,
// so switching sound off still fades while the game's time is paused.

#include "engine/audio/AudioSource.h"
#include "engine/tween/Tween.h"
#include "src/shell/Singleton.h"
#include "src/sound/SoundProperties.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace mm {

class SoundManager : public Singleton<SoundManager> {
public:
    static constexpr float kSoundVolume = 1.0f;
    static constexpr float kMusicVolume = 0.6f;
    static constexpr float kFadeSeconds = 0.5f;

    // Scene builders may hand in their own sources before the manager wakes; missing ones are
    // added to the manager's object.
    void SetMusicAudioSource(AudioSource* source) { _MusicAudioSource = source; }
    void SetSoundAudioSource(AudioSource* source) { _SoundAudioSource = source; }
    AudioSource* MusicAudioSource() const { return _MusicAudioSource.Get(); }
    AudioSource* SoundAudioSource() const { return _SoundAudioSource.Get(); }

    void RegisterSound(const SoundProperties& properties);
    void RegisterMusic(const MusicProperties& properties);
    void RemoveSound(const SoundProperties& properties);
    void RemoveMusic(const MusicProperties& properties);
    int SoundClipCount(AudioEnums::SoundId id) const;
    int MusicClipCount(AudioEnums::MusicId id) const;

    // One clip of the id, once, over whatever plays; nothing when the id has no clip.
    void PlaySound(AudioEnums::SoundId id);
    // Fades the current music out and the id's music in; the same clip already playing goes on
    // untouched unless `IsReset`.
    void PlayMusic(AudioEnums::MusicId id, bool IsLoop, bool IsReset);
    void StopMusic();

    void SetStateSound(bool IsEnable);
    void SetStateMusic(bool IsEnable);
    void EnableSound(bool IsAnimated);
    void EnableMusic(bool IsAnimated);
    void DisableSound(bool IsAnimated);
    void DisableMusic(bool IsAnimated);

    void Awake() override;
    bool WantsUpdate() const override { return false; }

private:
    template <class Id>
    using Dictionary = std::unordered_map<Id, std::vector<std::shared_ptr<AudioClip>>>;

    void ReigisterAudioSource();
    // A volume fade of `source` on real time, identified by the source for Kill/Complete.
    static Tween Fade(AudioSource* source, float volume);
    static void FinishFades(AudioSource* source);
    static void Enable(AudioSource* source, float volume, bool IsAnimated);
    static void Disable(AudioSource* source, bool IsAnimated);

    template <class Id>
    static void Add(Dictionary<Id>& dictionary, Id id, const std::shared_ptr<AudioClip>& clip);
    template <class Id>
    static void Remove(Dictionary<Id>& dictionary, Id id, const std::shared_ptr<AudioClip>& clip);
    template <class Id>
    static std::shared_ptr<AudioClip> Draw(const Dictionary<Id>& dictionary, Id id);

    Ref<AudioSource> _MusicAudioSource;
    Ref<AudioSource> _SoundAudioSource;
    Dictionary<AudioEnums::SoundId> _SoundDictionary;
    Dictionary<AudioEnums::MusicId> _MusicDictionary;
};

}  // namespace mm
