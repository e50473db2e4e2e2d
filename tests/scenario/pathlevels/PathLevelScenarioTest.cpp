// The path-drawing levels played through the finger: from the merge board into a level, the
// routes drawn, the cars driving and parking, coins handed back, and the crashes.

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/services/AdServices.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/data/PlayerData.h"
#include "src/pathlevels/IngameUi.h"
#include "src/pathlevels/YardGameManager.h"
#include "tests/harness/BoardPlay.h"
#include "tests/scenario/pathlevels/PathLevelPlay.h"
#include "tools/path_levels/RoutePlan.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace mm;

namespace {

class PathLevelScenarioTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(BootReturningPlayer(game)) << game.Error(); }

    // Opens level `number` (1-based) the way the merge board does, for a player who got there.
    void Open(int number) {
        PlayerPrefs::SetInt("LEVEL - ", number - 1);
        ASSERT_TRUE(OpenPathLevelFromBoard(game));
        ASSERT_EQ(game.ActiveSceneName(), "Path-Level-" + std::to_string(number));
        level = PathLevelFile(number);
        if (World::Find("Start Menu")) game.Tap(ButtonPixel("Tap To Start"));
    }
    bool IsWon() const {
        auto* manager = game.Find<_YARD_TRAINER::_GameManager>();
        return manager && manager->stop;
    }
    bool IsAtStart(PathCar* car, const PathLevelCar& data) const {
        glm::vec3 start = level.CellCentre(data.start);
        glm::vec3 at = car->GetTransform()->Position();
        return glm::distance(glm::vec2(at.x, at.z), glm::vec2(start.x, start.z)) < 0.05f;
    }

    GameHarness game;
    PathLevelData level;
};

TEST_F(PathLevelScenarioTest, DrawnRoutesParkEveryCarAndTheCoinsReachTheMergeGame) {
    // Level 3 brings the second car; no advertisement interrupts its levels yet.
    Open(3);
    ASSERT_EQ(level.cars.size(), 2u);
    for (size_t i = 0; i < level.cars.size(); ++i) {
        DrawRoute(game, level, level.routes[i]);
        EXPECT_TRUE(game.Log().Contains("Endpos")) << "car " << i + 1;
        // Past its parking place the stroke grows no more.
        size_t drawn = CarOfSlot(level.cars[i].slot)->linePoints.size();
        game.MoveTo(LotPixel(level, level.routes[i][level.routes[i].size() - 2]));
        EXPECT_EQ(CarOfSlot(level.cars[i].slot)->linePoints.size(), drawn);
        game.Release();
    }
    ASSERT_TRUE(game.StepUntil([&] { return IsWon(); }, 20));
    EXPECT_EQ(game.Log().Count("Levelcomplete"), 1);
    EXPECT_TRUE(game.Find<IngameUi>()->Levelcompletepanel->ActiveSelf());
    // Levels are shown counted from 1, the stored key from 0.
    EXPECT_EQ(game.Find<IngameUi>()->LevelText->GetText(), "LEVEL 3");
    EXPECT_EQ(game.Find<IngameUi>()->CurLevelText->GetText(), "3");
    EXPECT_EQ(game.Find<IngameUi>()->NextLevelText->GetText(), "4");
    game.StepSeconds(3);  // the coins fly to the counter
    EXPECT_EQ(game.Find<IngameUi>()->coins, static_cast<int>(level.coins.size()));
    EXPECT_EQ(PlayerPrefs::GetInt("bestScore", 1), 1 + static_cast<int>(level.coins.size()));
    EXPECT_EQ(game.Log().Count("Levelcomplete"), 1) << "the win is reported once";
    // A parked car taken off its place takes its count back, and gives it again on return.
    auto* manager = game.Find<_YARD_TRAINER::_GameManager>();
    Transform* parked = CarOfSlot(level.cars[0].slot)->GetTransform();
    glm::vec3 place = parked->Position();
    parked->SetPosition(CarOfSlot(level.cars[0].slot)->car1startpos);
    game.StepFrames(3);
    EXPECT_EQ(manager->count, 1);
    parked->SetPosition(place);
    game.StepFrames(3);
    EXPECT_EQ(manager->count, 2);

    // Next level, then back to the merge board, which pays the coins out once.
    game.Tap(ButtonPixel("Next"));
    ASSERT_TRUE(game.StepUntil([&] { return game.ActiveSceneName() == "Path-Level-4"; }));
    EXPECT_EQ(PlayerPrefs::GetInt("LEVEL - ", 0), 3);
    game.StepFrames(2);
    double coinsBefore = PlayerData::Coins;
    int unitBefore = PlayerData::CoinUnit;
    game.Tap(ButtonPixel("Menu"));
    ASSERT_TRUE(game.StepUntil([&] { return game.ActiveSceneName() == "Scene-Dev"; }));
    ASSERT_TRUE(WaitForMergeBoard(game));
    game.StepSeconds(3);  // the payout's coins fly to the HUD
    EXPECT_FALSE(PlayerData::HasParkingTime);
    EXPECT_EQ(PlayerPrefs::GetInt("bestScore", 1), 1);
    EXPECT_TRUE(PlayerData::CoinUnit > unitBefore || PlayerData::Coins > coinsBefore);
}

