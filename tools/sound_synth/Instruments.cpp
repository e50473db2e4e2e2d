/*
 * Renders voices and adds them into a caller's buffer at a start time in seconds. Tones and noise
 * bursts are each built sample by sample in a scratch buffer, shaped by an envelope and a filter,
 * then summed into the output, which grows if a voice runs past its end. Bells, sparkles and drums
 * are recipes over those two. Randomness comes from the seeds passed in.
 */
#include "tools/sound_synth/Instruments.h"

#include "tools/sound_synth/Noise.h"

#include <cmath>
#include <numbers>

namespace mm::synth {

namespace {

// Moves by equal ratios, not equal steps, which the ear hears as an even glide: 150 to 45 is about
// 82 halfway, not 97.5. A target of zero or less holds the start value; with a positive target the
// start must be positive too, as it is the divisor.
float Sweep(float from, float to, float progress) {
    return to > 0 ? from * std::pow(to / from, progress) : from;
}

}  // namespace

void AddTone(Buffer& out, float at, float length, const Tone& tone) {
    Buffer note(SampleCount(length));
    Oscillator oscillator(tone.Shape, tone.Duty);
    Filter filter(Filter::Mode::LowPass);
    for (size_t i = 0; i < note.size(); ++i) {
        float t = static_cast<float>(i) / kSampleRate;
        float progress = t / length;
        float frequency = Sweep(tone.Frequency, tone.EndFrequency, progress);
        if (tone.VibratoSemitones > 0) {
            // The bend is in semitones, twelve to a doubling, so a depth of 0.4 swings the pitch
            // about 2.3% either way.
            float bend = tone.VibratoSemitones * std::sin(2 * std::numbers::pi_v<float> * tone.VibratoHz * t);
            frequency *= std::exp2(bend / 12.0f);
        }
        float sample = oscillator.Next(frequency);
        if (tone.LowPassHz > 0)
            sample = filter.Process(sample, Sweep(tone.LowPassHz, tone.EndLowPassHz, progress));
        note[i] = sample * tone.Env.At(t, length);
    }
    MixInto(out, note, at, tone.Gain);
}

void AddNoise(Buffer& out, float at, float length, const NoiseBurst& burst) {
    Buffer noise(SampleCount(length));
    Noise source(burst.Seed);
    Filter filter(burst.Mode, burst.Resonance);
    for (size_t i = 0; i < noise.size(); ++i) {
        float t = static_cast<float>(i) / kSampleRate;
        float cutoff = Sweep(burst.CutoffHz, burst.EndCutoffHz, t / length);
        noise[i] = filter.Process(source.Next(), cutoff) * burst.Env.At(t, length);
    }
    MixInto(out, noise, at, burst.Gain);
}

void AddBell(Buffer& out, float at, float frequency, float gain, float decay, std::span<const float> ratios) {
    for (size_t k = 0; k < ratios.size(); ++k) {
        float ratio = ratios[k];
        // At ratio 2 the time constant shrinks by 2^0.7, so 0.22 s becomes about 0.135 s. Loudness
        // instead falls with position in the list: 1, 0.53, 0.36, 0.27.
        float partialDecay = decay / std::pow(ratio, 0.7f);
        Tone partial{.Frequency = frequency * ratio,
                     .Env = {.Attack = 0.002f, .Decay = partialDecay, .Release = 0.01f},
                     .Gain = gain / (1.0f + 0.9f * static_cast<float>(k))};
        AddTone(out, at, partialDecay * 7.0f, partial);  // about -60 dB at the end
    }
}

void AddSparkles(Buffer& out, float from, float to, int count, float lowHz, float highHz, float gain,
                 uint64_t seed) {
    // One generator supplies time, pitch and then loudness for each ping, so changing the order or
    // number of draws alters the pings that follow.
    Noise draw(seed);
    for (int i = 0; i < count; ++i) {
        float at = from + draw.NextUnit() * (to - from);
        float frequency = lowHz + draw.NextUnit() * (highHz - lowHz);
        AddBell(out, at, frequency, gain * (0.6f + 0.4f * draw.NextUnit()), 0.05f, kGlassRatios);
    }
}

void AddKick(Buffer& out, float at, float gain) {
    AddTone(out, at, 0.28f,
            {.Frequency = 150, .EndFrequency = 45, .Env = {.Attack = 0.002f, .Decay = 0.09f}, .Gain = gain});
}

void AddSnare(Buffer& out, float at, float gain, uint64_t seed) {
    AddTone(out, at, 0.12f,
            {.Frequency = 220,
             .EndFrequency = 160,
             .Env = {.Attack = 0.001f, .Decay = 0.04f},
             .Gain = gain * 0.5f});
    AddNoise(out, at, 0.18f,
             {.Seed = seed,
              .Env = {.Attack = 0.001f, .Decay = 0.05f},
              .Gain = gain,
              .Mode = Filter::Mode::BandPass,
              .CutoffHz = 3500,
              .Resonance = 0.5f});
}

void AddHat(Buffer& out, float at, float gain, uint64_t seed) {
    AddNoise(out, at, 0.06f,
             {.Seed = seed,
              .Env = {.Attack = 0.001f, .Decay = 0.015f, .Release = 0.01f},
              .Gain = gain,
              .Mode = Filter::Mode::HighPass,
              .CutoffHz = 7000});
}

}  // namespace mm::synth
