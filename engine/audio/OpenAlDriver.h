#pragma once
// OpenAlDriver: sound through OpenAL Soft's default device (its null backend when
// ALSOFT_DRIVERS=null). Open() fails, rather than half-works, when there is no device.

#include "engine/audio/AudioDriver.h"

#include <AL/alc.h>

#include <memory>
#include <string>

namespace mm {

class OpenAlDriver final : public AudioDriver {
public:
    // Nullptr (and the reason in `error`) when no device or context can be had.
    static std::unique_ptr<OpenAlDriver> Open(std::string& error);
    ~OpenAlDriver() override;

    std::string_view Name() const override { return _DeviceName; }
    Buffer CreateBuffer(std::span<const int16_t> samples, int channels, int sampleRate) override;
    void DestroyBuffer(Buffer buffer) override;
    Voice CreateVoice() override;
    void DestroyVoice(Voice voice) override;
    void Play(Voice voice, Buffer buffer, const VoiceSettings& settings) override;
    void Apply(Voice voice, const VoiceSettings& settings) override;
    void Stop(Voice voice) override;
    bool IsPlaying(Voice voice) override;
    void SetMasterGain(float gain) override;
    void SetPaused(bool paused) override;

private:
    using PauseFunction = void (*)(ALCdevice*);

    OpenAlDriver(ALCdevice* device, ALCcontext* context);

    ALCdevice* _Device;
    ALCcontext* _Context;
    std::string _DeviceName;
    PauseFunction _Pause = nullptr;  // ALC_SOFT_pause_device, when the library has it
    PauseFunction _Resume = nullptr;
};

}  // namespace mm