TEST_F(PathLevelScenarioTest, ACarKeepsItsSpeedHoweverFastItsPathWasDrawn) {
    Open(1);
    PathCar* car = CarOfSlot(1);
    for (float fingerStep : {0.06f, 0.09f, 0.13f, 0.3f}) {
        DrawRoute(game, level, level.routes[0], fingerStep);
        game.Release();
        float length = 0;
        glm::vec3 from = car->car1startpos;
        for (const glm::vec3& point : car->carpos) length += glm::distance(from, point), from = point;
        int frames = 0;
        while (car->i < static_cast<int>(car->carpos.size()) && frames < 600) game.StepFrames(1), ++frames;
        // Game time, one frame of slack each way: the drive is exactly as long as the path.
        EXPECT_NEAR(frames / 60.0f, length / PathCar::kSpeed, 2.0f / 60) << "finger step " << fingerStep;
    }
}

TEST_F(PathLevelScenarioTest, CarsDrawnIntoEachOtherAreThrownAndComeBackWithoutPaths) {
    // Two cars driving their lone shortest routes reach the same cell at the same step.
    int number = 0;
    std::vector<PathRoute> lone;
    for (int candidate = 15; candidate <= 30 && number == 0; ++candidate) {
        PathLevelData data = PathLevelFile(candidate);
        lone = LoneRoutes(data);
        for (size_t step = 0; step < std::min(lone[0].size(), lone[1].size()); ++step)
            if (lone[0][step] == lone[1][step]) number = candidate;
    }
    ASSERT_NE(number, 0);
    Open(number);
    for (const PathRoute& route : lone) {
        DrawRoute(game, level, route);
        game.Release();
    }
    PathCar* first = CarOfSlot(1);
    PathCar* second = CarOfSlot(2);
    ASSERT_TRUE(game.StepUntil([&] { return first->carpos.empty() && second->carpos.empty(); }, 6));
    EXPECT_TRUE(IsAtStart(first, level.cars[0]));
    EXPECT_TRUE(IsAtStart(second, level.cars[1]));
    game.StepSeconds(1);
    EXPECT_FALSE(IsWon());
    EXPECT_TRUE(IsAtStart(first, level.cars[0])) << "the car rests at its start again";
}

TEST_F(PathLevelScenarioTest, TheStartMenuShowsUntilThePlayerFirstTapsToPlay) {
    ASSERT_TRUE(OpenPathLevelFromBoard(game));
    ASSERT_TRUE(World::Find("Start Menu"));
    EXPECT_FALSE(World::Find("Ingame Canvas"));
    game.Tap(ButtonPixel("Tap To Start"));
    EXPECT_FALSE(World::Find("Start Menu"));
    EXPECT_TRUE(World::Find("Ingame Canvas"));
    EXPECT_EQ(PlayerPrefs::GetInt("once", 0), 1);
    game.Tap(ButtonPixel("Retry"));
    game.StepFrames(3);  // the level is loaded again and has started
    EXPECT_EQ(game.Log().Count("Loaded scene \"Path-Level-1\""), 2);
    ASSERT_TRUE(World::Find("Ingame Canvas"));
    EXPECT_FALSE(World::Find("Start Menu")) << "later starts skip the menu";
}

TEST_F(PathLevelScenarioTest, TheRateButtonMarksTheGameRatedAndOpensItsStorePage) {
    Open(2);
    game.Tap(ButtonPixel("Rate"));
    EXPECT_EQ(PlayerPrefs::GetInt("RateMyGame", 0), 1);
    EXPECT_TRUE(game.Log().Contains("store/apps/details?id="));
    EXPECT_EQ(game.ActiveSceneName(), "Path-Level-2") << "the level goes on";
}

TEST_F(PathLevelScenarioTest, AStrokeThatDoesNotStartOnAMarkerDrawsNothing) {
    Open(1);
    PathCell start = level.cars[0].start;
    // Pressed on the cell beside the start and lifted on the parking place.
    PathCell beside{start.column == 0 ? 1 : start.column - 1, start.row};
    game.Press(LotPixel(level, beside));
    game.MoveTo(LotPixel(level, level.cars[0].park));
    game.Release();
    game.StepSeconds(1);
    PathCar* car = CarOfSlot(1);
    EXPECT_TRUE(car->linePoints.empty());
    EXPECT_TRUE(car->carpos.empty());
    EXPECT_TRUE(IsAtStart(car, level.cars[0]));
}

