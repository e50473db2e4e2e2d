/*
 * Measures and reshapes whole buffers in place, and converts between seconds and samples and
 * between gain and decibels. Peak level is the reference for both normalising and tail trimming.
 * Mixing can lengthen a buffer, while trimming never does.
 */
#include "tools/sound_synth/Signal.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace mm::synth {

int SampleCount(float seconds) {
    return static_cast<int>(std::lround(seconds * kSampleRate));
}

float Seconds(const Buffer& buffer) {
    return static_cast<float>(buffer.size()) / kSampleRate;
}

void MixInto(Buffer& target, const Buffer& source, float atSeconds, float gain) {
    size_t start = static_cast<size_t>(std::max(0, SampleCount(atSeconds)));
    if (target.size() < start + source.size()) target.resize(start + source.size(), 0.0f);
    for (size_t i = 0; i < source.size(); ++i) target[start + i] += source[i] * gain;
}

void FadeEdges(Buffer& buffer, float fadeInSeconds, float fadeOutSeconds) {
    auto ramp = [](int i, int length) {
        return 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * static_cast<float>(i) / length);
    };
    int size = static_cast<int>(buffer.size());
    int fadeIn = std::min(size, SampleCount(fadeInSeconds));
    int fadeOut = std::min(size, SampleCount(fadeOutSeconds));
    // The ramp starts at exactly 0, which silences the first and last samples. On a clip shorter
    // than both fades together they overlap and multiply.
    for (int i = 0; i < fadeIn; ++i) buffer[i] *= ramp(i, fadeIn);
    for (int i = 0; i < fadeOut; ++i) buffer[size - 1 - i] *= ramp(i, fadeOut);
}

void NormalizePeak(Buffer& buffer, float peak) {
    float current = Peak(buffer);
    if (current <= 0) return;
    float scale = peak / current;
    for (float& s : buffer) s *= scale;
}

void TrimTail(Buffer& buffer, float floorDecibels, float keepSeconds) {
    // A setting of -60 gives a thousandth of the peak. For a silent buffer the floor is 0 and
    // nothing lies below it, so the length stays.
    float floor = Peak(buffer) * DecibelsToGain(floorDecibels);
    size_t last = buffer.size();
    while (last > 0 && std::abs(buffer[last - 1]) < floor) --last;
    buffer.resize(std::min(buffer.size(), last + SampleCount(keepSeconds)));
}

void WrapLoop(Buffer& buffer, int loopSamples) {
    // With a loop of 100, sample 250 lands on 50, so a long tail wraps more than once. The loop
    // length must be above zero.
    for (size_t i = loopSamples; i < buffer.size(); ++i) buffer[i % loopSamples] += buffer[i];
    buffer.resize(loopSamples);
}

float Peak(const Buffer& buffer) {
    float peak = 0;
    for (float s : buffer) peak = std::max(peak, std::abs(s));
    return peak;
}

float Rms(const Buffer& buffer) {
    if (buffer.empty()) return 0;
    double sum = 0;
    for (float s : buffer) sum += static_cast<double>(s) * s;
    return static_cast<float>(std::sqrt(sum / buffer.size()));
}

float DecibelsToGain(float decibels) {
    return std::pow(10.0f, decibels / 20.0f);
}

float GainToDecibels(float gain) {
    // The clamp keeps silence finite, at -180 dB.
    return 20.0f * std::log10(std::max(gain, 1e-9f));
}

}  // namespace mm::synth
