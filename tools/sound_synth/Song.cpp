/*
 * Turns note, chord and melody text into MIDI numbers and mixes lead, bass, arpeggio and drums
 * into one looping buffer. RenderSong drives the work: it parses the melody and rejects a length
 * that does not match the chord count, lays down the lead, then walks the bars and derives the
 * other parts from each chord. Start times come from the eighth-note length that Bpm gives, which
 * keeps the parts aligned. Folding the tail comes last because it needs every part already mixed.
 */
#include "tools/sound_synth/Song.h"

#include "tools/sound_synth/Instruments.h"

#include <fmt/format.h>

#include <array>
#include <sstream>
#include <stdexcept>

namespace mm::synth {

namespace {

constexpr int kEighthsPerBar = 8;

// Semitones above C. A letter that names no note, lower case included, gives -1, which ParseRoot
// turns into an exception.
int PitchClass(char letter) {
    switch (letter) {
        case 'C':
            return 0;
        case 'D':
            return 2;
        case 'E':
            return 4;
        case 'F':
            return 5;
        case 'G':
            return 7;
        case 'A':
            return 9;
        case 'B':
            return 11;
        default:
            return -1;
    }
}

// Root pitch class (with accidental) of a chord or note name; `rest` receives what follows.
int ParseRoot(std::string_view name, std::string_view& rest) {
    if (name.empty() || PitchClass(name[0]) < 0)
        throw std::invalid_argument(fmt::format("bad note '{}'", name));
    // An accidental may leave the range 0 to 11: Cb gives -1 and B# gives 12. Leaving it unwrapped
    // keeps the octave right, so Cb4 becomes 59, one below C4.
    int pitch = PitchClass(name[0]);
    // This is a view into the caller's text, so it must not outlive that text.
    rest = name.substr(1);
    if (!rest.empty() && (rest[0] == '#' || rest[0] == 'b')) {
        pitch += rest[0] == '#' ? 1 : -1;
        rest = rest.substr(1);
    }
    return pitch;
}

struct Chord {
    int Root;  // MIDI, octave 3
    std::array<int, 3> Tones;
};

Chord ParseChord(std::string_view name) {
    std::string_view rest;
    // 48 is C3. "Am" gives root 57 and, with a third of 3 semitones, the tones 57, 60 and 64.
    int root = 48 + ParseRoot(name, rest);
    if (rest != "" && rest != "m") throw std::invalid_argument(fmt::format("bad chord '{}'", name));
    int third = rest == "m" ? 3 : 4;
    return {root, {root, root + third, root + 7}};
}

}  // namespace

int ParseNote(std::string_view name) {
    std::string_view rest;
    int pitch = ParseRoot(name, rest);
    if (rest.size() != 1 || rest[0] < '0' || rest[0] > '8')
        throw std::invalid_argument(fmt::format("bad octave in note '{}'", name));
    // The + 1 puts C0 at 12, so C4 is 12 * 5 = 60. The lowest result is 11, for Cb0, which leaves
    // -1 free to mark a rest.
    return 12 * (rest[0] - '0' + 1) + pitch;
}

std::vector<MelodyNote> ParseMelody(std::string_view text) {
    std::vector<MelodyNote> notes;
    std::istringstream tokens{std::string(text)};
    std::string token;
    while (tokens >> token) {
        size_t colon = token.find(':');
        if (colon == std::string::npos)
            throw std::invalid_argument(fmt::format("missing length in '{}'", token));
        std::string name = token.substr(0, colon);
        int eighths = 0;
        try {
            // stoi throws both when no number leads the text and when it overflows; either is
            // rethrown so that the message names the whole token.
            eighths = std::stoi(token.substr(colon + 1));
        } catch (const std::exception&) {
            throw std::invalid_argument(fmt::format("bad length in '{}'", token));
        }
        // A zero or negative length would stop the lead's position from advancing, or move it
        // back, while the total could still fit the bars.
        if (eighths <= 0) throw std::invalid_argument(fmt::format("bad length in '{}'", token));
        notes.push_back({name == "r" ? -1 : ParseNote(name), eighths});
    }
    return notes;
}

float SongSeconds(const Song& song) {
    // Four beats per bar of 60 / Bpm seconds each: 8 bars at 120 last 16 seconds.
    return static_cast<float>(song.Chords.size()) * 4 * 60 / song.Bpm;
}

Buffer RenderSong(const Song& song) {
    const float eighth = 30.0f / song.Bpm;
    const float sixteenth = eighth / 2;
    const int bars = static_cast<int>(song.Chords.size());
    std::vector<MelodyNote> melody = ParseMelody(song.Melody);
    int total = 0;
    for (const MelodyNote& note : melody) total += note.Eighths;
    // Two chords need exactly 16 eighths. The test for no bars is separate because an empty song
    // would otherwise match, 0 against 0.
    if (bars == 0 || total != bars * kEighthsPerBar)
        throw std::invalid_argument(fmt::format("melody of {} eighths for {} bars", total, bars));

    Buffer out;
    // Transposition happens only here, so pitches stay as written until they become frequencies.
    // Rests must be skipped before this call, or -1 would sound as a pitch.
    auto frequency = [&](int midi) { return NoteFrequency(static_cast<float>(midi + song.Transpose)); };

    // Lead, with a quiet echo three sixteenths later for a roomier chip sound.
    int position = 0;
    for (const MelodyNote& note : melody) {
        if (note.Midi >= 0) {
            float at = position * eighth;
            float length = note.Eighths * eighth * 0.92f;
            Tone lead{.Frequency = frequency(note.Midi),
                      .Shape = song.LeadShape,
                      .Duty = song.LeadDuty,
                      .Env = {.Attack = 0.004f, .Decay = 0.3f, .Sustain = 0.55f, .Release = 0.03f},
                      .Gain = 0.30f,
                      .VibratoHz = 5.5f,
                      .VibratoSemitones = note.Eighths >= 3 ? 0.12f : 0.0f,
                      .LowPassHz = 6000};
            AddTone(out, at, length, lead);
            lead.Gain = 0.09f;
            AddTone(out, at + 3 * sixteenth, length, lead);
        }
        // Rests advance the position too; otherwise the notes after them would start early.
        position += note.Eighths;
    }

    // Semitones above the chord root, one per eighth: root, octave, fifth, octave, twice. Over C
    // that is 48, 60, 55, 60.
    static constexpr std::array<int, kEighthsPerBar> kBassSteps = {0, 12, 7, 12, 0, 12, 7, 12};
    for (int bar = 0; bar < bars; ++bar) {
        Chord chord = ParseChord(song.Chords[bar]);
        float barStart = bar * kEighthsPerBar * eighth;
        for (int step = 0; step < kEighthsPerBar; ++step) {
            AddTone(out, barStart + step * eighth, eighth * 0.85f,
                    {.Frequency = frequency(chord.Root + kBassSteps[step]),
                     .Shape = Wave::Triangle,
                     .Env = {.Attack = 0.003f, .Decay = 0.2f, .Sustain = 0.6f, .Release = 0.02f},
                     .Gain = 0.42f});
        }
        for (int step = 0; step < 2 * kEighthsPerBar; ++step) {
            // Each group of four sixteenths climbs the triad and ends on the root an octave up.
            // With the further octave added below, C plays 60, 64, 67, 72.
            int tone = step % 4 == 3 ? chord.Tones[0] + 12 : chord.Tones[step % 4];
            AddTone(out, barStart + step * sixteenth, sixteenth * 0.9f,
                    {.Frequency = frequency(tone + 12),
                     .Shape = Wave::Pulse,
                     .Duty = 0.125f,
                     .Env = {.Attack = 0.002f, .Decay = 0.05f, .Release = 0.01f},
                     .Gain = 0.08f,
                     .LowPassHz = 5000});
        }
        // Within a bar the snares use offsets 1 and 3 and the hats 8 to 23 at most, so a spacing
        // of 32 keeps neighbouring bars from sharing a noise seed.
        uint64_t seed = song.Seed * 1000 + bar * 32;
        for (int beat = 0; beat < 4; ++beat) {
            float at = barStart + beat * 2 * eighth;
            if (beat % 2 == 0)
                AddKick(out, at, 0.7f);
            else
                AddSnare(out, at, 0.35f, seed + beat);
        }
        // Eighth 5, counted from 0, falls between the kick on eighth 4 and the snare on eighth 6.
        if (song.IsDriving) AddKick(out, barStart + 5 * eighth, 0.5f);
        int hats = song.IsDriving ? 2 * kEighthsPerBar : kEighthsPerBar;
        float hatStep = song.IsDriving ? sixteenth : eighth;
        for (int hat = 0; hat < hats; ++hat)
            AddHat(out, barStart + hat * hatStep, hat % 2 == 0 ? 0.14f : 0.08f, seed + 8 + hat);
    }

    // The last notes ring past the loop's end; fold them onto its start.
    int loopSamples = SampleCount(SongSeconds(song));
    // The mix can end before the loop does, for instance after a closing gap, so silence fills it
    // up to full length before wrapping.
    if (out.size() < static_cast<size_t>(loopSamples)) out.resize(loopSamples, 0.0f);
    WrapLoop(out, loopSamples);
    return out;
}

}  // namespace mm::synth