TEST_F(PathLevelScenarioTest, PressingAnotherMarkerSendsADrivingCarBackToItsStart) {
    Open(20);
    DrawRoute(game, level, level.routes[0]);
    game.Release();
    game.StepSeconds(0.5f);
    PathCar* first = CarOfSlot(1);
    EXPECT_FALSE(IsAtStart(first, level.cars[0])) << "car 1 is on its way";
    game.Press(LotPixel(level, level.cars[1].start));
    EXPECT_TRUE(IsAtStart(first, level.cars[0]));
    EXPECT_FALSE(first->carpos.empty()) << "its path is kept";
    game.Release();
    ASSERT_TRUE(game.StepUntil(
        [&] { return !first->carpos.empty() && first->i == static_cast<int>(first->carpos.size()); }, 10));
}

// The first level in which a car of `slot` (a truck or not) has an obstacle two cells straight
// ahead with an open cell between; 0 when there is none. Gives the car's index and the route
// from its start to the obstacle.
int LevelWithObstacleAhead(int slot, bool isTruck, size_t& carIndex, std::vector<PathCell>& route) {
    for (int number = 4; number <= 101; ++number) {
        PathLevelData data = PathLevelFile(number);
        for (size_t i = 0; i < data.cars.size(); ++i) {
            const PathLevelCar& car = data.cars[i];
            if (car.slot != slot || car.isTruck != isTruck) continue;
            for (PathCell obstacle : data.obstacles) {
                PathCell between{(car.start.column + obstacle.column) / 2,
                                 (car.start.row + obstacle.row) / 2};
                bool isStraight =
                    (car.start.column == obstacle.column && std::abs(car.start.row - obstacle.row) == 2) ||
                    (car.start.row == obstacle.row && std::abs(car.start.column - obstacle.column) == 2);
                if (isStraight && IsCellOpenFor(data, i, between)) {
                    carIndex = i;
                    route = {car.start, between, obstacle};
                    return number;
                }
            }
        }
    }
    return 0;
}

TEST_F(PathLevelScenarioTest, ACarThatHitsAnObstacleComesBackAfterItsDelay) {
    const struct {
        int slot;
        float stillThrownAt, backBy;  // seconds after the finger lifts
    } cases[] = {{1, 0.3f, 1.0f}, {2, 1.5f, 3.0f}};
    for (auto c : cases) {
        size_t index = 0;
        std::vector<PathCell> route;
        int number = LevelWithObstacleAhead(c.slot, false, index, route);
        ASSERT_NE(number, 0) << "slot " << c.slot;
        if (c.slot != 1) ASSERT_TRUE(BootReturningPlayer(game));
        Open(number);
        DrawRoute(game, level, route);
        game.Release();
        PathCar* car = CarOfSlot(c.slot);
        game.StepSeconds(c.stillThrownAt);
        EXPECT_FALSE(car->carpos.empty()) << "slot " << c.slot << " is still flying";
        game.StepSeconds(c.backBy - c.stillThrownAt);
        EXPECT_TRUE(car->carpos.empty()) << "slot " << c.slot;
        EXPECT_TRUE(IsAtStart(car, level.cars[index])) << "slot " << c.slot;
    }
}

TEST_F(PathLevelScenarioTest, ATruckDrivesThroughObstacles) {
    size_t index = 0;
    std::vector<PathCell> route;
    int number = 0;
    for (int slot = 1; slot <= 4 && number == 0; ++slot)
        number = LevelWithObstacleAhead(slot, true, index, route);
    ASSERT_NE(number, 0);
    Open(number);
    // Straight on past the obstacle, as far as the lot goes.
    PathCell step{route[1].column - route[0].column, route[1].row - route[0].row};
    for (PathCell next{route.back().column + step.column, route.back().row + step.row}; level.Contains(next);
         next = {next.column + step.column, next.row + step.row})
        route.push_back(next);
    DrawRoute(game, level, route);
    game.Release();
    PathCar* truck = CarOfSlot(level.cars[index].slot);
    ASSERT_TRUE(game.StepUntil([&] { return truck->i == static_cast<int>(truck->carpos.size()); }, 5));
    game.StepSeconds(2.5f);  // longer than any car's way back
    EXPECT_FALSE(truck->carpos.empty()) << "the truck was not thrown";
    EXPECT_FALSE(IsAtStart(truck, level.cars[index]));
}

}  // namespace

