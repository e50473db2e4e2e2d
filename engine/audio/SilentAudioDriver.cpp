/*
 * Simulates playback by arithmetic on a clock: a buffer is reduced to its length in seconds and a
 * voice to a position within that length. No timer or thread runs; Advance brings a voice up to
 * date when its state is asked for or its settings or the pause flag are about to change.
 */
#include "engine/audio/SilentAudioDriver.h"

#include <cmath>

namespace mm {

SilentAudioDriver::SilentAudioDriver(Clock clock) : _Clock(std::move(clock)) {
    if (!_Clock)
        _Clock = [] {
            return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
        };
}

AudioDriver::Buffer SilentAudioDriver::CreateBuffer(std::span<const int16_t> samples, int channels,
                                                    int sampleRate) {
    // Both values are divisors below.
    if (channels <= 0 || sampleRate <= 0) return 0;
    Buffer id = _NextId++;
    // Samples are interleaved, so 88200 of them in 2 channels are 44100 frames, which at 44100 Hz
    // last 1 second.
    _Lengths[id] = static_cast<double>(samples.size() / channels) / sampleRate;
    return id;
}

AudioDriver::Voice SilentAudioDriver::CreateVoice() {
    Voice id = _NextId++;
    _Voices[id] = {};
    return id;
}

void SilentAudioDriver::Play(Voice voice, Buffer buffer, const VoiceSettings& settings) {
    auto found = _Voices.find(voice);
    auto length = _Lengths.find(buffer);
    if (found == _Voices.end() || length == _Lengths.end()) return;
    found->second = {length->second, 0, _Clock(), settings, true};
}

void SilentAudioDriver::Apply(Voice voice, const VoiceSettings& settings) {
    auto found = _Voices.find(voice);
    if (found == _Voices.end()) return;
    Advance(found->second);  // the time so far ran at the old pitch
    found->second.settings = settings;
}

void SilentAudioDriver::Stop(Voice voice) {
    if (auto found = _Voices.find(voice); found != _Voices.end()) found->second.isPlaying = false;
}

bool SilentAudioDriver::IsPlaying(Voice voice) {
    auto found = _Voices.find(voice);
    if (found == _Voices.end()) return false;
    Advance(found->second);
    return found->second.isPlaying;
}

void SilentAudioDriver::SetPaused(bool paused) {
    if (paused == _IsPaused) return;
    // Must run before the flag changes. On pausing, it counts the time played up to now; on
    // resuming, the flag is still set, so it moves just `ticked` and the paused stretch is not
    // added to any position.
    for (auto& [id, voice] : _Voices) Advance(voice);
    _IsPaused = paused;
}

// Clock time counts multiplied by pitch: 1.8 seconds at pitch 1.5 move the position by 2.7. In a 2
// second clip a looping voice wraps to 0.7, while any other stops. A looping clip of length 0
// stops too, as fmod by zero would give NaN.
void SilentAudioDriver::Advance(VoiceState& voice) {
    double now = _Clock();
    if (voice.isPlaying && !_IsPaused) {
        voice.position += (now - voice.ticked) * voice.settings.pitch;
        if (voice.position >= voice.length) {
            if (voice.settings.isLoop && voice.length > 0)
                voice.position = std::fmod(voice.position, voice.length);
            else
                voice.isPlaying = false;
        }
    }
    // Updated for stopped and paused voices as well, so that idle time is not added later.
    voice.ticked = now;
}

}  // namespace mm
