// Every committed path level is won by drawing its stored routes with the finger, the way a
// player would: one car after the other, then all drive together when the last finger lifts.
// The levels are played in a row through the next-level button, in four runs so ctest can
// spread them over its jobs.

#include "engine/core/World.h"
#include "engine/storage/PlayerPrefs.h"
#include "src/pathlevels/IngameUi.h"
#include "src/pathlevels/PathLevelRules.h"
#include "src/pathlevels/YardGameManager.h"
#include "tests/harness/BoardPlay.h"
#include "tests/scenario/pathlevels/PathLevelPlay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <string>

using namespace mm;

namespace {

struct LevelRun {
    int first, last;
};

class StoredRoutesTest : public ::testing::TestWithParam<LevelRun> {};

bool IsWon(GameHarness& game) {
    auto* manager = game.Find<_YARD_TRAINER::_GameManager>();
    return manager && manager->stop;
}

std::string SceneOfLevel(int number) {
    return "Path-Level-" + std::to_string(number);
}

bool IsLevelStarted(GameHarness& game) {
    auto* manager = game.Find<_YARD_TRAINER::_GameManager>();
    return manager && !manager->stop && game.ActiveSceneName().rfind("Path-Level-", 0) == 0;
}

// Draws every car's stored route and lets them drive; true once the level reports its win.
bool PlayStoredRoutes(GameHarness& game, const PathLevelData& level) {
    for (const std::vector<PathCell>& route : level.routes) {
        DrawRoute(game, level, route);
        game.Release();
    }
    if (!game.StepUntil([&] { return IsWon(game); }, 20)) return false;
    // Each car comes to rest in the middle of its bay, clear of the cell it came from.
    auto isAtRest = [](const PathLevelCar& car) {
        PathCar* driver = CarOfSlot(car.slot);
        return driver->i == static_cast<int>(driver->carpos.size());
    };
    EXPECT_TRUE(
        game.StepUntil([&] { return std::all_of(level.cars.begin(), level.cars.end(), isAtRest); }, 2));
    for (const PathLevelCar& car : level.cars) {
        glm::vec3 at = CarOfSlot(car.slot)->GetTransform()->Position(), bay = level.CellCentre(car.park);
        EXPECT_LT(glm::distance(glm::vec2(at.x, at.z), glm::vec2(bay.x, bay.z)), 0.05f)
            << "level " << level.number << " car " << car.slot;
    }
    return true;
}

TEST_P(StoredRoutesTest, EveryLevelIsWonWithItsStoredRoutes) {
    const LevelRun run = GetParam();
    GameHarness game;
    ASSERT_TRUE(BootReturningPlayer(game)) << game.Error();
    PlayerPrefs::SetInt(PathLevelKeys::kLevel, run.first - 1);
    PlayerPrefs::SetInt("once", 1);
    ASSERT_TRUE(OpenPathLevelFromBoard(game));
    int won = 0;
    for (int number = run.first; number <= run.last; ++number) {
        ASSERT_EQ(game.ActiveSceneName(), SceneOfLevel(number));
        if (PlayStoredRoutes(game, PathLevelFile(number)))
            ++won;
        else
            ADD_FAILURE() << "level " << number << " is not won with its stored routes";
        if (number == run.last) break;
        // On to the next level as the player goes, or straight there past a lost one.
        if (IsWon(game))
            game.Tap(ButtonPixel("Next"));
        else
            game.Find<IngameUi>()->onNextButtonPress();
        ASSERT_TRUE(game.StepUntil([&] { return IsLevelStarted(game); }));
        // Past the last stage the button leads back into the second half; the merge game
        // opens the stored level itself.
        if (game.ActiveSceneName() != SceneOfLevel(number + 1)) {
            game.Tap(ButtonPixel("Menu"));
            ASSERT_TRUE(game.StepUntil([&] { return game.ActiveSceneName() == "Scene-Dev"; }));
            ASSERT_TRUE(WaitForMergeBoard(game));
            ASSERT_TRUE(OpenPathLevelFromBoard(game));
        }
        game.StepFrames(2);  // every component has started
    }
    std::cout << "[stored routes] levels " << run.first << ".." << run.last << ": won " << won << " of "
              << run.last - run.first + 1 << "\n";
}

INSTANTIATE_TEST_SUITE_P(AllLevels, StoredRoutesTest,
                         ::testing::Values(LevelRun{1, 25}, LevelRun{26, 50}, LevelRun{51, 75},
                                           LevelRun{76, 101}),
                         [](const auto& info) {
                             return "Levels" + std::to_string(info.param.first) + "To" +
                                    std::to_string(info.param.last);
                         });

}  // namespace
