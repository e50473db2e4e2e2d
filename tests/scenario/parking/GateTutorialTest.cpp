// The first shipped level with a gate walks the player up to the swipe through the gate, tells
// them to wait for it to open, and stores that it was played: it never shows again.

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Text.h"
#include "src/parking/ObstacleController.h"
#include "src/parking/TutorialController.h"
#include "src/parking/TutorialDatabase.h"
#include "src/parking/UITouchHandler.h"
#include "src/parkingdata/LevelDatabase.h"
#include "src/parkingdata/SettingsStore.h"
#include "src/settings/StringExtensions.h"
#include "tests/harness/BoardPlay.h"
#include "tests/scenario/parking/ParkingPlay.h"

#include <gtest/gtest.h>

using namespace mm;

namespace {

// Only obstacles that move and have a blocking collider count as gates here. One enabled collider
// is enough to say closed, and a field without gates counts as open.
bool AreGatesOpen() {
    for (const ObstacleController* obstacle : World::FindObjectsOfType<ObstacleController>())
        if (obstacle->isMoving && obstacle->blockingCollider && obstacle->blockingCollider->Enabled())
            return false;
    return true;
}

// Null stands for both a missing tip and a hidden one, so a test can check that no tip shows
// without telling the two apart.
const Text* ShownTip() {
    GameObject* tip = World::Find("Tip Text");
    return tip && tip->ActiveInHierarchy() ? tip->GetComponent<Text>() : nullptr;
}

TEST(GateTutorialTest, TheFirstGateIsWalkedToOnceAndItsSwipeSaysToWaitForTheGateToOpen) {
    std::string error;
    const auto database =
        Orvane::LevelDatabase::LoadFile(std::string(MM_ASSET_DIR) + "/parking/levels.json", error);
    ASSERT_TRUE(database) << error;
    const std::optional<TutorialInfo> gate = TutorialDatabase::ForFirstGate(*database);
    ASSERT_TRUE(gate) << "no shipped level sends a car through a gate";
    // Levels are compared by address, so the gate has to come from this same database. The index
    // found is zero-based, which is why the messages print it plus one.
    int levelId = 0;
    while (database->GetLevel(levelId) != gate->level) ++levelId;
    // The walkthrough's last step is the swipe through the gate. With three steps gateStep is 2:
    // swipes 0 and 1 show no tip, swipe 2 shows it, and from swipe 3 on the walkthrough must be
    // over.
    const int gateStep = gate->StepsCount() - 1;

    GameHarness game;
    ASSERT_TRUE(BootReturningPlayer(game)) << game.Error();
    // Proves from the level data itself that the gate found is the first, without relying on the
    // lookup under test.
    for (int earlier = 0; earlier < levelId; ++earlier)  // none before it has a gate
        for (const Orvane::ObstacleData& obstacle : database->GetLevel(earlier)->obstacles)
            ASSERT_FALSE(obstacle.element && obstacle.element->isMoving) << "level " << earlier + 1;
    ASSERT_TRUE(OpenParkingAt(game, levelId));
    ASSERT_TRUE(StartLevel(game));
    ASSERT_TRUE(TutorialController::Active) << "level " << levelId + 1 << " has no walkthrough";
    int swipe = 0;
    ASSERT_TRUE(PlayRecordedSolution(game, [&] {
        // Runs before each recorded swipe. Waiting for open gates keeps a car from being sent into
        // a closed one, and the step and tip are then checked while the gate stands open.
        ASSERT_TRUE(game.StepUntil(AreGatesOpen, 5));
        if (swipe <= gateStep) {
            EXPECT_EQ(TutorialController::CurrentStepId, swipe);
            const Text* tip = ShownTip();
            if (swipe < gateStep) {
                EXPECT_EQ(tip, nullptr) << "a tip before the gate's swipe " << swipe;
            } else {
                ASSERT_NE(tip, nullptr) << "no tip at the gate's swipe";
                EXPECT_EQ(tip->GetText(),
                          StringExtensions::Localize("Text_description_parking_gate_tutorial"));
            }
        } else {
            EXPECT_FALSE(TutorialController::Active) << "the walkthrough goes on after the gate";
            EXPECT_TRUE(Orvane::SettingsStore::GetBool(Orvane::SettingsKey::GateTutorialSeen));
        }
        ++swipe;
    }));
    EXPECT_EQ(ShownTip(), nullptr);
    // Checked once more after the solution, because the branch above does not run when the gate's
    // swipe is the last one.
    EXPECT_TRUE(Orvane::SettingsStore::GetBool(Orvane::SettingsKey::GateTutorialSeen));

    // Played again after a restart, the level has no walkthrough.
    ASSERT_TRUE(game.Restart() && WaitForMergeBoard(game)) << game.Error();
    // The level id is stored again, so the same level opens whatever the win left in the settings.
    // Only the seen flag can then make the difference.
    ASSERT_TRUE(OpenParkingAt(game, levelId));
    ASSERT_TRUE(StartLevel(game));
    EXPECT_FALSE(TutorialController::Active);
    EXPECT_EQ(ShownTip(), nullptr);
}

}  // namespace
