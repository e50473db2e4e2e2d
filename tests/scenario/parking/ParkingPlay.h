#pragma once
// Playing the parking puzzle through the finger in a booted game: entering it from the merge
// board, where a car is on the screen, swiping it, waiting for the panels.

#include "src/parkingdata/Level.h"
#include "tests/harness/GameHarness.h"

#include <glm/glm.hpp>

#include <functional>
#include <string>

namespace mm {

class FakeAds;
class MovableController;

// A folder with the build's assets and the test levels (tests/scenario/parking/levels.json),
// so the scenarios know every car's cell whatever the game ships.
std::string MakeParkingAssets();

// Taps the merge HUD's parking button; true once the start panel takes the first tap.
bool OpenParking(GameHarness& game);
// Puts an advertisement that ends at once in place of the ad network, for the running scene.
FakeAds* UseFakeAds(GameHarness& game);
// Waits for input to be on (the start panel, the bounce-in, the win panel's buttons).
bool WaitForInput(GameHarness& game, float maxSeconds = 6);
// The first tap, then the wait for the cars to bounce in.
bool StartLevel(GameHarness& game);
// Opens the parking scene on level `levelId` (the test levels have no tutorial after the first),
// still under its start panel.
bool OpenParkingAt(GameHarness& game, int levelId);
// Window pixel (origin top left) of a scene position seen by the main camera.
glm::vec2 ScreenPixelOf(const glm::vec3& world);
// Presses on car `index` of the field and drags the finger `fingerMove` window pixels.
void SwipeCar(GameHarness& game, int index, glm::vec2 fingerMove);
MovableController* CarAt(int index);
// Window pixel of the middle of the UI object `name`; (-1, -1) when there is none.
glm::vec2 PixelOfUi(const char* name);
// A finger move of 160 pixels that swipes a car towards `direction`.
glm::vec2 FingerMove(Orvane::FieldDirection direction);
int CarsOnField();
// Swipes the current level's recorded solution, waiting for the field to rest after each swipe
// and calling `beforeSwipe` before each; false when a car of it has left already.
bool PlayRecordedSolution(GameHarness& game, const std::function<void()>& beforeSwipe = {});

}  // namespace mm
