#pragma once
// Signal: a mono float buffer at our one sample rate, and the level tools every clip goes
// through (edge fades, peak normalising, loop wrapping, measurements).

#include <vector>

namespace mm::synth {

constexpr int kSampleRate = 44100;

using Buffer = std::vector<float>;

int SampleCount(float seconds);
float Seconds(const Buffer& buffer);

// Adds `source` into `target` starting at `atSeconds`, growing the target when needed.
void MixInto(Buffer& target, const Buffer& source, float atSeconds, float gain = 1.0f);
// Raised-cosine fades at both ends so a clip starts and stops at silence (no click).
void FadeEdges(Buffer& buffer, float fadeInSeconds, float fadeOutSeconds);
// Scales the buffer so its highest absolute sample is `peak` (linear, 0..1).
void NormalizePeak(Buffer& buffer, float peak);
// Cuts the quiet end of a decaying tail: keeps `keepSeconds` past the last sample louder than
// `floorDecibels` below the peak.
void TrimTail(Buffer& buffer, float floorDecibels, float keepSeconds);
// Folds everything past `loopSamples` back onto the start, so decaying notes at the end of a
// loop ring on into its beginning and the loop joins without a seam.
void WrapLoop(Buffer& buffer, int loopSamples);

float Peak(const Buffer& buffer);
float Rms(const Buffer& buffer);
float DecibelsToGain(float decibels);
float GainToDecibels(float gain);

}  // namespace mm::synth
