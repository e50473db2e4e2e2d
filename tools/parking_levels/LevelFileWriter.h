#pragma once
// LevelFileWriter: the level file as LevelDatabase::LoadText reads it, one element per line so
// a change of one level reads well in a diff.

#include "src/parkingdata/LevelDatabase.h"

#include <string>

namespace mm {

std::string WriteLevelFile(const Orvane::LevelDatabase& database);

}  // namespace mm
