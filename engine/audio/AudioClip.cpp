/*
 * Turns decoded WAV data into a buffer on the current sound output and remembers which output that
 * was. Both ways of loading end in Create, whose constructor uploads the samples; Buffer() then
 * compares the stored generation with the device's before handing out the handle, and the
 * destructor relies on that check too.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"

#include <filesystem>

namespace mm {

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
    return Load(path, WavFile::Read(path));
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path, const WavResult& wav) {
    if (!wav.Ok()) {
        Log::Error("[Audio] Cannot load the clip {}", wav.error);
        return nullptr;
    }
    return Create(std::filesystem::path(path).stem().string(), wav.data);
}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, const WavData& data) {
    return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), data));
}

AudioClip::AudioClip(std::string name, const WavData& data)
    : _Name(std::move(name)),
      _Channels(data.channels),
      _Frequency(data.sampleRate),
      _Samples(data.channels > 0 ? static_cast<int64_t>(data.samples.size()) / data.channels : 0) {
    // Driver() may open the output and thereby raise the generation, so it has to run before
    // Generation() is read. The other way round, a first clip would store the old number and
    // Buffer() would keep returning 0.
    AudioDriver& driver = AudioDevice::Driver();
    _Generation = AudioDevice::Generation();
    _Buffer = driver.CreateBuffer(data.samples, data.channels, data.sampleRate);
    if (!_Buffer) Log::Error("[Audio] The sound output refused the clip {}", _Name);
}

AudioClip::~AudioClip() {
    // Buffer() is 0 once the output has closed or been replaced, so an old handle never reaches a
    // driver that did not issue it.
    if (AudioDriver::Buffer buffer = Buffer()) AudioDevice::Driver().DestroyBuffer(buffer);
}

AudioDriver::Buffer AudioClip::Buffer() const {
    return AudioDevice::IsOpen() && AudioDevice::Generation() == _Generation ? _Buffer : 0;
}

}  // namespace mm
