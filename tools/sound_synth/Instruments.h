#pragma once
// Instruments: the few voices every clip is built from: tones with glides and filter sweeps,
// filtered noise bursts, struck chimes, and a small drum kit.

#include "tools/sound_synth/Envelope.h"
#include "tools/sound_synth/Filter.h"
#include "tools/sound_synth/Oscillator.h"
#include "tools/sound_synth/Signal.h"

#include <cstdint>
#include <span>

namespace mm::synth {

struct Tone {
    float Frequency = 440;
    float EndFrequency = 0;  // > 0: exponential glide to it over the note
    Wave Shape = Wave::Sine;
    float Duty = 0.5f;
    Envelope Env;
    float Gain = 1;
    float VibratoHz = 0;
    float VibratoSemitones = 0;
    float LowPassHz = 0;     // > 0: low-pass the tone
    float EndLowPassHz = 0;  // > 0: sweep the low-pass to it over the note
};
void AddTone(Buffer& out, float at, float length, const Tone& tone);

struct NoiseBurst {
    uint64_t Seed = 1;
    Envelope Env;
    float Gain = 1;
    Filter::Mode Mode = Filter::Mode::BandPass;
    float CutoffHz = 1000;
    float EndCutoffHz = 0;  // > 0: exponential sweep to it over the burst
    float Resonance = 0.7f;
};
void AddNoise(Buffer& out, float at, float length, const NoiseBurst& burst);

// Partial ratios of a bright coin-like chime and of a glassy, slightly inharmonic bell.
inline constexpr float kChimeRatios[] = {1.0f, 2.0f, 3.0f, 4.2f};
inline constexpr float kGlassRatios[] = {1.0f, 2.76f, 5.40f, 8.93f};

// A struck chime: higher partials are quieter and die sooner; `decay` is the time constant of
// the fundamental.
void AddBell(Buffer& out, float at, float frequency, float gain, float decay,
             std::span<const float> ratios = kChimeRatios);

// `count` tiny glassy pings at seeded times in [from, to) and pitches in [lowHz, highHz).
void AddSparkles(Buffer& out, float from, float to, int count, float lowHz, float highHz, float gain,
                 uint64_t seed);

void AddKick(Buffer& out, float at, float gain);
void AddSnare(Buffer& out, float at, float gain, uint64_t seed);
void AddHat(Buffer& out, float at, float gain, uint64_t seed);

}  // namespace mm::synth
