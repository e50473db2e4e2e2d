#include "tools/sound_synth/PathLevelSounds.h"

#include "tools/sound_synth/Instruments.h"

namespace mm::synth {

namespace {

// A car turns on its route: a quick swish with a ratchet of ticks.
Buffer Rotation() {
    Buffer out(SampleCount(0.3f));
    AddNoise(out, 0, 0.28f,
             {.Seed = 301,
              .Env = {.Attack = 0.06f, .Decay = 0.08f, .Release = 0.05f},
              .Gain = 0.6f,
              .CutoffHz = 800,
              .EndCutoffHz = 2000,
              .Resonance = 1.2f});
    for (int i = 0; i < 5; ++i)
        AddTone(out, 0.02f + 0.04f * i, 0.02f,
                {.Frequency = 2200,
                 .Shape = Wave::Triangle,
                 .Env = {.Attack = 0.001f, .Decay = 0.004f, .Release = 0.005f},
                 .Gain = 0.3f});
    return out;
}

// Every car is parked: a rising arpeggio into a held, sparkling chord.
Buffer LevelComplete() {
    Buffer out(SampleCount(1.3f));
    Tone lead{.Shape = Wave::Pulse,
              .Duty = 0.25f,
              .Env = {.Attack = 0.004f, .Decay = 0.2f, .Sustain = 0.5f, .Release = 0.03f},
              .Gain = 0.3f,
              .LowPassHz = 5000};
    const int run[] = {72, 76, 79, 84};  // C5 E5 G5 C6
    for (int i = 0; i < 4; ++i) {
        lead.Frequency = NoteFrequency(run[i]);
        AddTone(out, 0.09f * i, 0.15f, lead);
    }
    lead.Env = {.Attack = 0.005f, .Decay = 0.4f, .Sustain = 0.4f, .Release = 0.25f};
    lead.VibratoHz = 5.5f;
    lead.VibratoSemitones = 0.12f;
    for (int note : {84, 88, 91}) {  // C6 E6 G6
        lead.Frequency = NoteFrequency(note);
        AddTone(out, 0.36f, 0.9f, lead);
    }
    AddSparkles(out, 0.36f, 0.9f, 8, 3000, 6000, 0.15f, 311);
    return out;
}

// The level is lost: a drooping "wah wah wah waaah".
Buffer LevelFail() {
    Buffer out(SampleCount(1.7f));
    Tone horn{.Shape = Wave::Saw,
              .Env = {.Attack = 0.03f, .Decay = 0.3f, .Sustain = 0.6f, .Release = 0.06f},
              .Gain = 0.45f,
              .LowPassHz = 1400,
              .EndLowPassHz = 600};
    const int notes[] = {67, 66, 65};  // G4 F#4 F4
    for (int i = 0; i < 3; ++i) {
        horn.Frequency = NoteFrequency(notes[i]);
        AddTone(out, 0.3f * i, 0.28f, horn);
    }
    horn.Frequency = NoteFrequency(64);  // E4, wobbling down
    horn.EndFrequency = NoteFrequency(62);
    horn.VibratoHz = 6;
    horn.VibratoSemitones = 0.4f;
    horn.Env.Release = 0.3f;
    AddTone(out, 0.9f, 0.78f, horn);
    return out;
}

// A car picks up a coin: a quick coin chime, higher than the merge board's.
Buffer Coin() {
    Buffer out(SampleCount(0.6f));
    AddBell(out, 0, NoteFrequency(88), 0.6f, 0.06f);     // E6
    AddBell(out, 0.06f, NoteFrequency(93), 0.7f, 0.2f);  // A6
    return out;
}

}  // namespace

std::vector<Clip> PathLevelSounds() {
    return {
        {"path_rotation", ClipGroup::PathLevels, false, -6, Rotation},
        {"path_level_complete", ClipGroup::PathLevels, false, -3, LevelComplete},
        {"path_level_fail", ClipGroup::PathLevels, false, -7, LevelFail},
        {"path_coin", ClipGroup::PathLevels, false, -3, Coin},
    };
}

}  // namespace mm::synth
