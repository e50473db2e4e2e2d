#pragma once
// The clips of the looping music of the merge game and the parking mode.

#include "tools/sound_synth/Clip.h"

#include <vector>

namespace mm::synth {

std::vector<Clip> MusicTracks();

}  // namespace mm::synth
