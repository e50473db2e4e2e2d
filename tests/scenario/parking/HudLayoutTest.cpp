// The parking HUD laid over the lot in the shipped levels: no button covers a corner of the lot
// once play begins, and the hint button waits until the first level's walkthrough is over.

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "src/parking/GameUIController.h"
#include "src/parking/LevelController.h"
#include "src/parking/TutorialController.h"
#include "src/parking/UIController.h"
#include "src/parkingdata/Level.h"
#include "tests/harness/BoardPlay.h"
#include "tests/scenario/parking/ParkingPlay.h"

#include <gtest/gtest.h>

using namespace mm;

namespace {

bool IsHintButtonShown() {
    GameObject* hint = World::Find("Hint");
    return hint && hint->ActiveInHierarchy();
}

struct LotCase {
    int levelId;
    glm::ivec2 size;
};

class HudOverLotTest : public ::testing::TestWithParam<LotCase> {};

TEST_P(HudOverLotTest, NoButtonCoversACornerOfTheLot) {
    GameHarness game;
    ASSERT_TRUE(BootReturningPlayer(game)) << game.Error();
    ASSERT_TRUE(OpenParkingAt(game, GetParam().levelId));
    ASSERT_TRUE(StartLevel(game));
    const Orvane::Level* level = LevelController::CurrentLevel();
    ASSERT_NE(level, nullptr);
    ASSERT_EQ(level->size, GetParam().size);
    UIController::SetReplayButtonVisibility(true);  // as after the first swipe
    game.StepSeconds(GameUIController::kSlideSeconds + 0.1f);

    const float w = static_cast<float>(level->size.x), h = static_cast<float>(level->size.y);
    for (const char* name : {"Skip", "Replay", "Hint", "Skins", "Back", "Level"}) {
        GameObject* object = World::Find(name);
        ASSERT_NE(object, nullptr) << name;
        const RectTransform* rect = object->GetComponent<RectTransform>();
        for (const glm::vec3 corner :
             {glm::vec3(0, 0, 0), glm::vec3(w, 0, 0), glm::vec3(0, 0, h), glm::vec3(w, 0, h)}) {
            const glm::vec2 pixel = ScreenPixelOf(corner);
            const std::optional<glm::vec2> point = rect->GetCanvas()->ScreenToCanvas(pixel);
            ASSERT_TRUE(point.has_value());
            EXPECT_FALSE(rect->ContainsCanvasPoint(*point))
                << name << " covers the lot's corner at pixel " << pixel.x << ", " << pixel.y;
        }
    }
}

// The smallest shipped lot and the widest ones.
INSTANTIATE_TEST_SUITE_P(ShippedLevels, HudOverLotTest,
                         ::testing::Values(LotCase{1, {4, 5}}, LotCase{45, {7, 8}}, LotCase{79, {8, 9}}));

TEST(HintButtonTest, HiddenWhileTheFirstLevelWalksThePlayerThroughAndShownAfter) {
    GameHarness game;
    ASSERT_TRUE(BootReturningPlayer(game)) << game.Error();
    ASSERT_TRUE(OpenParkingAt(game, 0));
    ASSERT_TRUE(StartLevel(game));
    ASSERT_TRUE(TutorialController::Active);
    EXPECT_FALSE(IsHintButtonShown());
    ASSERT_TRUE(PlayRecordedSolution(game, [] { EXPECT_FALSE(IsHintButtonShown()); }));
    ASSERT_TRUE(WaitForInput(game, 8));
    game.Tap({360, 1100});  // the win panel's next level
    ASSERT_TRUE(WaitForInput(game, 3));
    ASSERT_FALSE(TutorialController::Active);
    EXPECT_TRUE(IsHintButtonShown());
}

}  // namespace
