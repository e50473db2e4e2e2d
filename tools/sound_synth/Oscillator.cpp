/*
 * Produces a waveform one sample at a time from a phase counted in cycles. The phase carries over
 * between calls, so the frequency can change on each sample without a jump in the wave. Saw and
 * pulse steps are softened by a small correction near each edge.
 */
#include "tools/sound_synth/Oscillator.h"

#include "tools/sound_synth/Signal.h"

#include <cmath>
#include <numbers>

namespace mm::synth {

namespace {

// Smooths a unit step at phase 0 over one sample on each side.
float PolyBlep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return static_cast<float>(t + t - t * t - 1.0);
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return static_cast<float>(t * t + t + t + 1.0);
    }
    return 0;
}

}  // namespace

float Oscillator::Next(float frequencyHz) {
    double dt = frequencyHz / kSampleRate;
    double t = _Phase;
    float out = 0;
    switch (_Wave) {
        case Wave::Sine:
            out = static_cast<float>(std::sin(2.0 * std::numbers::pi * t));
            break;
        case Wave::Triangle:
            out = static_cast<float>(t < 0.5 ? 4.0 * t - 1.0 : 3.0 - 4.0 * t);
            break;
        case Wave::Saw:
            // At the wrap the saw drops from 1 to -1, and the correction pulls both sides to 0.
            out = static_cast<float>(2.0 * t - 1.0) - PolyBlep(t, dt);
            break;
        case Wave::Pulse: {
            out = t < _Duty ? 1.0f : -1.0f;
            out += PolyBlep(t, dt);
            // The falling edge sits at the duty point, so the phase is shifted to bring that edge
            // to 0.
            out -= PolyBlep(std::fmod(t + 1.0 - _Duty, 1.0), dt);
            out -= 2 * _Duty - 1;  // a narrow pulse is off-centre; without this every note thumps
            break;
        }
    }
    _Phase = std::fmod(t + dt, 1.0);
    return out;
}

float NoteFrequency(float midiNote) {
    return 440.0f * std::exp2((midiNote - 69.0f) / 12.0f);
}

}  // namespace mm::synth
