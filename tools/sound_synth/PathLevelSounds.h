#pragma once
// The clips of the path-drawing levels.

#include "tools/sound_synth/Clip.h"

#include <vector>

namespace mm::synth {

std::vector<Clip> PathLevelSounds();

}  // namespace mm::synth
