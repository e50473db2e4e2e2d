// Every clip the game loads: produced, audible, unclipped, click-free, seamless when looping,
// and identical from run to run.

#include "tools/sound_synth/Clip.h"
#include "tools/sound_synth/Wav.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace mm::synth {
namespace {

// Rendered once for the whole suite: the music loops take a moment in a sanitizer build.
class ClipTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        for (const Clip& clip : AllClips()) Rendered()[clip.Key] = RenderClip(clip);
    }
    static std::map<std::string, Buffer>& Rendered() {
        static std::map<std::string, Buffer> rendered;
        return rendered;
    }
};

TEST_F(ClipTest, EveryClipTheGamePlaysExists) {
    // Keys are the text keys of the sound and music ids and the parking and path-level clip names.
    const char* keys[] = {"explose_gold",
                          "merge_completed",
                          "tap_on_craft",
                          "box_open",
                          "box_appear",
                          "tap_on_button",
                          "backward",
                          "diamonds",
                          "coins",
                          "stars",
                          "lucky_reward_appear",
                          "background",
                          "background_speed_up",
                          "parking_button",
                          "parking_finish",
                          "parking_obstacle_hit",
                          "parking_driving_away",
                          "parking_final_coin_collect",
                          "parking_bounce_spawn",
                          "parking_bounce_hide",
                          "parking_horn_short",
                          "parking_music_1",
                          "parking_music_2",
                          "path_rotation",
                          "path_level_complete",
                          "path_level_fail",
                          "path_coin"};
    std::set<std::string> expected(std::begin(keys), std::end(keys));
    std::set<std::string> made;
    for (const Clip& clip : AllClips()) EXPECT_TRUE(made.insert(clip.Key).second) << "duplicate " << clip.Key;
    EXPECT_EQ(made, expected);
}

TEST_F(ClipTest, LevelsAreAudibleWithoutClipping) {
    for (const Clip& clip : AllClips()) {
        const Buffer& b = Rendered().at(clip.Key);
        SCOPED_TRACE(clip.Key);
        EXPECT_GT(GainToDecibels(Rms(b)), -35.0f) << "too quiet";
        EXPECT_LE(GainToDecibels(Peak(b)), -2.9f) << "no headroom";
        EXPECT_GE(GainToDecibels(Peak(b)), -10.0f);
        for (float s : b) ASSERT_TRUE(std::isfinite(s));
    }
}

TEST_F(ClipTest, LengthsSuitTheirUse) {
    for (const Clip& clip : AllClips()) {
        float seconds = Seconds(Rendered().at(clip.Key));
        SCOPED_TRACE(clip.Key);
        if (clip.IsMusic) {
            EXPECT_GE(seconds, 8.0f);
            EXPECT_LE(seconds, 18.0f);
        } else {
            EXPECT_GE(seconds, 0.05f);
            EXPECT_LE(seconds, 2.0f);
        }
    }
}

TEST_F(ClipTest, OneShotsStartAndEndAtSilence) {
    for (const Clip& clip : AllClips()) {
        if (clip.IsMusic) continue;
        const Buffer& b = Rendered().at(clip.Key);
        SCOPED_TRACE(clip.Key);
        EXPECT_LT(std::abs(b.front()), 1e-3f);
        EXPECT_LT(std::abs(b.back()), 1e-3f);
        // No jump in the first and last millisecond either.
        for (int i = 1; i < SampleCount(0.001f); ++i) {
            EXPECT_LT(std::abs(b[i] - b[i - 1]), 0.05f) << "at start " << i;
            EXPECT_LT(std::abs(b[b.size() - i] - b[b.size() - i - 1]), 0.05f) << "at end " << i;
        }
    }
}

TEST_F(ClipTest, MusicLoopsJoinWithoutASeam) {
    for (const Clip& clip : AllClips()) {
        if (!clip.IsMusic) continue;
        const Buffer& b = Rendered().at(clip.Key);
        SCOPED_TRACE(clip.Key);
        // The step from the last sample back to the first is no bigger than the music's own steps.
        std::vector<float> steps;
        for (size_t i = 1; i < b.size(); ++i) steps.push_back(std::abs(b[i] - b[i - 1]));
        std::nth_element(steps.begin(), steps.begin() + steps.size() * 99 / 100, steps.end());
        float usualStep = steps[steps.size() * 99 / 100];
        EXPECT_LE(std::abs(b.front() - b.back()), usualStep);
        // The loop's first and last quarter second are as loud as the music around them (no
        // fade-out that would dip at every repeat).
        Buffer head(b.begin(), b.begin() + SampleCount(0.25f));
        Buffer tail(b.end() - SampleCount(0.25f), b.end());
        EXPECT_GT(Rms(head), Rms(b) * 0.4f);
        EXPECT_GT(Rms(tail), Rms(b) * 0.4f);
    }
}

TEST_F(ClipTest, RenderingIsDeterministic) {
    for (const Clip& clip : AllClips()) {
        SCOPED_TRACE(clip.Key);
        EXPECT_EQ(EncodeWav(RenderClip(clip)), EncodeWav(Rendered().at(clip.Key)));
    }
}

TEST_F(ClipTest, SeparateClipsSoundDifferent) {
    // Recipes are easily copied by mistake; no two clips may be the same sound.
    std::map<std::vector<uint8_t>, std::string> seen;
    for (const Clip& clip : AllClips()) {
        auto [it, isNew] = seen.emplace(EncodeWav(Rendered().at(clip.Key)), clip.Key);
        EXPECT_TRUE(isNew) << clip.Key << " equals " << it->second;
    }
}

}  // namespace
}  // namespace mm::synth
