#pragma once
// One clip under one sound id, and one clip under one music id: the entries of a SoundRegister.

#include "engine/audio/AudioClip.h"
#include "src/sound/AudioEnums.h"

#include <memory>

namespace mm {

struct SoundProperties {
    AudioEnums::SoundId SoundId = AudioEnums::SoundId::None;
    std::shared_ptr<mm::AudioClip> AudioClip;
};

struct MusicProperties {
    AudioEnums::MusicId MusicId = AudioEnums::MusicId::None;
    std::shared_ptr<mm::AudioClip> AudioClip;
};

}  // namespace mm
