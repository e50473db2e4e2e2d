#pragma once
// SilentAudioDriver: the driver used when there is no sound device. Nothing is heard, but voices
// play for as long as their clip lasts (at their pitch), so code that waits for a sound to end
// behaves as it does with sound.

#include "engine/audio/AudioDriver.h"

#include <chrono>
#include <functional>
#include <unordered_map>

namespace mm {

class SilentAudioDriver final : public AudioDriver {
public:
    using Clock = std::function<double()>;  // seconds

    // `clock` defaults to the monotonic clock; tests pass a fake one.
    explicit SilentAudioDriver(Clock clock = {});

    std::string_view Name() const override { return "silent"; }
    Buffer CreateBuffer(std::span<const int16_t> samples, int channels, int sampleRate) override;
    void DestroyBuffer(Buffer buffer) override { _Lengths.erase(buffer); }
    Voice CreateVoice() override;
    void DestroyVoice(Voice voice) override { _Voices.erase(voice); }
    void Play(Voice voice, Buffer buffer, const VoiceSettings& settings) override;
    void Apply(Voice voice, const VoiceSettings& settings) override;
    void Stop(Voice voice) override;
    bool IsPlaying(Voice voice) override;
    void SetMasterGain(float gain) override {}
    void SetPaused(bool paused) override;

private:
    struct VoiceState {
        double length = 0;    // seconds of the clip at pitch 1
        double position = 0;  // seconds into the clip
        double ticked = 0;    // clock time `position` was advanced to
        VoiceSettings settings;
        bool isPlaying = false;
    };

    // Moves a playing voice on to the present.
    void Advance(VoiceState& voice);

    Clock _Clock;
    std::unordered_map<Buffer, double> _Lengths;
    std::unordered_map<Voice, VoiceState> _Voices;
    uint32_t _NextId = 1;
    bool _IsPaused = false;
};

}  // namespace mm
