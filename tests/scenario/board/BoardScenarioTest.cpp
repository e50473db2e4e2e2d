// The merge board played through the finger, in the real merge scene.

#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "scenes/DevControls.h"
#include "src/board/BasePlaneComponent.h"
#include "src/board/GameManager.h"
#include "src/data/PlayerData.h"
#include "src/startup/LoadingManager.h"
#include "tests/harness/GameHarness.h"

#include <gtest/gtest.h>

using namespace mm;

namespace {

class BoardScenarioTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(StartGame()); }

    bool StartGame() {
        if (!game.Boot()) return false;
        return game.StepUntil([] {
            LoadingManager* loading = LoadingManager::Instance();
            return GameManager::Instance() && loading && !loading->IsLoading();
        });
    }

    // Window pixel (from the top left) of a board position.
    static glm::vec2 PixelOf(const glm::vec3& world) {
        glm::vec3 screen = Camera::Main()->WorldToScreenPoint(world);
        return {screen.x, RenderSystem::ScreenSize().y - screen.y};
    }
    static glm::vec2 CellPixel(int x, int y) { return PixelOf(GameManager::Instance()->GetPositionWithIndex(x, y)); }

    // Drops boxes of `level` and taps each open; returns the cells they became cars in.
    std::vector<glm::ivec2> PlaceCars(int level, int count) {
        std::vector<glm::ivec2> cells;
        for (int i = 0; i < count; ++i) {
            DevDropBox(level);
            game.StepSeconds(0.5f);  // the box lands
        }
        GameManager* board = GameManager::Instance();
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 4; ++x) {
                NodeComponent* node = board->GetNodeInGrid(x, y);
                if (!node || node->GetLevel() != level) continue;
                game.Tap(CellPixel(x, y));  // opens a box; a car only wobbles
                game.StepSeconds(0.5f);
                cells.push_back({x, y});
            }
        return cells;
    }
    int LevelAt(glm::ivec2 cell) const {
        NodeComponent* node = GameManager::Instance()->GetNodeInGrid(cell.x, cell.y);
        return node && dynamic_cast<BasePlaneComponent*>(node) ? node->GetLevel() : 0;
    }

    GameHarness game;
};

TEST_F(BoardScenarioTest, TwoEqualCarsDraggedTogetherMergeOneLevelUp) {
    std::vector<glm::ivec2> cells = PlaceCars(1, 2);
    ASSERT_EQ(cells.size(), 2u);
    int expBefore = PlayerData::Exp, levelBefore = PlayerData::Level;
    game.Drag(CellPixel(cells[0].x, cells[0].y), CellPixel(cells[1].x, cells[1].y));
    game.StepSeconds(2);  // merge animation, the star flies to the experience bar
    EXPECT_EQ(LevelAt(cells[1]), 2);
    EXPECT_EQ(LevelAt(cells[0]), 0);
    // The star granted the new level's experience: more of it, or the next player level.
    EXPECT_TRUE(PlayerData::Level > levelBefore || PlayerData::Exp > expBefore);
}

TEST_F(BoardScenarioTest, ARestartBringsEveryCarBackToItsCell) {
    std::vector<glm::ivec2> cells = PlaceCars(3, 3);
    ASSERT_EQ(cells.size(), 3u);
    ASSERT_TRUE(game.Restart());
    ASSERT_TRUE(game.StepUntil([] {
        LoadingManager* loading = LoadingManager::Instance();
        return GameManager::Instance() && loading && !loading->IsLoading();
    }));
    for (glm::ivec2 cell : cells) EXPECT_EQ(LevelAt(cell), 3) << cell.x << "," << cell.y;
}

}  // namespace
