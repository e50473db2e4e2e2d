#pragma once
// The clips of the merge board and its popups.

#include "tools/sound_synth/Clip.h"

#include <vector>

namespace mm::synth {

std::vector<Clip> MergeSounds();

}  // namespace mm::synth
