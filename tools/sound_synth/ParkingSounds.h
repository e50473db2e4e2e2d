#pragma once
// The clips of the parking puzzle.

#include "tools/sound_synth/Clip.h"

#include <vector>

namespace mm::synth {

std::vector<Clip> ParkingSounds();

}  // namespace mm::synth
