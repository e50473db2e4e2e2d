#include "tools/sound_synth/MergeSounds.h"

#include "tools/sound_synth/Instruments.h"
#include "tools/sound_synth/Noise.h"

namespace mm::synth {

namespace {

using Mode = Filter::Mode;

// A car finishes a lap and pays out: a "cha" of bright noise, two coin chimes and a sprinkle.
Buffer ExploseGold() {
    Buffer out(SampleCount(0.7f));
    AddNoise(out, 0, 0.08f,
             {.Seed = 11, .Env = {.Attack = 0.002f, .Decay = 0.02f}, .Gain = 0.4f, .CutoffHz = 5000});
    AddBell(out, 0.03f, NoteFrequency(91), 0.6f, 0.10f);  // G6
    AddBell(out, 0.09f, NoteFrequency(96), 0.7f, 0.16f);  // C7
    AddSparkles(out, 0.12f, 0.35f, 6, 2500, 4500, 0.15f, 12);
    return out;
}

// Two cars become one: a rising pop, then a bright major arpeggio that rings out.
Buffer MergeCompleted() {
    Buffer out(SampleCount(1.0f));
    AddTone(out, 0, 0.08f,
            {.Frequency = 220, .EndFrequency = 880, .Env = {.Attack = 0.002f, .Decay = 0.04f}, .Gain = 0.6f});
    AddBell(out, 0.05f, NoteFrequency(84), 0.6f, 0.22f);  // C6
    AddBell(out, 0.10f, NoteFrequency(88), 0.5f, 0.25f);  // E6
    AddBell(out, 0.15f, NoteFrequency(91), 0.5f, 0.25f);  // G6
    return out;
}

// The HUD collects a reward: a bubbly upward bloop with a small ping.
Buffer TapOnCraft() {
    Buffer out(SampleCount(0.4f));
    AddTone(
        out, 0, 0.13f,
        {.Frequency = 500, .EndFrequency = 1500, .Env = {.Attack = 0.003f, .Decay = 0.05f}, .Gain = 0.8f});
    AddTone(out, 0.06f, 0.1f,
            {.Frequency = 1500,
             .EndFrequency = 2200,
             .Shape = Wave::Triangle,
             .Env = {.Attack = 0.002f, .Decay = 0.03f},
             .Gain = 0.3f});
    AddBell(out, 0.08f, NoteFrequency(93), 0.35f, 0.09f);  // A6
    return out;
}

// A box opens, or a car goes in the trash: a papery crumple over a soft pop.
Buffer BoxOpen() {
    Buffer out(SampleCount(0.5f));
    AddTone(
        out, 0, 0.07f,
        {.Frequency = 300, .EndFrequency = 150, .Env = {.Attack = 0.002f, .Decay = 0.025f}, .Gain = 0.6f});
    AddNoise(out, 0, 0.4f,
             {.Seed = 41, .Env = {.Attack = 0.02f, .Decay = 0.1f}, .Gain = 0.35f, .CutoffHz = 900});
    Noise draw(42);
    for (int i = 0; i < 16; ++i) {
        float at = 0.3f * draw.NextUnit() * draw.NextUnit();  // crackles bunch up at the start
        AddNoise(out, at, 0.03f,
                 {.Seed = 43 + static_cast<uint64_t>(i),
                  .Env = {.Attack = 0.001f, .Decay = 0.004f + 0.01f * draw.NextUnit(), .Release = 0.005f},
                  .Gain = 0.5f + 0.5f * draw.NextUnit(),
                  .CutoffHz = 1500 + 3500 * draw.NextUnit(),
                  .Resonance = 1.2f});
    }
    return out;
}

// A box lands on the board: a low thud with a dull knock.
Buffer BoxAppear() {
    Buffer out(SampleCount(0.45f));
    AddTone(out, 0, 0.4f,
            {.Frequency = 140, .EndFrequency = 50, .Env = {.Attack = 0.002f, .Decay = 0.1f}, .Gain = 1.0f});
    AddNoise(out, 0, 0.15f,
             {.Seed = 51,
              .Env = {.Attack = 0.001f, .Decay = 0.04f},
              .Gain = 0.6f,
              .Mode = Mode::LowPass,
              .CutoffHz = 400});
    AddTone(out, 0, 0.06f,
            {.Frequency = 320,
             .EndFrequency = 200,
             .Shape = Wave::Triangle,
             .Env = {.Attack = 0.001f, .Decay = 0.015f},
             .Gain = 0.3f});
    return out;
}

// Every button: a soft, short tick.
Buffer TapOnButton() {
    Buffer out(SampleCount(0.08f));
    AddTone(out, 0, 0.06f, {.Frequency = 1800, .Env = {.Attack = 0.0015f, .Decay = 0.012f}, .Gain = 0.6f});
    AddTone(out, 0, 0.06f,
            {.Frequency = 700,
             .Shape = Wave::Triangle,
             .Env = {.Attack = 0.0015f, .Decay = 0.02f},
             .Gain = 0.4f});
    AddNoise(out, 0, 0.03f,
             {.Seed = 61,
              .Env = {.Attack = 0.001f, .Decay = 0.004f},
              .Gain = 0.2f,
              .Mode = Mode::HighPass,
              .CutoffHz = 4000});
    return out;
}

// A dragged car slides back to its cell: a falling whoosh.
Buffer Backward() {
    Buffer out(SampleCount(0.4f));
    AddNoise(out, 0, 0.38f,
             {.Seed = 71,
              .Env = {.Attack = 0.12f, .Decay = 0.1f, .Release = 0.06f},
              .Gain = 1.0f,
              .CutoffHz = 2500,
              .EndCutoffHz = 500,
              .Resonance = 1.5f});
    return out;
}

// Diamonds arrive: an ascending run of glassy bells with a shimmer on top.
Buffer Diamonds() {
    Buffer out(SampleCount(1.0f));
    const int notes[] = {88, 92, 95, 100};  // E6 G#6 B6 E7
    for (int i = 0; i < 4; ++i) AddBell(out, 0.06f * i, NoteFrequency(notes[i]), 0.5f, 0.22f, kGlassRatios);
    AddSparkles(out, 0.2f, 0.6f, 8, 3000, 6000, 0.12f, 81);
    return out;
}

// Coins arrive: the classic two-note coin chime.
Buffer Coins() {
    Buffer out(SampleCount(0.7f));
    AddBell(out, 0, NoteFrequency(83), 0.6f, 0.08f);       // B5
    AddBell(out, 0.075f, NoteFrequency(88), 0.7f, 0.22f);  // E6
    return out;
}

// The experience star arrives: a quick rising streak that ends in a twinkle.
Buffer Stars() {
    Buffer out(SampleCount(0.7f));
    AddTone(out, 0, 0.16f,
            {.Frequency = 800,
             .EndFrequency = 2400,
             .Shape = Wave::Triangle,
             .Env = {.Attack = 0.04f, .Decay = 0.1f},
             .Gain = 0.35f});
    AddBell(out, 0.12f, NoteFrequency(91), 0.5f, 0.2f, kGlassRatios);  // G6
    AddBell(out, 0.17f, NoteFrequency(98), 0.4f, 0.2f, kGlassRatios);  // D7
    AddSparkles(out, 0.15f, 0.4f, 5, 3500, 6500, 0.12f, 101);
    return out;
}

// The wheel of luck shows its reward: a short brass fanfare, ta-ta-ta-taaa.
Buffer LuckyRewardAppear() {
    Buffer out(SampleCount(1.4f));
    Tone brass{.Shape = Wave::Saw,
               .Env = {.Attack = 0.02f, .Decay = 0.3f, .Sustain = 0.7f, .Release = 0.04f},
               .Gain = 0.3f,
               .LowPassHz = 700,
               .EndLowPassHz = 2500};
    for (int i = 0; i < 3; ++i) {
        brass.Frequency = NoteFrequency(67);  // G4
        AddTone(out, 0.13f * i, 0.11f, brass);
    }
    brass.VibratoHz = 5.5f;
    brass.VibratoSemitones = 0.15f;
    brass.EndLowPassHz = 3500;
    for (int note : {72, 76, 79}) {  // C major, held
        brass.Frequency = NoteFrequency(note);
        AddTone(out, 0.39f, 0.95f, brass);
    }
    AddBell(out, 0.39f, NoteFrequency(96), 0.3f, 0.2f, kGlassRatios);  // C7
    return out;
}

}  // namespace

std::vector<Clip> MergeSounds() {
    return {
        {"explose_gold", ClipGroup::Merge, false, -3, ExploseGold},
        {"merge_completed", ClipGroup::Merge, false, -3, MergeCompleted},
        {"tap_on_craft", ClipGroup::Merge, false, -3, TapOnCraft},
        {"box_open", ClipGroup::Merge, false, -4, BoxOpen},
        {"box_appear", ClipGroup::Merge, false, -3, BoxAppear},
        {"tap_on_button", ClipGroup::Merge, false, -6, TapOnButton},
        {"backward", ClipGroup::Merge, false, -5, Backward},
        {"diamonds", ClipGroup::Merge, false, -3, Diamonds},
        {"coins", ClipGroup::Merge, false, -3, Coins},
        {"stars", ClipGroup::Merge, false, -4, Stars},
        {"lucky_reward_appear", ClipGroup::Merge, false, -3, LuckyRewardAppear},
    };
}

}  // namespace mm::synth
