#pragma once
// AudioDriver: what clips and sources need from a sound output: sample buffers, and voices that
// play one buffer at a time with a gain, a pitch and a loop flag. OpenAlDriver plays through the
// device; SilentAudioDriver keeps the same playing/stopped timing without one.

#include <cstdint>
#include <span>
#include <string_view>

namespace mm {

struct VoiceSettings {
    float gain = 1;
    float pitch = 1;
    bool isLoop = false;
};

class AudioDriver {
public:
    using Buffer = uint32_t;  // 0: none
    using Voice = uint32_t;   // 0: none

    virtual ~AudioDriver() = default;
    virtual std::string_view Name() const = 0;

    // Interleaved 16-bit samples; 0 when the output refuses them.
    virtual Buffer CreateBuffer(std::span<const int16_t> samples, int channels, int sampleRate) = 0;
    virtual void DestroyBuffer(Buffer buffer) = 0;
    // 0 when the output has no voice left.
    virtual Voice CreateVoice() = 0;
    virtual void DestroyVoice(Voice voice) = 0;

    // Plays `buffer` on `voice` from its start, replacing what the voice played.
    virtual void Play(Voice voice, Buffer buffer, const VoiceSettings& settings) = 0;
    virtual void Apply(Voice voice, const VoiceSettings& settings) = 0;
    virtual void Stop(Voice voice) = 0;
    virtual bool IsPlaying(Voice voice) = 0;

    virtual void SetMasterGain(float gain) = 0;
    // Holds every voice where it is (the app went to the background) and lets them go on.
    virtual void SetPaused(bool paused) = 0;
};

}  // namespace mm
