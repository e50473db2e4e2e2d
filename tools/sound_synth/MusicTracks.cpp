#include "tools/sound_synth/MusicTracks.h"

#include "tools/sound_synth/Song.h"

namespace mm::synth {

namespace {

// The merge board's tune: a sunny I-V-vi-IV in C, eight bars, 16 s at 120 BPM.
Song Background() {
    return {.Bpm = 120,
            .Melody =
                "E5:1 G5:1 C6:2 B5:1 G5:1 E5:2 "
                "D5:1 G5:1 B5:2 A5:1 G5:1 D5:2 "
                "C5:1 E5:1 A5:2 G5:1 E5:1 C5:1 E5:1 "
                "F5:2 A5:2 G5:1 F5:1 E5:1 D5:1 "
                "E5:1 G5:1 C6:2 D6:1 C6:1 B5:1 G5:1 "
                "B5:1 D6:1 G6:2 D6:1 B5:1 G5:2 "
                "A5:1 C6:1 F6:2 E6:1 C6:1 A5:2 "
                "G5:2 A5:1 B5:1 D6:2 r:2",
            .Chords = {"C", "G", "Am", "F", "C", "G", "F", "G"},
            .Seed = 1};
}

// The same tune, faster, a tone higher and with busier drums, for the speed-up boost.
Song BackgroundSpeedUp() {
    Song song = Background();
    song.Bpm = 150;
    song.Transpose = 2;
    song.LeadDuty = 0.5f;
    song.IsDriving = true;
    song.Seed = 2;
    return song;
}

// Parking puzzle, first track: a relaxed A minor groove.
Song ParkingMusic1() {
    return {.Bpm = 128,
            .Melody =
                "A4:2 C5:1 E5:1 A5:2 G5:1 E5:1 "
                "F5:2 E5:1 C5:1 A4:2 C5:2 "
                "G4:1 C5:1 E5:1 G5:1 E5:2 C5:2 "
                "D5:2 B4:1 D5:1 G5:3 r:1 "
                "A5:1 G5:1 E5:1 A5:1 C6:2 B5:1 A5:1 "
                "A5:2 F5:1 A5:1 C6:2 A5:2 "
                "B5:1 A5:1 G5:1 D5:1 G5:2 B5:2 "
                "G#5:2 B5:2 E5:2 r:2",
            .Chords = {"Am", "F", "C", "G", "Am", "F", "G", "E"},
            .LeadDuty = 0.5f,
            .Seed = 3};
}

// Parking puzzle, second track: a bouncy F major run.
Song ParkingMusic2() {
    return {.Bpm = 140,
            .Melody =
                "C5:1 F5:1 A5:1 C6:1 A5:2 F5:2 "
                "D5:1 F5:1 A5:1 D6:1 C6:2 A5:2 "
                "Bb4:1 D5:1 F5:1 Bb5:1 A5:1 G5:1 F5:2 "
                "E5:2 G5:2 C6:3 r:1 "
                "A5:1 C6:1 A5:1 F5:1 G5:1 A5:1 F5:2 "
                "F5:1 A5:1 D6:2 C6:1 A5:1 F5:2 "
                "D6:1 C6:1 Bb5:1 A5:1 G5:2 F5:1 G5:1 "
                "E5:2 C5:2 G5:2 r:2",
            .Chords = {"F", "Dm", "Bb", "C", "F", "Dm", "Bb", "C"},
            .LeadDuty = 0.25f,
            .IsDriving = true,
            .Seed = 4};
}

Clip Track(std::string key, ClipGroup group, Song song) {
    return {std::move(key), group, true, -3, [song] { return RenderSong(song); }};
}

}  // namespace

std::vector<Clip> MusicTracks() {
    return {
        Track("background", ClipGroup::Merge, Background()),
        Track("background_speed_up", ClipGroup::Merge, BackgroundSpeedUp()),
        Track("parking_music_1", ClipGroup::Parking, ParkingMusic1()),
        Track("parking_music_2", ClipGroup::Parking, ParkingMusic2()),
    };
}

}  // namespace mm::synth
