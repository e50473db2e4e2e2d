#include "tools/sound_synth/ParkingSounds.h"

#include "tools/sound_synth/Instruments.h"

namespace mm::synth {

namespace {

using Mode = Filter::Mode;

// Buttons of the parking HUD and store: a round little plip.
Buffer Button() {
    Buffer out(SampleCount(0.1f));
    AddTone(
        out, 0, 0.08f,
        {.Frequency = 900, .EndFrequency = 1300, .Env = {.Attack = 0.002f, .Decay = 0.02f}, .Gain = 0.7f});
    AddNoise(out, 0, 0.02f,
             {.Seed = 201,
              .Env = {.Attack = 0.001f, .Decay = 0.003f},
              .Gain = 0.15f,
              .Mode = Mode::HighPass,
              .CutoffHz = 5000});
    return out;
}

// A car has left the lot: a cheerful two-note ding.
Buffer Finish() {
    Buffer out(SampleCount(0.9f));
    AddBell(out, 0, NoteFrequency(88), 0.6f, 0.15f);     // E6
    AddBell(out, 0.1f, NoteFrequency(93), 0.6f, 0.22f);  // A6
    return out;
}

// A car bumps into something: a hollow knock with a little clank.
Buffer ObstacleHit() {
    Buffer out(SampleCount(0.3f));
    AddTone(out, 0, 0.2f,
            {.Frequency = 180,
             .EndFrequency = 90,
             .Shape = Wave::Triangle,
             .Env = {.Attack = 0.001f, .Decay = 0.04f},
             .Gain = 1.0f});
    AddNoise(out, 0, 0.1f,
             {.Seed = 221,
              .Env = {.Attack = 0.001f, .Decay = 0.025f},
              .Gain = 0.6f,
              .Mode = Mode::LowPass,
              .CutoffHz = 1200});
    AddBell(out, 0.005f, 520, 0.2f, 0.05f, kGlassRatios);
    return out;
}

// A car drives off the field: an engine revving up with a hiss of tyres.
Buffer DrivingAway() {
    Buffer out(SampleCount(0.8f));
    AddTone(out, 0, 0.78f,
            {.Frequency = 70,
             .EndFrequency = 160,
             .Shape = Wave::Saw,
             .Env = {.Attack = 0.05f, .Decay = 0.4f, .Sustain = 0.35f, .Release = 0.2f},
             .Gain = 0.7f,
             .VibratoHz = 18,
             .VibratoSemitones = 0.4f,
             .LowPassHz = 500,
             .EndLowPassHz = 1400});
    AddNoise(out, 0, 0.7f,
             {.Seed = 231,
              .Env = {.Attack = 0.05f, .Decay = 0.25f, .Release = 0.15f},
              .Gain = 0.2f,
              .CutoffHz = 1500,
              .EndCutoffHz = 3000});
    return out;
}

// A won coin lands (played at several pitches): a short metallic tink.
Buffer FinalCoinCollect() {
    Buffer out(SampleCount(0.35f));
    AddBell(out, 0, NoteFrequency(100), 0.6f, 0.07f);      // E7
    AddBell(out, 0.03f, NoteFrequency(105), 0.4f, 0.05f);  // A7
    return out;
}

// Cars and obstacles pop in and out at level start and end: a springy boing up or down.
Buffer Bounce(float from, float to) {
    Buffer out(SampleCount(0.2f));
    AddTone(out, 0, 0.18f,
            {.Frequency = from, .EndFrequency = to, .Env = {.Attack = 0.003f, .Decay = 0.06f}, .Gain = 0.8f});
    AddTone(out, 0, 0.18f,
            {.Frequency = 2 * from,
             .EndFrequency = 2 * to,
             .Shape = Wave::Triangle,
             .Env = {.Attack = 0.003f, .Decay = 0.04f},
             .Gain = 0.25f});
    return out;
}

// A short honk: two detuned reeds a major third apart, like a small car's horn.
Buffer HornShort() {
    Buffer out(SampleCount(0.32f));
    for (float frequency : {370.0f, 466.0f}) {
        AddTone(out, 0, 0.3f,
                {.Frequency = frequency,
                 .Shape = Wave::Pulse,
                 .Duty = 0.4f,
                 .Env = {.Attack = 0.015f, .Decay = 1.0f, .Sustain = 0.8f, .Release = 0.04f},
                 .Gain = 0.4f,
                 .LowPassHz = 2200});
    }
    return out;
}

}  // namespace

std::vector<Clip> ParkingSounds() {
    return {
        {"parking_button", ClipGroup::Parking, false, -6, Button},
        {"parking_finish", ClipGroup::Parking, false, -3, Finish},
        {"parking_obstacle_hit", ClipGroup::Parking, false, -3, ObstacleHit},
        {"parking_driving_away", ClipGroup::Parking, false, -6, DrivingAway},
        {"parking_final_coin_collect", ClipGroup::Parking, false, -4, FinalCoinCollect},
        {"parking_bounce_spawn", ClipGroup::Parking, false, -6, [] { return Bounce(260, 700); }},
        {"parking_bounce_hide", ClipGroup::Parking, false, -6, [] { return Bounce(700, 260); }},
        {"parking_horn_short", ClipGroup::Parking, false, -9, HornShort},
    };
}

}  // namespace mm::synth
