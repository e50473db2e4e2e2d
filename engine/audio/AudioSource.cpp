/*
 * Plays one main clip on its own voice and overlapping one-shots on a small pool of voices. Voices
 * are created when first needed and reused: finished or stopped one-shots move to a spare list,
 * from which the next one draws. Every handle belongs to the output whose generation is stored
 * here, so methods drop stale handles or check the generation before they pass one to the driver.
 * The setters store their value and then push the combined settings to the voices already in use.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace mm {

namespace {

// The generation alone is not enough: after a Close, ForgetStaleVoices adopts the new number
// although no output is open. Without the IsOpen test, a mere Stop or SetVolume would then reach
// Driver() and open a device.
bool IsLive(uint64_t generation) {
    return AudioDevice::IsOpen() && AudioDevice::Generation() == generation;
}

}  // namespace

AudioSource::~AudioSource() {
    ReleaseVoices();
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip == _Clip) return;
    // Has to come before the Stop below, because an old handle could name some other voice on a
    // newer output. The reset _Voice of 0 skips the call.
    ForgetStaleVoices();
    if (_Voice) AudioDevice::Driver().Stop(_Voice);
    _Clip = std::move(clip);
}

void AudioSource::Play() {
    if (!_Clip) return;
    if (!IsActiveAndEnabled()) {
        Log::Warning("[Audio] Cannot play {} on the disabled source of {}", _Clip->Name(), Name());
        return;
    }
    // Driver() comes first because it may open an output and change the generation;
    // ForgetStaleVoices then adopts the new one, and the voice created below is stored under the
    // right number.
    AudioDriver& driver = AudioDevice::Driver();
    ForgetStaleVoices();
    AudioDriver::Buffer buffer = _Clip->Buffer();
    // A clip made on an earlier output has no buffer here, so the call ends without sound.
    if (!buffer) return;
    if (!_Voice) _Voice = driver.CreateVoice();
    if (_Voice) driver.Play(_Voice, buffer, Settings(1, _IsLoop));
}

void AudioSource::Stop() {
    ForgetStaleVoices();
    if (!IsLive(_Generation)) return;
    AudioDriver& driver = AudioDevice::Driver();
    if (_Voice) driver.Stop(_Voice);
    for (OneShot& shot : _OneShots) {
        driver.Stop(shot.voice);
        // The voice is stopped, not destroyed, so a later PlayOneShot can take it without asking
        // the driver for a new one.
        _SpareVoices.push_back(shot.voice);
    }
    _OneShots.clear();
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (!clip) return;
    if (!IsActiveAndEnabled()) {
        Log::Warning("[Audio] Cannot play {} on the disabled source of {}", clip->Name(), Name());
        return;
    }
    AudioDriver& driver = AudioDevice::Driver();
    ForgetStaleVoices();
    AudioDriver::Buffer buffer = clip->Buffer();
    if (!buffer) return;
    // Finished shots must leave the list before the limit is checked, or they would count as
    // overlapping and push out a shot that is still heard.
    CollectFinishedOneShots();
    AudioDriver::Voice voice = 0;
    // With 8 shots still playing, the ninth takes over the voice at the front, the oldest one;
    // driver.Play then replaces what it was playing.
    if (static_cast<int>(_OneShots.size()) >= kMaxOneShots) {
        voice = _OneShots.front().voice;
        _OneShots.erase(_OneShots.begin());
    } else if (!_SpareVoices.empty()) {
        voice = _SpareVoices.back();
        _SpareVoices.pop_back();
    } else {
        voice = driver.CreateVoice();
    }
    if (!voice) return;
    volumeScale = volumeScale > 0 ? volumeScale : 0;  // NaN reads as silence
    driver.Play(voice, buffer, Settings(volumeScale, false));
    _OneShots.push_back({voice, std::move(clip), volumeScale});
}

bool AudioSource::IsPlaying() const {
    return _Voice && IsLive(_Generation) && AudioDevice::Driver().IsPlaying(_Voice);
}

int AudioSource::PlayingOneShots() {
    ForgetStaleVoices();
    CollectFinishedOneShots();
    return static_cast<int>(_OneShots.size());
}

void AudioSource::SetVolume(float volume) {
    _Volume = volume > 0 ? std::min(volume, 1.0f) : 0.0f;  // NaN reads as silence
    ApplySettings();
}

void AudioSource::SetPitch(float pitch) {
    // Written so that NaN fails the comparison and gives kMinPitch: 0 becomes 0.05, 5 becomes 3.
    _Pitch = pitch > kMinPitch ? std::min(pitch, kMaxPitch) : kMinPitch;
    ApplySettings();
}

void AudioSource::SetLoop(bool loop) {
    _IsLoop = loop;
    ApplySettings();
}

void AudioSource::SetMute(bool mute) {
    _IsMute = mute;
    ApplySettings();
}

VoiceSettings AudioSource::Settings(float volumeScale, bool isLoop) const {
    return {_IsMute ? 0 : _Volume * volumeScale, _Pitch, isLoop};
}

void AudioSource::ApplySettings() {
    ForgetStaleVoices();
    if (!IsLive(_Generation)) return;
    AudioDriver& driver = AudioDevice::Driver();
    if (_Voice) driver.Apply(_Voice, Settings(1, _IsLoop));
    // Each shot keeps its own scale for this: one started at scale 0.5 goes from gain 0.2 to 0.4
    // when the volume rises from 0.4 to 0.8.
    for (const OneShot& shot : _OneShots) driver.Apply(shot.voice, Settings(shot.volumeScale, false));
}

void AudioSource::ForgetStaleVoices() {
    if (_Generation == AudioDevice::Generation()) return;
    // The handles are dropped without DestroyVoice, since their voices went with the old output.
    _Voice = 0;
    _OneShots.clear();
    _SpareVoices.clear();
    _Generation = AudioDevice::Generation();
}

void AudioSource::CollectFinishedOneShots() {
    if (!IsLive(_Generation)) return;
    AudioDriver& driver = AudioDevice::Driver();
    // Moves the playing shots to the front and the finished ones to the back. The stable variant
    // keeps the playing ones in starting order, which PlayOneShot needs to find the oldest at the
    // front.
    auto finished = std::stable_partition(_OneShots.begin(), _OneShots.end(),
                                          [&](const OneShot& shot) { return driver.IsPlaying(shot.voice); });
    for (auto it = finished; it != _OneShots.end(); ++it) _SpareVoices.push_back(it->voice);
    _OneShots.erase(finished, _OneShots.end());
}

void AudioSource::ReleaseVoices() {
    if (!IsLive(_Generation)) return;
    AudioDriver& driver = AudioDevice::Driver();
    if (_Voice) driver.DestroyVoice(_Voice);
    for (const OneShot& shot : _OneShots) driver.DestroyVoice(shot.voice);
    for (AudioDriver::Voice voice : _SpareVoices) driver.DestroyVoice(voice);
    _Voice = 0;
    _OneShots.clear();
    _SpareVoices.clear();
}

}  // namespace mm
