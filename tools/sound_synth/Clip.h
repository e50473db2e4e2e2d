#pragma once
// Clip: one sound the game plays, under the key it is loaded by ("<key>.wav"), with the recipe
// that synthesises it. Every recipe is deterministic: its noise comes from fixed seeds.

#include "tools/sound_synth/Signal.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace mm::synth {

// Which part of the game plays the clip.
enum class ClipGroup { Merge, Parking, PathLevels };

struct Clip {
    std::string Key;
    ClipGroup Group;
    bool IsMusic = false;        // a seamless loop: no edge fades, the end runs into the start
    float PeakDecibels = -3.0f;  // loudest sample after normalising
    std::function<Buffer()> Recipe;
};

std::string_view GroupName(ClipGroup group);

// Every clip, in a stable order: merge sounds, merge music, parking mode, path levels.
const std::vector<Clip>& AllClips();
const Clip* FindClip(std::string_view key);

// The recipe's output made ready to ship: one-shots lose their inaudible tail and get edge
// fades; then everything is normalised to the clip's peak.
Buffer RenderClip(const Clip& clip);

}  // namespace mm::synth
