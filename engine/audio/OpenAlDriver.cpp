/*
 * Maps the driver interface onto OpenAL: a Buffer is an OpenAL buffer name and a Voice is an
 * OpenAL source name. Open acquires the device and then a current context, and the object owns
 * both until its destructor gives them back in reverse order. The calls in between act on the
 * current context, so they depend on it staying current. Creation errors are turned into 0, the
 * interface's value for none.
 */
#include "engine/audio/OpenAlDriver.h"

#include <AL/al.h>
#include <AL/alc.h>

namespace mm {

std::unique_ptr<OpenAlDriver> OpenAlDriver::Open(std::string& error) {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) {
        error = "no audio device";
        return nullptr;
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    // The context may exist and still fail to become current, hence the separate check before
    // destroying it. Each failure path gives back what was acquired so far, as no object exists
    // yet to do it.
    if (!context || !alcMakeContextCurrent(context)) {
        error = "no audio context";
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        return nullptr;
    }
    return std::unique_ptr<OpenAlDriver>(new OpenAlDriver(device, context));
}

OpenAlDriver::OpenAlDriver(ALCdevice* device, ALCcontext* context) : _Device(device), _Context(context) {
    const ALCchar* name = alcGetString(device, ALC_DEVICE_SPECIFIER);
    _DeviceName = name ? name : "OpenAL";
    // The extension is optional. Without it both pointers stay null and SetPaused does nothing.
    if (alcIsExtensionPresent(device, "ALC_SOFT_pause_device")) {
        _Pause = reinterpret_cast<PauseFunction>(alcGetProcAddress(device, "alcDevicePauseSOFT"));
        _Resume = reinterpret_cast<PauseFunction>(alcGetProcAddress(device, "alcDeviceResumeSOFT"));
    }
}

OpenAlDriver::~OpenAlDriver() {
    // A context should not be current while it is destroyed, and a device can be closed only once
    // its contexts are gone, so the order of these three calls matters.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(_Context);
    alcCloseDevice(_Device);
}

AudioDriver::Buffer OpenAlDriver::CreateBuffer(std::span<const int16_t> samples, int channels,
                                               int sampleRate) {
    if (channels != 1 && channels != 2) return 0;
    // alGetError returns the stored error and clears it. Calling it first discards one left by an
    // earlier call, which would otherwise be blamed on alGenBuffers.
    alGetError();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    if (alGetError() != AL_NO_ERROR) return 0;
    alBufferData(buffer, channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size_bytes()), sampleRate);
    if (alGetError() != AL_NO_ERROR) {
        // The name was already generated when the upload failed, so it has to be deleted or it
        // would leak.
        alDeleteBuffers(1, &buffer);
        return 0;
    }
    return buffer;
}

void OpenAlDriver::DestroyBuffer(Buffer buffer) {
    ALuint id = buffer;
    alDeleteBuffers(1, &id);
}

AudioDriver::Voice OpenAlDriver::CreateVoice() {
    alGetError();
    ALuint source = 0;
    alGenSources(1, &source);
    return alGetError() == AL_NO_ERROR ? source : 0;
}

void OpenAlDriver::DestroyVoice(Voice voice) {
    ALuint id = voice;
    alSourceStop(id);
    alDeleteSources(1, &id);
}

void OpenAlDriver::Play(Voice voice, Buffer buffer, const VoiceSettings& settings) {
    // A playing source refuses a new buffer.
    alSourceStop(voice);
    alSourcei(voice, AL_BUFFER, static_cast<ALint>(buffer));
    // Set before the start, because a reused voice still carries the gain, pitch and loop flag of
    // its previous sound.
    Apply(voice, settings);
    alSourcePlay(voice);
}

void OpenAlDriver::Apply(Voice voice, const VoiceSettings& settings) {
    alSourcef(voice, AL_GAIN, settings.gain);
    alSourcef(voice, AL_PITCH, settings.pitch);
    alSourcei(voice, AL_LOOPING, settings.isLoop ? AL_TRUE : AL_FALSE);
}

void OpenAlDriver::Stop(Voice voice) {
    alSourceStop(voice);
}

bool OpenAlDriver::IsPlaying(Voice voice) {
    // OpenAL leaves the variable untouched when the query fails, so an invalid voice reads as not
    // playing.
    ALint state = AL_STOPPED;
    alGetSourcei(voice, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

void OpenAlDriver::SetMasterGain(float gain) {
    // The listener's gain scales the mix of all sources, so the gains of single voices stay as
    // they are.
    alListenerf(AL_GAIN, gain);
}

void OpenAlDriver::SetPaused(bool paused) {
    PauseFunction call = paused ? _Pause : _Resume;
    if (call) call(_Device);
}

}  // namespace mm
