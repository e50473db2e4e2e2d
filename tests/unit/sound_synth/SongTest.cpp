// The melody notation: note names, lengths, and melodies that do not fit their bars.

#include "tools/sound_synth/Song.h"

#include <gtest/gtest.h>

namespace mm::synth {
namespace {

// The numbers go up twelve per octave from C4 at 60, so C#5 is 60 + 12 + 1 = 73. Cb4 is 59: a flat
// may drop below the C that starts its octave.
TEST(SongTest, NoteNames) {
    struct Case {
        const char* name;
        int midi;
    } cases[] = {{"C4", 60}, {"A4", 69}, {"C#5", 73}, {"Bb3", 58}, {"Cb4", 59}, {"B0", 23}};
    for (const Case& c : cases) EXPECT_EQ(ParseNote(c.name), c.midi) << c.name;
    for (const char* bad : {"", "H4", "C", "C10", "c4", "C#"})
        EXPECT_THROW(ParseNote(bad), std::invalid_argument) << bad;
}

TEST(SongTest, MelodyTokens) {
    // Two spaces and a tab: a run of mixed white space still separates just two tokens. The rest
    // "r" comes back as Midi -1.
    auto notes = ParseMelody("C5:2  r:1\tG#4:5");
    ASSERT_EQ(notes.size(), 3u);
    EXPECT_EQ(notes[0].Midi, 72);
    EXPECT_EQ(notes[0].Eighths, 2);
    EXPECT_EQ(notes[1].Midi, -1);
    EXPECT_EQ(notes[2].Midi, 68);
    EXPECT_EQ(notes[2].Eighths, 5);
    for (const char* bad : {"C5", "C5:", "C5:x", "C5:0", "C5:-1", "X5:1"})
        EXPECT_THROW(ParseMelody(bad), std::invalid_argument) << bad;
}

TEST(SongTest, MelodyMustFillTheBars) {
    // One chord makes one bar of eight eighths. At 120 beats a minute an eighth lasts 0.25 s, so
    // the bar takes 2 s.
    Song song{.Bpm = 120, .Melody = "C5:4 E5:4", .Chords = {"C"}};
    EXPECT_EQ(RenderSong(song).size(), static_cast<size_t>(SampleCount(2.0f)));
    // Four, nine and zero eighths against a bar of eight: too short, too long and empty.
    for (const char* melody : {"C5:4", "C5:4 E5:5", ""}) {
        song.Melody = melody;
        EXPECT_THROW(RenderSong(song), std::invalid_argument) << melody;
    }
    // The melody fits again, so only the unknown chord can cause the throw.
    song.Melody = "C5:8";
    song.Chords = {"Cx"};
    EXPECT_THROW(RenderSong(song), std::invalid_argument);
}

}  // namespace
}  // namespace mm::synth
