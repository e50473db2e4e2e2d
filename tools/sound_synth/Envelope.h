#pragma once
// Envelope: the loudness shape of one note: a linear rise, an exponential fall towards a
// sustain level, and a short linear release that ends exactly at the note's end.

namespace mm::synth {

struct Envelope {
    float Attack = 0.005f;  // seconds
    float Decay = 0.25f;    // time constant of the fall, seconds
    float Sustain = 0.0f;   // level the fall settles at, 0..1
    float Release = 0.02f;  // seconds before the note's end

    float At(float t, float length) const;
};

}  // namespace mm::synth
