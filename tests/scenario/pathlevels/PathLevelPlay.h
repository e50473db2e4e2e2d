#pragma once
// Playing a path-drawing level through the finger in a booted game: opening it from the merge
// board, drawing a car's route over the lot, finding the level's cars and buttons.

#include "src/pathlevels/PathCar.h"
#include "src/pathlevels/data/PathLevelData.h"
#include "tests/harness/GameHarness.h"

#include <glm/vec2.hpp>

#include <string>
#include <vector>

namespace mm {

// The committed data of level `number`.
PathLevelData PathLevelFile(int number);

// From the merge board, opens the stored path level and steps until it has started.
bool OpenPathLevelFromBoard(GameHarness& game);

// Window pixel of a point on the lot.
glm::vec2 LotPixel(const PathLevelData& level, PathCell cell);

// World units the finger moves per frame by default: a brisk but ordinary drawing speed.
constexpr float kFingerStep = 0.12f;

// Presses the start marker in the route's first cell and drags the finger through its cells
// at an even speed of `fingerStep` world units per frame; the finger stays down.
void DrawRoute(GameHarness& game, const PathLevelData& level, const std::vector<PathCell>& route,
               float fingerStep = kFingerStep);

// The car of slot 1..4 in the running level.
PathCar* CarOfSlot(int slot);

// Window pixel of the centre of the interface object called `name`.
glm::vec2 ButtonPixel(const std::string& name);

}  // namespace mm
