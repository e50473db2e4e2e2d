/*
 * Keeps a pool of clips for each sound id and music id, and drives one music source and one sound
 * source with volume tweens. A tween is identified by its source, so FinishFades can settle that
 * source before a music change, a stop or a switch on or off acts on it. Switching off ends in the
 * mute flag, which PlayMusic leaves alone, so music changed while switched off stays silent.
 */
#include "src/sound/SoundManager.h"

#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "src/shell/Contains.h"

#include <algorithm>

namespace mm {

void SoundManager::Awake() {
    Singleton::Awake();
    // A manager that is not the singleton's instance stops here and adds no sources.
    if (!IsInstance()) return;
    ReigisterAudioSource();
    // The sources must exist by now: Enable and Disable return silently on a null source, and the
    // on/off setting would not be applied.
    SetStateSound(Contains::IsSoundOn());
    SetStateMusic(Contains::IsMusicOn());
}

void SoundManager::ReigisterAudioSource() {
    if (!_MusicAudioSource) _MusicAudioSource = GetGameObject()->AddComponent<AudioSource>();
    if (!_SoundAudioSource) _SoundAudioSource = GetGameObject()->AddComponent<AudioSource>();
}

template <class Id>
void SoundManager::Add(Dictionary<Id>& dictionary, Id id, const std::shared_ptr<AudioClip>& clip) {
    // Null clips are dropped, so no pool holds a null entry. A clip added twice is kept twice: in
    // a pool of a, a, b, two of the three entries are a.
    if (clip) dictionary[id].push_back(clip);
}

template <class Id>
void SoundManager::Remove(Dictionary<Id>& dictionary, Id id, const std::shared_ptr<AudioClip>& clip) {
    auto found = dictionary.find(id);
    if (found == dictionary.end()) return;
    auto& clips = found->second;
    // Takes out one entry only, so a clip registered twice is still there after one removal.
    if (auto at = std::find(clips.begin(), clips.end(), clip); at != clips.end()) clips.erase(at);
    if (clips.empty()) dictionary.erase(found);
}

template <class Id>
std::shared_ptr<AudioClip> SoundManager::Draw(const Dictionary<Id>& dictionary, Id id) {
    auto found = dictionary.find(id);
    if (found == dictionary.end() || found->second.empty()) return nullptr;
    const auto& clips = found->second;
    // The upper bound has to be exclusive: with three clips the index must be 0, 1 or 2.
    return clips[static_cast<size_t>(Random::Range(0, static_cast<int>(clips.size())))];
}

void SoundManager::RegisterSound(const SoundProperties& p) {
    Add(_SoundDictionary, p.SoundId, p.AudioClip);
}
void SoundManager::RegisterMusic(const MusicProperties& p) {
    Add(_MusicDictionary, p.MusicId, p.AudioClip);
}
void SoundManager::RemoveSound(const SoundProperties& p) {
    Remove(_SoundDictionary, p.SoundId, p.AudioClip);
}
void SoundManager::RemoveMusic(const MusicProperties& p) {
    Remove(_MusicDictionary, p.MusicId, p.AudioClip);
}

int SoundManager::SoundClipCount(AudioEnums::SoundId id) const {
    auto found = _SoundDictionary.find(id);
    return found == _SoundDictionary.end() ? 0 : static_cast<int>(found->second.size());
}

int SoundManager::MusicClipCount(AudioEnums::MusicId id) const {
    auto found = _MusicDictionary.find(id);
    return found == _MusicDictionary.end() ? 0 : static_cast<int>(found->second.size());
}

void SoundManager::PlaySound(AudioEnums::SoundId id) {
    AudioSource* source = _SoundAudioSource.Get();
    if (!source) return;
    if (auto clip = Draw(_SoundDictionary, id)) source->PlayOneShot(std::move(clip));
}

Tween SoundManager::Fade(AudioSource* source, float volume) {
    // The getter and setter hold a raw pointer, so the tween is linked to the source's object and
    // ends with it.
    return Tweens::To(
               source, [source] { return source->Volume(); }, [source](float v) { source->SetVolume(v); },
               volume, kFadeSeconds)
        .SetUpdate(true)
        .SetLink(source->GetGameObject());
}

void SoundManager::FinishFades(AudioSource* source) {
    // Finished rather than killed, so a music change under way still reaches its new clip; the
    // fade-in that finishing a fade-out starts is finished as well.
    for (int i = 0; i < 4 && Tweens::Complete(source) > 0; ++i) {
    }
}

void SoundManager::PlayMusic(AudioEnums::MusicId id, bool IsLoop, bool IsReset) {
    AudioSource* source = _MusicAudioSource.Get();
    if (!source) return;
    // Settled first, so that Clip() and IsPlaying() below show the outcome of the previous
    // PlayMusic or StopMusic, not a state halfway through a fade.
    FinishFades(source);
    // Drawn before the sameness test, so with two clips under one id a repeated call can still
    // change the music. An id without clips leaves the current music playing.
    auto clip = Draw(_MusicDictionary, id);
    if (!clip) return;
    // The same music goes on; a stopped one (after StopMusic) starts again.
    if (source->Clip() && !IsReset && source->IsPlaying() && clip->Name() == source->Clip()->Name()) return;
    Ref<AudioSource> target(source);
    // The clip is swapped once the volume has reached 0; a full change takes 0.5 s down and 0.5 s
    // up. The callback goes through a Ref because it runs later, when the source may be gone.
    Fade(source, 0).OnComplete([target, clip, IsLoop] {
        AudioSource* music = target.Get();
        if (!music) return;
        music->SetClip(clip);
        music->SetLoop(IsLoop);
        music->Play();
        Fade(music, kMusicVolume);
    });
}

void SoundManager::StopMusic() {
    AudioSource* source = _MusicAudioSource.Get();
    if (!source) return;
    FinishFades(source);
    Ref<AudioSource> target(source);
    Fade(source, 0).OnComplete([target] {
        if (AudioSource* music = target.Get()) music->Stop();
    });
}

void SoundManager::SetStateSound(bool IsEnable) {
    IsEnable ? EnableSound(true) : DisableSound(true);
}
void SoundManager::SetStateMusic(bool IsEnable) {
    IsEnable ? EnableMusic(true) : DisableMusic(true);
}
void SoundManager::EnableSound(bool IsAnimated) {
    Enable(_SoundAudioSource.Get(), kSoundVolume, IsAnimated);
}
void SoundManager::EnableMusic(bool IsAnimated) {
    Enable(_MusicAudioSource.Get(), kMusicVolume, IsAnimated);
}
void SoundManager::DisableSound(bool IsAnimated) {
    Disable(_SoundAudioSource.Get(), IsAnimated);
}
void SoundManager::DisableMusic(bool IsAnimated) {
    Disable(_MusicAudioSource.Get(), IsAnimated);
}

void SoundManager::Enable(AudioSource* source, float volume, bool IsAnimated) {
    if (!source) return;
    // Unmuted after the running fades end: a switch-off fading out would mute the source again.
    FinishFades(source);
    source->SetMute(false);
    if (IsAnimated)
        Fade(source, volume);
    else
        source->SetVolume(volume);
}

void SoundManager::Disable(AudioSource* source, bool IsAnimated) {
    if (!source) return;
    FinishFades(source);
    if (IsAnimated) {
        Ref<AudioSource> target(source);
        // Muted only when the fade has ended; muting at once would make the fade-out inaudible.
        Fade(source, 0).OnComplete([target] {
            if (AudioSource* muted = target.Get()) muted->SetMute(true);
        });
    } else {
        source->SetMute(true);
        // The volume drops too, so a later animated Enable rises from silence.
        source->SetVolume(0);
    }
}

}  // namespace mm
