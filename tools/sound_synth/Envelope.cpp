/*
 * Works out a note's loudness at time t, zero outside the note, with the release multiplied onto
 * the attack or decay level.
 */
#include "tools/sound_synth/Envelope.h"

#include <algorithm>
#include <cmath>

namespace mm::synth {

float Envelope::At(float t, float length) const {
    if (t < 0 || t >= length) return 0;
    // With Attack at 0 the first branch is never taken, so nothing is divided by zero.
    float level = t < Attack ? t / Attack : Sustain + (1 - Sustain) * std::exp(-(t - Attack) / Decay);
    float untilEnd = length - t;
    if (untilEnd < Release) level *= untilEnd / Release;
    return std::clamp(level, 0.0f, 1.0f);
}

}  // namespace mm::synth
