#pragma once
// Playing the merge board through the finger in a booted game: where a cell is on the screen,
// placing cars, reading what a cell holds.

#include "tests/harness/GameHarness.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <vector>

namespace mm {

// Steps until the merge scene is up and the loading screen has gone.
bool WaitForMergeBoard(GameHarness& game);
// Boots as a player who has finished the tutorial (it would otherwise steer the first minutes)
// and waits for the merge board.
bool BootReturningPlayer(GameHarness& game);
// Stores the player's level, starts the game again and waits for the merge board.
bool RestartAtLevel(GameHarness& game, int level);
// Window pixel (from the top left) of a board position, and of a cell's centre.
glm::vec2 PixelOf(const glm::vec3& world);
glm::vec2 CellPixel(int xColumn, int yRow);
// Drops `count` boxes of `level` and taps them open; returns the cells holding those cars.
std::vector<glm::ivec2> PlaceCars(GameHarness& game, int level, int count);
// Level of the car parked in `cell`, 0 for none (an empty cell or a box).
int CarLevelAt(glm::ivec2 cell);

}  // namespace mm
