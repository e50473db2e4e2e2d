#pragma once
// Song: a small chiptune arranger. A song is a lead melody written as text plus one chord per
// 4/4 bar; bass, arpeggio and drums are derived from the chords. The result is exactly the
// song's bars long and loops without a seam.

#include "tools/sound_synth/Oscillator.h"
#include "tools/sound_synth/Signal.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mm::synth {

struct Song {
    float Bpm = 120;
    // Notes as "name:eighths" separated by blanks, "C5:2 Eb5:1 r:1"; a melody fills every bar.
    std::string Melody;
    // One chord per bar: a root name with an optional "m" for minor ("C", "Am", "Bb").
    std::vector<std::string> Chords;
    Wave LeadShape = Wave::Pulse;
    float LeadDuty = 0.25f;
    int Transpose = 0;       // semitones, applied to every part
    bool IsDriving = false;  // sixteenth hats and an extra kick for the faster tunes
    uint64_t Seed = 1;
};

struct MelodyNote {
    int Midi;  // -1: a rest
    int Eighths;
};

// MIDI number of a note name such as "C4" (60), "F#5", "Bb3"; throws std::invalid_argument.
int ParseNote(std::string_view name);
// Throws std::invalid_argument on a malformed token.
std::vector<MelodyNote> ParseMelody(std::string_view text);

float SongSeconds(const Song& song);
// Throws std::invalid_argument when the melody does not fill the bars exactly.
Buffer RenderSong(const Song& song);

}  // namespace mm::synth
