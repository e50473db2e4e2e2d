#pragma once
// HalfRate: a clip at half the sample rate, for the web build's download. A low-pass filter
// first removes what the lower rate cannot hold (above a quarter of the source rate), so
// nothing folds back as a false tone.

#include "tools/sound_synth/Signal.h"

namespace mm::synth {

Buffer HalveRate(const Buffer& source);

}  // namespace mm::synth
