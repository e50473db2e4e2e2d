#pragma once
// DifficultyReport: the difficulty curve of the path levels, in bands of ten levels — how many
// levels of each band the plain shortest routes win (direct), how many need the right choice of
// shortest routes (chosen) and how many need a detour to time the cars past each other. Printed
// as a Markdown table and drawn as an SVG chart for the levels' README.

#include "tools/path_levels/LevelDifficulty.h"

#include <string>
#include <vector>

namespace mm {

struct DifficultyBand {
    int first = 1, last = 1;  // level numbers
    int direct = 0, chosen = 0, detour = 0;
    int Count() const { return last - first + 1; }
};

// `byLevel[i]` is the difficulty of level i + 1; the last band takes the levels left over.
std::vector<DifficultyBand> MeasureBands(const std::vector<PathDifficulty>& byLevel, int bandSize = 10);
std::string BandTable(const std::vector<DifficultyBand>& bands);
// Stacked bars per band, direct at the bottom, detour on top, with the detour share as a line.
std::string BandChartSvg(const std::vector<DifficultyBand>& bands);

}  // namespace mm
