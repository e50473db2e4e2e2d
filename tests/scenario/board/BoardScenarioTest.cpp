// The merge board played through the finger, in the real merge scene.

#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "src/board/BoardHooks.h"
#include "src/board/GameManager.h"
#include "src/data/PlayerData.h"
#include "src/pool/PoolComponent.h"
#include "tests/harness/BoardPlay.h"

#include <gtest/gtest.h>

using namespace mm;

namespace {

class BoardScenarioTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(BootReturningPlayer(game)) << game.Error(); }
    GameHarness game;
};

TEST_F(BoardScenarioTest, TwoEqualCarsDraggedTogetherMergeOneLevelUp) {
    std::vector<glm::ivec2> cells = PlaceCars(game, 1, 2);
    ASSERT_EQ(cells.size(), 2u);
    int expBefore = PlayerData::Exp, levelBefore = PlayerData::Level;
    game.Drag(CellPixel(cells[0].x, cells[0].y), CellPixel(cells[1].x, cells[1].y));
    game.StepSeconds(2);  // merge animation, the star flies to the experience bar
    EXPECT_EQ(CarLevelAt(cells[1]), 2);
    EXPECT_EQ(CarLevelAt(cells[0]), 0);
    // The star granted the new level's experience: more of it, or the next player level.
    EXPECT_TRUE(PlayerData::Level > levelBefore || PlayerData::Exp > expBefore);
}

TEST_F(BoardScenarioTest, ARestartBringsEveryCarBackToItsCell) {
    std::vector<glm::ivec2> cells = PlaceCars(game, 3, 3);
    ASSERT_EQ(cells.size(), 3u);
    ASSERT_TRUE(game.Restart());
    ASSERT_TRUE(WaitForMergeBoard(game));
    for (glm::ivec2 cell : cells) EXPECT_EQ(CarLevelAt(cell), 3) << cell.x << "," << cell.y;
}

// The coin icons out of their pool, flying.
std::vector<Transform*> FlyingCoins() {
    std::vector<Transform*> coins;
    for (PoolComponent* pooled : World::FindObjectsOfType<PoolComponent>())
        if (pooled->poolID == PoolEnums::PoolId::FxItem_Coins) coins.push_back(pooled->GetTransform());
    return coins;
}

TEST_F(BoardScenarioTest, ALapPaysAtOnceAndFliesACoinToTheCoinCounter) {
    std::vector<glm::ivec2> cells = PlaceCars(game, 1, 1);
    ASSERT_EQ(cells.size(), 1u);
    game.Drag(CellPixel(cells[0].x, cells[0].y), PixelOf(GameManager::Instance()->GetPositionStartLine()));
    double before = PlayerData::Coins;
    ASSERT_TRUE(game.StepUntil([&] { return PlayerData::Coins > before; }, 15));
    std::vector<Transform*> coins = FlyingCoins();
    ASSERT_EQ(coins.size(), 1u);
    glm::vec3 counter = BoardHooks::Shared().GetPositionHubCoins();
    float start = glm::length(coins[0]->Position() - counter);
    game.StepSeconds(0.5f);
    EXPECT_LT(glm::length(coins[0]->Position() - counter), start * 0.8f);
    game.StepSeconds(0.5f);
    EXPECT_TRUE(FlyingCoins().empty()) << "the coin goes back to its pool on arrival";
}

TEST(PathLevelBuildIndexTest, StoredLevelsMapIntoTheLevelScenes) {
    const struct {
        int stored, index;
    } cases[] = {{0, 3}, {1, 4}, {100, 103}, {101, 51}, {202, 51}, {203, 52}, {305, 52}};
    for (auto c : cases) EXPECT_EQ(GameManager::PathLevelBuildIndex(c.stored), c.index) << c.stored;
}

TEST_F(BoardScenarioTest, LeavingForTheParkingPuzzleAndComingBackKeepsEveryCar) {
    std::vector<glm::ivec2> cells = PlaceCars(game, 2, 2);
    ASSERT_EQ(cells.size(), 2u);
    GameManager::Instance()->OpenParkingCarMode(1);
    game.StepFrames(1);
    EXPECT_EQ(game.ActiveSceneName(), "Game");
    EXPECT_TRUE(PlayerData::HasParkingTime);
    // The puzzle's back button returns through "Scene-Loading".
    game.StepSeconds(0.5f);
    game.Tap(World::Find("Back")->GetComponent<RectTransform>()->ScreenPosition());
    ASSERT_TRUE(game.StepUntil([&] { return game.ActiveSceneName() == "Scene-Dev"; }));
    ASSERT_TRUE(WaitForMergeBoard(game));
    for (glm::ivec2 cell : cells) EXPECT_EQ(CarLevelAt(cell), 2) << cell.x << "," << cell.y;
}

}  // namespace
