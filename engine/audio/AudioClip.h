#pragma once
// AudioClip: a sound held by the output, loaded from a WAV file (16-bit PCM, mono or stereo) or
// made from samples in code. Shared by the sources that play it.

#include "engine/audio/AudioDriver.h"
#include "engine/audio/WavFile.h"

#include <cstdint>
#include <memory>
#include <string>

namespace mm {

class AudioClip {
public:
    // Nullptr, with an error line naming the file and the fault, when the file cannot be played.
    // The clip is named after the file without folder and extension.
    static std::shared_ptr<AudioClip> Load(const std::string& path);
    // The same for a file read already (the result of WavFile::Read(path)).
    static std::shared_ptr<AudioClip> Load(const std::string& path, const WavResult& wav);
    static std::shared_ptr<AudioClip> Create(std::string name, const WavData& data);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& Name() const { return _Name; }
    int Channels() const { return _Channels; }
    int Frequency() const { return _Frequency; }
    // Sample frames (one sample per channel each).
    int64_t Samples() const { return _Samples; }
    // Seconds at pitch 1.
    float Length() const { return _Frequency > 0 ? static_cast<float>(_Samples) / _Frequency : 0; }

    // The output's buffer; 0 when the output it was made on has been closed.
    AudioDriver::Buffer Buffer() const;

private:
    AudioClip(std::string name, const WavData& data);

    std::string _Name;
    int _Channels;
    int _Frequency;
    int64_t _Samples;
    AudioDriver::Buffer _Buffer = 0;
    uint64_t _Generation = 0;
};

}  // namespace mm
