// The merge board played through the finger, in the real merge scene.

#include "engine/core/World.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "src/art/BoardProps.h"
#include "src/board/BasePlaneMoving.h"
#include "src/board/BoardHooks.h"
#include "src/board/GameManager.h"
#include "src/board/GameMovingManager.h"
#include "src/data/PlayerData.h"
#include "src/pool/PoolComponent.h"
#include "tests/harness/BoardPlay.h"

#include <gtest/gtest.h>
#include <glm/gtx/norm.hpp>

#include <algorithm>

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

// The button of the interface under a window pixel, if any.
const Button* ButtonAt(glm::vec2 pixel) {
    for (Button* button : World::FindObjectsOfType<Button>()) {
        auto* rect = button->GetComponent<RectTransform>();
        Canvas* canvas = rect ? rect->GetCanvas() : nullptr;
        std::optional<glm::vec2> point = canvas ? canvas->ScreenToCanvas(pixel) : std::nullopt;
        if (point && rect->ContainsCanvasPoint(*point)) return button;
    }
    return nullptr;
}

// On the small start board and on the full-width one, the trash and its label stand clear of
// every button, and a car dragged onto it is thrown away.
TEST_F(BoardScenarioTest, TheTrashStandsClearOfTheButtonsAndTakesACar) {
    for (int level : {1, 15}) {
        SCOPED_TRACE(level);
        ASSERT_TRUE(RestartAtLevel(game, level));
        GameManager* board = GameManager::Instance();
        glm::vec3 trash = board->GetTrashNode()->GetTransform()->Position();
        // The can stands about half a unit tall on its spot; its label hangs below it.
        for (float dy = -0.5f; dy <= 0.45f; dy += 0.05f)
            for (float dx = -0.3f; dx <= 0.3f; dx += 0.1f) {
                const Button* button = ButtonAt(PixelOf(trash + glm::vec3(dx, dy, 0)));
                ASSERT_EQ(button, nullptr)
                    << button->GetGameObject()->Name() << " covers " << dx << "," << dy;
            }
        std::vector<glm::ivec2> cells = PlaceCars(game, 1, 1);
        ASSERT_FALSE(cells.empty());
        game.Drag(CellPixel(cells[0].x, cells[0].y), PixelOf(trash));
        game.StepSeconds(0.5f);
        EXPECT_EQ(CarLevelAt(cells[0]), 0) << "the car went into the trash";
    }
}

// How far a point lies from the road's centre line, the loop through the track's waypoints.
float DistanceFromRoadCentre(glm::vec2 point) {
    const std::vector<Transform*>& points = GameMovingManager::Instance()->_TransformsPathMoving;
    float nearest = 1e9f;
    for (size_t i = 0; i < points.size(); ++i) {
        glm::vec2 a(points[i]->Position()), b(points[(i + 1) % points.size()]->Position());
        float t = std::clamp(glm::dot(point - a, b - a) / glm::length2(b - a), 0.f, 1.f);
        nearest = std::min(nearest, glm::length(point - (a + t * (b - a))));
    }
    return nearest;
}

// A full track at the top level: every car keeps to the middle of its lane all the way round,
// and the place markers and their counter lie off the road.
TEST_F(BoardScenarioTest, TrackCarsKeepToTheLaneAndThePlaceMarkersOffTheRoad) {
    PlayerData::Level = 50;
    PlayerData::SaveLevel();
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 3; ++y)
            if (x + 4 * y < 10) {
                PlayerData::SaveItemStatic(30 + x, x, y);
                PlayerData::SaveItemMoving(30 + x, x, y);
            }
    PlayerPrefs::Save();
    ASSERT_TRUE(game.Restart());
    ASSERT_TRUE(WaitForMergeBoard(game));
    GameManager* board = GameManager::Instance();
    ASSERT_EQ(board->GetNumberBaseActive(), 10);
    constexpr float kLaneHalf = BoardProps::kTrackWidth / 2;
    float widest = 0;
    for (int frame = 0; frame < 600; frame += 5) {
        for (BasePlaneMoving* car : World::FindObjectsOfType<BasePlaneMoving>())
            widest = std::max(widest, DistanceFromRoadCentre(glm::vec2(car->GetTransform()->Position())));
        game.StepFrames(5);
    }
    EXPECT_LT(widest, kLaneHalf / 2) << "a car swings this far off the middle of the road";
    for (BoardPicture* marker : board->GetRendererBaseActive())
        EXPECT_GT(DistanceFromRoadCentre(glm::vec2(marker->GetTransform()->Position())), kLaneHalf + 0.1f);
    EXPECT_GT(DistanceFromRoadCentre(glm::vec2(board->_TextBaseActive->GetTransform()->Position())),
              kLaneHalf + 0.1f);
}

// A banner takes a strip off the bottom and the buttons move up clear of it: the board follows,
// so the track's outer kerb still shows above every button.
TEST(BoardLayoutTest, TheTrackStaysClearOfTheButtonsWhileABannerShows) {
    HarnessOptions options;
    options.adNetwork = AdNetworkChoice::House;
    GameHarness game(options);
    ASSERT_TRUE(BootReturningPlayer(game)) << game.Error();
    ASSERT_TRUE(game.StepUntil([] { return World::Find("Banner") != nullptr; }, 10));
    game.StepFrames(2);
    const std::vector<Transform*>& points = GameMovingManager::Instance()->_TransformsPathMoving;
    float lowest = 0, widest = 0;
    for (Transform* point : points) {
        lowest = std::min(lowest, point->Position().y);
        widest = std::max(widest, std::abs(point->Position().x));
    }
    const float kerb = lowest - BoardProps::kTrackWidth / 2;
    for (float x = -widest; x <= widest; x += 0.2f) {
        const Button* button = ButtonAt(PixelOf({x, kerb, 0}));
        EXPECT_EQ(button, nullptr) << button->GetGameObject()->Name() << " covers the track at x " << x;
    }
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
