/*
 * Sets up and plays the merge board for tests. Player data is written and saved first, then a
 * restart boots the game on it and the wait for the board follows. Cells go from grid index to
 * world position to window pixel, which is where the harness taps.
 */
#include "tests/harness/BoardPlay.h"

#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/storage/PlayerPrefs.h"
#include "scenes/DevControls.h"
#include "src/board/BasePlaneComponent.h"
#include "src/board/GameManager.h"
#include "src/data/PlayerData.h"
#include "src/startup/LoadingManager.h"

namespace mm {

bool WaitForMergeBoard(GameHarness& game) {
    return game.StepUntil([] {
        LoadingManager* loading = LoadingManager::Instance();
        // Both instances are fetched again on each poll, as they may not exist in the first
        // frames; false after StepUntil's default 10 seconds.
        return GameManager::Instance() && loading && !loading->IsLoading();
    });
}

bool BootReturningPlayer(GameHarness& game) {
    if (!game.Boot()) return false;
    for (int id = 0; id < PlayerData::TutorialIdCount; ++id) PlayerData::SaveTutorial(id, true);
    PlayerPrefs::Save();
    return game.Restart() && WaitForMergeBoard(game);
}

bool RestartAtLevel(GameHarness& game, int level) {
    PlayerData::Level = level;
    PlayerData::SaveLevel();
    PlayerPrefs::Save();
    return game.Restart() && WaitForMergeBoard(game);
}

glm::vec2 PixelOf(const glm::vec3& world) {
    glm::vec3 screen = Camera::Main()->WorldToScreenPoint(world);
    // Turns the y axis over: on a screen 1280 high, a y of 200 becomes 1080.
    return {screen.x, RenderSystem::ScreenSize().y - screen.y};
}

glm::vec2 CellPixel(int xColumn, int yRow) {
    return PixelOf(GameManager::Instance()->GetPositionWithIndex(xColumn, yRow));
}

std::vector<glm::ivec2> PlaceCars(GameHarness& game, int level, int count) {
    for (int i = 0; i < count; ++i) {
        DevDropBox(level);
        game.StepSeconds(0.5f);  // the box lands
    }
    std::vector<glm::ivec2> cells;
    GameManager* board = GameManager::Instance();
    for (int y = 0; y < board->_MaxRow; ++y)
        for (int x = 0; x < board->_MaxColumn; ++x) {
            NodeComponent* node = board->GetNodeInGrid(x, y);
            // Nodes of this level from before the call count too, so more than `count` cells can
            // come back.
            if (!node || node->GetLevel() != level) continue;
            // A box yields 0 here, so only unopened ones are tapped.
            if (CarLevelAt({x, y}) != level) {
                game.Tap(CellPixel(x, y));  // opens the box
                game.StepSeconds(0.5f);
            }
            cells.push_back({x, y});
        }
    return cells;
}

int CarLevelAt(glm::ivec2 cell) {
    NodeComponent* node = GameManager::Instance()->GetNodeInGrid(cell.x, cell.y);
    return node && dynamic_cast<BasePlaneComponent*>(node) ? node->GetLevel() : 0;
}

}  // namespace mm
