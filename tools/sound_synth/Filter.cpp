/*
 * Filters one sample per call and carries two state values over to the next, so samples must come
 * in order and each signal needs a Filter of its own.
 */
#include "tools/sound_synth/Filter.h"

#include "tools/sound_synth/Signal.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace mm::synth {

float Filter::Process(float input, float cutoffHz) {
    // Trapezoidal-integrated SVF; cutoff clamped below Nyquist so tan() stays finite.
    float fc = std::clamp(cutoffHz, 10.0f, kSampleRate * 0.45f);
    float g = std::tan(std::numbers::pi_v<float> * fc / kSampleRate);
    float a1 = 1.0f / (1.0f + g * (g + _Damping));
    float a2 = g * a1;
    float a3 = g * a2;
    float v3 = input - _Ic2;
    float v1 = a1 * _Ic1 + a2 * v3;
    float v2 = _Ic2 + a2 * _Ic1 + a3 * v3;
    // Both states advance the same way in each mode; the mode only picks which output is returned.
    _Ic1 = 2 * v1 - _Ic1;
    _Ic2 = 2 * v2 - _Ic2;
    switch (_Mode) {
        case Mode::LowPass:
            return v2;
        case Mode::BandPass:
            return v1;
        case Mode::HighPass:
            return input - _Damping * v1 - v2;
    }
    return v2;
}

}  // namespace mm::synth
