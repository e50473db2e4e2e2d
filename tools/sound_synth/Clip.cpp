/*
 * Gathers the clips of four sources into one list, finds a clip by key and renders it from recipe
 * to finished samples. The list is built on first use and kept until the program ends, so pointers
 * from FindClip stay valid.
 */
#include "tools/sound_synth/Clip.h"

#include "tools/sound_synth/MergeSounds.h"
#include "tools/sound_synth/MusicTracks.h"
#include "tools/sound_synth/ParkingSounds.h"
#include "tools/sound_synth/PathLevelSounds.h"

namespace mm::synth {

namespace {

constexpr float kFadeInSeconds = 0.003f;
constexpr float kFadeOutSeconds = 0.012f;
constexpr float kTailFloorDecibels = -45.0f;

}  // namespace

std::string_view GroupName(ClipGroup group) {
    switch (group) {
        case ClipGroup::Merge:
            return "merge";
        case ClipGroup::Parking:
            return "parking";
        case ClipGroup::PathLevels:
            return "path_levels";
    }
    return "merge";
}

const std::vector<Clip>& AllClips() {
    static const std::vector<Clip> clips = [] {
        std::vector<Clip> all;
        for (auto group : {MergeSounds(), MusicTracks(), ParkingSounds(), PathLevelSounds()})
            all.insert(all.end(), group.begin(), group.end());
        return all;
    }();
    return clips;
}

const Clip* FindClip(std::string_view key) {
    for (const Clip& clip : AllClips())
        if (clip.Key == key) return &clip;
    return nullptr;
}

Buffer RenderClip(const Clip& clip) {
    Buffer buffer = clip.Recipe();
    if (!clip.IsMusic) {
        // Trimming comes first, since a fade laid earlier would be cut off with the tail.
        TrimTail(buffer, kTailFloorDecibels, kFadeOutSeconds);
        FadeEdges(buffer, kFadeInSeconds, kFadeOutSeconds);
    }
    // Last, so that neither trimming nor fading can change the peak afterwards.
    NormalizePeak(buffer, DecibelsToGain(clip.PeakDecibels));
    return buffer;
}

}  // namespace mm::synth
