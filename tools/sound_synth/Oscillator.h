#pragma once
// Oscillator: sine, triangle, pulse and saw with band-limited edges (polyBLEP), so bright
// chiptune pulses do not fold back into harsh aliasing.

namespace mm::synth {

enum class Wave { Sine, Triangle, Pulse, Saw };

class Oscillator {
public:
    explicit Oscillator(Wave wave, float duty = 0.5f, float phase = 0)
        : _Wave(wave), _Duty(duty), _Phase(phase) {}

    // One sample at `frequencyHz`, then advances the phase.
    float Next(float frequencyHz);

private:
    Wave _Wave;
    float _Duty;
    double _Phase;  // in cycles, [0, 1)
};

// Frequency of a MIDI note number (69 = A4 = 440 Hz); fractional notes bend.
float NoteFrequency(float midiNote);

}  // namespace mm::synth
