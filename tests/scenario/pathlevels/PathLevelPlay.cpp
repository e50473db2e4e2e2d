/*
 * Turns level cells into finger input for path-level tests: cells become world points, then window
 * pixels that the harness presses and moves to. A level must be opened from the board first,
 * because the car and button lookups search the running world.
 */
#include "tests/scenario/pathlevels/PathLevelPlay.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "src/board/GameManager.h"
#include "src/pathlevels/IngameUi.h"
#include "tests/harness/BoardPlay.h"

#include <gtest/gtest.h>

namespace mm {

namespace {

void DragAlong(GameHarness& game, glm::vec3 from, glm::vec3 to, float fingerStep) {
    float length = glm::distance(from, to);
    // Truncation makes each move at least fingerStep long unless the whole leg is shorter: a leg
    // of 1 at 0.3 gives 3 moves of about 0.33.
    int steps = std::max(1, static_cast<int>(length / fingerStep));
    // Counts from 1 because the finger is already at `from`; the last step lands on `to`.
    for (int step = 1; step <= steps; ++step)
        game.MoveTo(PixelOf(from + (to - from) * (static_cast<float>(step) / steps)));
}

}  // namespace

PathLevelData PathLevelFile(int number) {
    PathLevelLoad load =
        LoadPathLevel(std::string(MM_SOURCE_DIR "/assets/pathlevels/") + PathLevelFileName(number));
    EXPECT_TRUE(load.level) << load.error;
    // A failed load yields an empty level, so the caller runs on after the recorded failure.
    return load.level.value_or(PathLevelData{});
}

bool OpenPathLevelFromBoard(GameHarness& game) {
    GameManager* board = GameManager::Instance();
    if (!board) return false;
    board->OpenParkingCarMode(0);
    bool isOpen = game.StepUntil(
        [&] { return game.ActiveSceneName().rfind("Path-Level-", 0) == 0 && game.Find<IngameUi>(); });
    game.StepFrames(2);  // every component has started
    return isOpen;
}

glm::vec2 LotPixel(const PathLevelData& level, PathCell cell) {
    return PixelOf(level.CellCentre(cell));
}

void DrawRoute(GameHarness& game, const PathLevelData& level, const std::vector<PathCell>& route,
               float fingerStep) {
    // The route needs at least one cell; with just one the finger presses without moving.
    game.Press(LotPixel(level, route.front()));
    for (size_t i = 1; i < route.size(); ++i)
        DragAlong(game, level.CellCentre(route[i - 1]), level.CellCentre(route[i]), fingerStep);
}

PathCar* CarOfSlot(int slot) {
    for (PathCar* car : World::FindObjectsOfType<PathCar>())
        if (car->Slot().number == slot) return car;
    return nullptr;
}

glm::vec2 ButtonPixel(const std::string& name) {
    GameObject* object = World::Find(name);
    EXPECT_TRUE(object) << name;
    RectTransform* rect = object ? object->GetComponent<RectTransform>() : nullptr;
    return rect ? rect->ScreenPosition() : glm::vec2(0);
}

}  // namespace mm
