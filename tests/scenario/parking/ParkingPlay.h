#pragma once
// Playing the parking puzzle through the finger in a booted game: entering it from the merge
// board, where a car is on the screen, swiping it, waiting for the panels.

#include "tests/harness/GameHarness.h"

#include <glm/glm.hpp>

#include <string>

namespace mm {

class MovableController;

// A folder with the build's assets and the test levels (tests/scenario/parking/levels.json),
// so the scenarios know every car's cell whatever the game ships.
std::string MakeParkingAssets();

// Taps the merge HUD's parking button; true once the start panel takes the first tap.
bool OpenParking(GameHarness& game);
// Waits for input to be on (the start panel, the bounce-in, the win panel's buttons).
bool WaitForInput(GameHarness& game, float maxSeconds = 6);
// The first tap, then the wait for the cars to bounce in.
bool StartLevel(GameHarness& game);
// Window pixel (origin top left) of a scene position seen by the main camera.
glm::vec2 ScreenPixelOf(const glm::vec3& world);
// Presses on car `index` of the field and drags the finger `fingerMove` window pixels.
void SwipeCar(GameHarness& game, int index, glm::vec2 fingerMove);
MovableController* CarAt(int index);
int CarsOnField();

}  // namespace mm
