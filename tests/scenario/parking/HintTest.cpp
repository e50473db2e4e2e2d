// The hint played through the finger: it points at the next swipe of a shortest way from where
// the cars stand, costs parking coins or an advertisement, and on a field with no way out says
// so and offers Retry.

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "src/parking/GameController.h"
#include "src/parking/GameUIController.h"
#include "src/parking/LevelController.h"
#include "src/parking/ParkingHint.h"
#include "src/parking/TutorialController.h"
#include "src/parking/UIController.h"
#include "src/parkingdata/Level.h"
#include "src/parkingdata/SettingsStore.h"
#include "src/settings/StringExtensions.h"
#include "tests/harness/BoardPlay.h"
#include "tests/harness/FakeAds.h"
#include "tests/scenario/parking/ParkingPlay.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace mm;

namespace {

constexpr int kFourCarLevel = 1, kLockedRingLevel = 4;  // tests/scenario/parking/levels.json

// Matches by address and gives -1 when the car is not on the field. The index is good only for the
// moment, as cars leave.
int IndexOnField(const MovableController* car) {
    for (int i = 0; i < CarsOnField(); ++i)
        if (CarAt(i) == car) return i;
    return -1;
}

class HintTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { assets = MakeParkingAssets(); }
    // Removing the folder deletes its symbolic links but not the shipped assets they point to.
    static void TearDownTestSuite() { std::filesystem::remove_all(assets); }

    // The order matters: the coins are stored before the parking scene opens, and the fake
    // advertisements take over before play starts, so they serve every hint a test asks for.
    void Enter(int levelId, int coins) {
        ASSERT_TRUE(BootReturningPlayer(game)) << game.Error();
        Orvane::SettingsStore::SetInt(Orvane::SettingsKey::CoinsCountID, coins);
        ASSERT_TRUE(OpenParkingAt(game, levelId));
        ads = UseFakeAds(game);
        ASSERT_TRUE(StartLevel(game));
    }

    // Filled by SetUpTestSuite, which runs before any fixture is constructed, so the harness below
    // already gets the finished folder.
    static inline std::string assets;
    GameHarness game{HarnessOptions{.assetsDir = assets}};
    FakeAds* ads = nullptr;
};

TEST_F(HintTest, FollowingTheHintsWinsInTheFewestSwipesPaidByAdvertisementsWithoutCoins) {
    Enter(kFourCarLevel, 0);
    const int fewest = LevelController::CurrentLevel()->minimumSwipes;
    int swipes = 0;
    // The bound ends the loop if the hints lead nowhere: with a minimum of 3 it stops after 6
    // swipes, and the checks below then fail instead of the test hanging.
    while (!GameController::WinStage && swipes < 2 * fewest) {
        ASSERT_TRUE(game.StepUntil([] { return ParkingHint::Find().kind != ParkingHint::Kind::Busy; }, 5));
        // The hint is worked out before the tap, so the test knows which car and direction to
        // swipe while the pointer is showing.
        const ParkingHint::Result hint = ParkingHint::Find();
        ASSERT_EQ(hint.kind, ParkingHint::Kind::Swipe);
        game.Tap(PixelOfUi("Hint"));
        EXPECT_TRUE(TutorialController::IsHintShown());
        const int index = IndexOnField(hint.car);
        ASSERT_GE(index, 0);
        SwipeCar(game, index, FingerMove(hint.swipe.direction));
        ++swipes;
        EXPECT_FALSE(TutorialController::IsHintShown()) << "the pointer stays after the swipe";
        // The result is ignored on purpose: after the last swipe this gives the win time to
        // register before the loop asks for another hint, and after earlier ones it simply runs
        // out.
        game.StepUntil([] { return GameController::WinStage; }, 1.5f);
    }
    ASSERT_TRUE(game.StepUntil([] { return GameController::WinStage; }, 5));
    EXPECT_EQ(swipes, fewest);
    EXPECT_EQ(ads->rewardsShown, fewest) << "one advertisement per hint";
    EXPECT_EQ(GameController::CoinsCount(), 0);
}

TEST_F(HintTest, AHintCostsCoinsWhenThePlayerHasThem) {
    // One coin above the price shows that exactly the price is taken: 1 must remain, and no
    // advertisement may be shown.
    Enter(kFourCarLevel, GameUIController::kHintPrice + 1);
    game.Tap(PixelOfUi("Hint"));
    EXPECT_TRUE(TutorialController::IsHintShown());
    EXPECT_EQ(GameController::CoinsCount(), 1);
    EXPECT_EQ(ads->rewardsShown, 0);
}

TEST_F(HintTest, OnAFieldWithNoWayOutTheHintSaysSoAndOffersRetry) {
    Enter(kLockedRingLevel, 0);
    // With no coins and no way out, the tap must bring up the message instead of a pointer.
    game.Tap(PixelOfUi("Hint"));
    EXPECT_FALSE(TutorialController::IsHintShown());
    GameObject* message = World::Find("Hint Message");
    ASSERT_NE(message, nullptr);
    EXPECT_TRUE(message->ActiveInHierarchy());
    EXPECT_EQ(message->GetComponent<Text>()->GetText(),
              StringExtensions::Localize("Text_description_parking_dead_end"));
    EXPECT_TRUE(UIController::gameUI->IsReplayShown());
    // Steps just past the message's display time, so that it must have hidden itself by then.
    game.StepSeconds(GameUIController::kHintMessageSeconds + 0.1f);
    EXPECT_FALSE(message->ActiveInHierarchy());
}

}  // namespace