namespace {

// Angle in degrees between the car's forward and the one it had at its start.
float HeadingError(PathCar* car) {
    glm::vec3 start = car->startrotation, now = car->GetTransform()->LocalEulerAngles();
    float difference = std::fmod(std::abs(now.y - start.y), 360.0f);
    return std::min(difference, 360 - difference) + std::abs(now.x - start.x) + std::abs(now.z - start.z);
}

TEST_F(PathLevelScenarioTest, ACarPressedAgainFacesItsStartHeading) {
    // A two-car level whose first car turns on its way.
    int number = 0;
    for (int candidate = 3; candidate <= 30 && number == 0; ++candidate) {
        PathLevelData data = PathLevelFile(candidate);
        const PathRoute& route = data.routes[0];
        if (route.size() > 2 && route[1].column - route[0].column != route[2].column - route[1].column)
            number = candidate;
    }
    ASSERT_NE(number, 0);
    Open(number);
    PathCar* car = CarOfSlot(level.cars[0].slot);
    DrawRoute(game, level, level.routes[0]);
    game.Release();
    game.StepSeconds(2);
    ASSERT_GT(HeadingError(car), 10) << "the car has turned on its way";
    // Pressed and held on its marker: the path is cleared and the other car keeps being reset.
    game.Press(LotPixel(level, level.cars[0].start));
    game.StepSeconds(0.3f);
    EXPECT_TRUE(car->carpos.empty());
    EXPECT_LT(HeadingError(car), 0.5f);
    EXPECT_TRUE(IsAtStart(car, level.cars[0]));
    game.Release();
}

}  // namespace

namespace {

// Saves the frame where MM_SHOT_DIR asks for it (screenshots for a reader), else in the test's
// temporary folder.
void SaveFrame(GameHarness& game, const std::string& name) {
    std::optional<Bitmap> frame = game.Capture();
    if (!frame) return;
    const char* folder = std::getenv("MM_SHOT_DIR");
    EXPECT_TRUE(frame->SavePng((folder ? std::string(folder) + "/" : ::testing::TempDir()) + name));
}

// Top and bottom edge of an interface object in window pixels (y down).
std::pair<float, float> EdgesOf(const std::string& name) {
    GameObject* object = World::Find(name);
    EXPECT_TRUE(object) << name;
    if (!object) return {0, 0};
    RectTransform* rect = object->GetComponent<RectTransform>();
    const float pivot = rect->Pivot().y, y = rect->ScreenPosition().y, height = rect->Size().y;
    return {y - (1 - pivot) * height, y + pivot * height};
}

TEST(PathLevelAdsTest, TheLevelCompleteScreenShowsTheMediumRectangleBelowItsButtons) {
    HarnessOptions options;
    options.adNetwork = AdNetworkChoice::House;
    options.isVideoNone = false;
    GameHarness game(options);
    ASSERT_TRUE(BootReturningPlayer(game)) << game.Error();
    PlayerData::Level = 5;  // the medium rectangle is for players from level 4 on
    PlayerPrefs::SetInt("LEVEL - ", 2);
    PlayerPrefs::SetInt("once", 1);
    ASSERT_TRUE(OpenPathLevelFromBoard(game));
    game.StepSeconds(3);  // every advertisement has loaded
    PathLevelData level = PathLevelFile(3);
    for (const std::vector<PathCell>& route : level.routes) {
        DrawRoute(game, level, route);
        game.Release();
    }
    // The car with the shorter way parks first: wholly inside its bay while the other drives on.
    size_t first = level.routes[0].size() <= level.routes[1].size() ? 0 : 1;
    PathCar* early = CarOfSlot(level.cars[first].slot);
    ASSERT_TRUE(game.StepUntil([&] { return early->i == static_cast<int>(early->carpos.size()); }, 10));
    SaveFrame(game, "parked_car_in_bay.png");

    auto* manager = game.Find<_YARD_TRAINER::_GameManager>();
    ASSERT_TRUE(game.StepUntil([&] { return manager->stop; }, 10));
    game.StepSeconds(0.5f);
    EXPECT_TRUE(World::Find("MRec")) << "the medium rectangle shows";
    EXPECT_FALSE(World::Find("Banner")) << "never together with the banner";
    EXPECT_LE(EdgesOf("Home").second, EdgesOf("MRec").first) << "the panel's buttons stay above it";
    SaveFrame(game, "level_complete_mrec.png");

    game.Tap(ButtonPixel("Next"));
    ASSERT_TRUE(game.StepUntil([&] { return game.ActiveSceneName() == "Path-Level-4"; }));
    game.StepFrames(2);
    EXPECT_FALSE(World::Find("MRec"));
    ASSERT_TRUE(World::Find("Banner")) << "the banner takes its place again";
    EXPECT_LE(EdgesOf("Retry").second, EdgesOf("Banner").first) << "the level's buttons move clear of it";
}

}  // namespace
