#pragma once
// The measured difficulty curve of a level file, level by level in play order: a CSV table, an
// SVG plot for the level folder's README and a Markdown summary by bands of levels.

#include "tools/parking_levels/LevelGenerator.h"

#include <string>
#include <vector>

namespace mm {

std::string CurveTable(const std::vector<LevelMeasure>& curve);
std::string CurvePlot(const std::vector<LevelMeasure>& curve);
std::string CurveBands(const std::vector<LevelMeasure>& curve, int bandSize);

}  // namespace mm
