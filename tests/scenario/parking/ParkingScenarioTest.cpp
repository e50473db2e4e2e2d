// The parking puzzle played through the finger: entered from the merge board, cars swiped out,
// won, paid, left and resumed.

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/data/PlayerData.h"
#include "src/parking/Animator.h"
#include "src/parking/EnvironmentController.h"
#include "src/parking/EnvironmentProp.h"
#include "src/parking/EnvironmentStartPanel.h"
#include "src/parking/EnvironmentWinPanel.h"
#include "src/parking/GameController.h"
#include "src/parking/GameUIController.h"
#include "src/parking/LevelController.h"
#include "src/parking/MovableController.h"
#include "src/parking/ObstacleController.h"
#include "src/parking/TutorialController.h"
#include "src/parking/UIController.h"
#include "src/parkingdata/EnvironmentSkinProduct.h"
#include "src/parkingdata/StoreController.h"
#include "src/parkingdata/StoreUIController.h"
#include "tests/harness/BoardPlay.h"
#include "tests/scenario/parking/ParkingPlay.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace mm;

namespace {

// Finger moves in window pixels with the origin at the top left, so y grows downwards and a swipe
// up the screen has a negative y.
const glm::vec2 kUp{0, -160}, kDown{0, 160}, kLeft{-160, 0}, kRight{160, 0};

std::string LevelLabel() {
    // A missing object or text gives an empty string, so a comparison in a test fails with a
    // readable message instead of crashing on a null pointer.
    GameObject* level = World::Find("Level");
    Text* text = level ? level->GetComponent<Text>() : nullptr;
    return text ? text->GetText() : "";
}

// The label a button of the parking HUD shows.
std::string ButtonLabel(const char* name) {
    GameObject* button = World::Find(name);
    Text* label = button ? button->GetComponentInChildren<Text>() : nullptr;
    return label ? label->GetText() : "";
}

// GoogleTest builds a new fixture for each test, so every test boots its own game, while the
// assets folder is made once and shared by the suite.
class ParkingScenarioTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { assets = MakeParkingAssets(); }
    // The links only: the build's assets stay.
    static void TearDownTestSuite() { std::filesystem::remove_all(assets); }

    // A fatal failure in SetUp keeps the test body from running, so no test plays a game that did
    // not boot.
    void SetUp() override { ASSERT_TRUE(BootReturningPlayer(game)) << game.Error(); }

    // Starts the parking scene on level `levelId` (no tutorial after the first).
    void EnterAt(int levelId) {
        ASSERT_TRUE(OpenParkingAt(game, levelId));
        ASSERT_TRUE(StartLevel(game));
    }

    // Every car of the first level out, in the tutorial's order, then the coins collected.
    void WinFirstLevel() {
        ASSERT_TRUE(OpenParking(game));
        ASSERT_TRUE(StartLevel(game));
        ASSERT_TRUE(TutorialController::Active);
        // The first number is a place in the current list of cars, not a lasting id. The list
        // shrinks as cars leave: three swipes empty a field of three, so the 0 of the third swipe
        // is another car than the 0 of the first.
        for (auto [car, move] : {std::pair{0, kUp}, std::pair{1, kDown}, std::pair{0, kRight}}) {
            SwipeCar(game, car, move);
            ASSERT_TRUE(WaitForInput(game, 3));
            game.StepSeconds(0.6f);  // the pointer fades to the next step
        }
        // The win stage begins before input returns. Waiting for the stage first keeps the next
        // wait from being satisfied by input that is still on from the last swipe.
        ASSERT_TRUE(game.StepUntil([] { return GameController::WinStage; }, 8));
        ASSERT_TRUE(WaitForInput(game, 8)) << "the coins never reached the panel";
    }

    static inline std::string assets;
    // The initializer reads the static folder name, which SetUpTestSuite has filled before the
    // first fixture is built.
    GameHarness game{HarnessOptions{.assetsDir = assets}};
};

TEST_F(ParkingScenarioTest, TheParkingButtonOpensTheFirstLevelUnderItsStartPanel) {
    ASSERT_TRUE(OpenParking(game));
    EXPECT_TRUE(GameController::StartStage);
    EXPECT_EQ(LevelLabel(), "LEVEL 1");
    EXPECT_EQ(ButtonLabel("Back"), "BACK");
    EXPECT_EQ(ButtonLabel("Skins"), "SKINS");
    // The field waits for the first tap before any car appears.
    EXPECT_EQ(CarsOnField(), 0);
    ASSERT_TRUE(StartLevel(game));
    EXPECT_FALSE(GameController::StartStage);
    EXPECT_EQ(CarsOnField(), 3);
}

TEST_F(ParkingScenarioTest, TheSkinsButtonOpensTheStoreAndNewSceneryKeepsTheLevelPlayable) {
    ASSERT_TRUE(OpenParking(game));
    game.Tap(PixelOfUi("Skins"));
    game.StepSeconds(1);
    ASSERT_NE(Orvane::StoreUIController::instance, nullptr);
    EXPECT_TRUE(Orvane::StoreUIController::instance->IsOpen());
    EXPECT_TRUE(GameController::StartStage) << "the press went to the button, not to the field";

    // A newly unlocked environment skin replaces the scenery under the start panel.
    EnvironmentController* before = LevelController::Environment();
    Orvane::StoreController* store = Orvane::StoreController::instance;
    StoreProduct* scenery = nullptr;
    // There is no break, so the last environment skin that is still locked is taken. It has to be
    // locked, because the test is about what unlocking it changes.
    for (const auto& product : store->storeDatabase->products)
        if (dynamic_cast<EnvironmentSkinProduct*>(product.get()) && !product->IsUnlocked())
            scenery = product.get();
    ASSERT_NE(scenery, nullptr);
    store->UnlockProduct(scenery->id);
    game.StepFrames(2);
    // The old pointer is compared as an address and not followed, since the scenery it named has
    // been replaced.
    EXPECT_NE(LevelController::Environment(), before);
    EXPECT_EQ(GameController::EnvironmentSkinId(), scenery->id);
    EXPECT_TRUE(LevelController::Environment()->StartPanel()->IsShown());
    Orvane::StoreUIController::instance->CloseStore();
    game.StepSeconds(1);
    ASSERT_TRUE(StartLevel(game));
    EXPECT_EQ(CarsOnField(), 3);
}

TEST_F(ParkingScenarioTest, TheTutorialAcceptsOnlyItsCarAndItsDirection) {
    ASSERT_TRUE(OpenParking(game));
    ASSERT_TRUE(StartLevel(game));
    ASSERT_TRUE(TutorialController::Active);
    MovableController* scripted = CarAt(0);
    MovableController* other = CarAt(1);
    // Without this pause the check below could run before the tutorial has made the other cars
    // untouchable.
    game.StepSeconds(1.0f);  // the other cars fade to grey
    EXPECT_FALSE(other->IsInteractable);
    SwipeCar(game, 1, kRight);
    EXPECT_FALSE(other->IsMoving());
    // Dragging the scripted car the wrong way leaves it parked.
    SwipeCar(game, 0, kDown);
    EXPECT_FALSE(scripted->IsMoving());
    // The refused swipe must not use up the step either, or the tutorial would go on to the next
    // car with this one still parked.
    EXPECT_EQ(TutorialController::CurrentStepId, 0);
    SwipeCar(game, 0, kUp);
    // Either state proves that the swipe was taken, as a car with a free way out may already be
    // finishing when the swipe returns.
    EXPECT_TRUE(scripted->IsMoving() || scripted->IsFinishing);
    EXPECT_EQ(TutorialController::CurrentStepId, 1);
}

TEST_F(ParkingScenarioTest, ACarThatHitsAnotherRecoilsOntoItsCell) {
    EnterAt(1);
    MovableController* blocked = CarAt(2);  // faces up, under the truck
    MovableController* truck = CarAt(1);
    // A copy of the position, so it still holds the starting cell after the car has moved.
    const glm::vec3 start = blocked->Position();
    SwipeCar(game, 2, kUp);
    // The tilt shows on the car that is struck, not on the one that drives, so the truck is
    // watched to learn the moment of the hit.
    ASSERT_TRUE(game.StepUntil([&] { return truck->IsTilting; }, 2)) << "the truck was never hit";
    game.StepSeconds(1);
    EXPECT_FALSE(blocked->IsMoving());
    EXPECT_FALSE(blocked->IsFinishing);
    // It drove one free cell and snapped onto it, next to the truck.
    EXPECT_NEAR(blocked->Position().x, start.x, 1e-4f);
    // A cell is one unit wide and up on the screen is +z, so a car starting at z = 2 must rest at
    // z = 3. The small tolerance fails a car that stops between cells.
    EXPECT_NEAR(blocked->Position().z, start.z + 1, 1e-4f);
    EXPECT_EQ(CarsOnField(), 4);
}

TEST_F(ParkingScenarioTest, AClosedGateStopsACarAndAnOpenOneLetsItThrough) {
    EnterAt(3);
    ObstacleController* gate = World::FindObjectOfType<ObstacleController>();
    // The null check comes first in the condition, so a level without a gate fails here and the
    // collider below is not read through a null pointer.
    ASSERT_TRUE(gate && gate->isMoving);
    BoxCollider* blocking = gate->blockingCollider.Get();
    MovableController* car = CarAt(0);
    const glm::vec3 start = car->Position();

    // Waiting for the gate to open and then to close catches the start of a closed spell. A single
    // wait for a closed gate could end just before it opens and let the car through.
    ASSERT_TRUE(game.StepUntil([&] { return !blocking->Enabled(); }, 4));
    ASSERT_TRUE(game.StepUntil([&] { return blocking->Enabled(); }, 4));
    SwipeCar(game, 0, kUp);
    game.StepSeconds(0.5f);
    EXPECT_FALSE(car->IsFinishing) << "the closed gate let the car through";
    EXPECT_NEAR(car->Position().z, start.z + 1, 1e-4f) << "it stops on the cell before the gate";

    ASSERT_TRUE(game.StepUntil([&] { return !blocking->Enabled(); }, 4));
    SwipeCar(game, 0, kUp);
    // The count proves the exit only because this level starts with two cars: when the swiped one
    // leaves, one remains.
    EXPECT_TRUE(game.StepUntil([] { return CarsOnField() == 1; }, 4)) << "the open gate stopped the car";
}

TEST_F(ParkingScenarioTest, ATapOnTheTrafficLightSwaysIt) {
    EnterAt(1);
    TrafficLight* light = World::FindObjectOfType<TrafficLight>();
    ASSERT_NE(light, nullptr);
    // This must be a copy taken before the tap. The list is read again afterwards and has to be
    // exactly one entry longer.
    const std::vector<std::string> before = light->animator->FiredTriggers();
    game.Tap(ScreenPixelOf(light->GetTransform()->Position() + glm::vec3(0, 1.6f, 0)));
    const std::vector<std::string>& fired = light->animator->FiredTriggers();
    ASSERT_EQ(fired.size(), before.size() + 1);
    EXPECT_EQ(fired.back(), TrafficLight::kTapRotationTrigger);
}

TEST_F(ParkingScenarioTest, ReplayPutsEveryCarBackOnItsCellAndSkipWithoutAnAdvertDoesNothing) {
    EnterAt(1);
    GameUIController* ui = UIController::gameUI.Get();
    EXPECT_FALSE(ui->IsReplayShown()) << "replay waits for the first free swipe";
    const glm::vec3 truckStart = CarAt(1)->Position();
    SwipeCar(game, 1, kRight);
    EXPECT_TRUE(ui->IsReplayShown());
    ASSERT_TRUE(game.StepUntil([] { return CarsOnField() == 3; }, 5));
    game.StepSeconds(0.5f);  // the button slides in
    game.Tap(PixelOfUi("Replay"));
    // Both conditions are needed: the positions compared next count only when the cars are back
    // and the replay has ended.
    ASSERT_TRUE(game.StepUntil([] { return !LevelController::IsReplaying() && CarsOnField() == 4; }, 5));
    // The truck is looked up again by its index, so the replay has to restore the order of the
    // cars as well as their cells.
    EXPECT_NEAR(glm::distance(CarAt(1)->Position(), truckStart), 0, 1e-4f);
    EXPECT_FALSE(ui->IsReplayShown());

    // This test puts no fake advertisement in place, so the press on Skip has no advert to show
    // and must leave the level neither won nor changed.
    game.Tap(PixelOfUi("Skip"));
    game.StepSeconds(1);
    EXPECT_FALSE(GameController::WinStage);
    EXPECT_EQ(CarsOnField(), 4);
}

TEST_F(ParkingScenarioTest, WinningPaysCoinsAndDiamondsAndTheNextLevelFollows) {
    // The diamonds are compared with the balance before the win, since a returning player may
    // already own some.
    const int diamonds = PlayerData::Diamonds;
    WinFirstLevel();
    EXPECT_EQ(CarsOnField(), 0);
    // Three cars on the first level (none completed before): 1 coin.
    EnvironmentController* environment = LevelController::Environment();
    EXPECT_EQ(environment->collectedAmount, 1);
    EXPECT_EQ(GameController::CoinsCount(), 0) << "nothing is paid before the player goes on";
    game.Tap({360, 1000});
    // Checked right after the tap, with no further waiting: the payment and the step to the next
    // level belong to the tap, not to the animation after it.
    EXPECT_EQ(GameController::CoinsCount(), 1);
    EXPECT_EQ(PlayerData::Diamonds, diamonds + 1);
    // Level ids count from 0 and the label from 1, so id 1 is shown as LEVEL 2.
    EXPECT_EQ(GameController::CurrentLevelId(), 1);
    ASSERT_TRUE(WaitForInput(game, 3));
    EXPECT_FALSE(GameController::WinStage);
    EXPECT_EQ(CarsOnField(), 4);
    EXPECT_EQ(LevelLabel(), "LEVEL 2");
}

TEST_F(ParkingScenarioTest, TheTripledRewardWithoutAnAdvertGrantsNothing) {
    WinFirstLevel();
    EnvironmentWinPanel* panel = LevelController::Environment()->WinPanel();
    ASSERT_TRUE(panel->AreButtonsShown());
    // This button is a collider in the scene and not part of the HUD, so its pixel comes from the
    // camera's view of the collider's center.
    game.Tap(ScreenPixelOf(panel->buttonCollider->WorldCenter()));
    EXPECT_TRUE(GameController::WinStage) << "a press on the button does not continue";
    EXPECT_EQ(GameController::CoinsCount(), 0);
    EXPECT_FALSE(LevelController::Environment()->additionalCoinsAnimation);
}

TEST_F(ParkingScenarioTest, BackToTheMergeBoardShowsTheParkingLevel) {
    WinFirstLevel();
    game.Tap({360, 1000});
    ASSERT_TRUE(WaitForInput(game, 3));
    game.Tap(PixelOfUi("Back"));
    ASSERT_TRUE(game.StepUntil([&] { return game.ActiveSceneName() == "Scene-Dev"; }, 5));
    ASSERT_TRUE(WaitForMergeBoard(game));
    GameObject* parking = World::Find("Parking");
    ASSERT_NE(parking, nullptr);
    Text* badge = parking->GetComponentInChildren<Text>();
    std::vector<Text*> texts = parking->GetComponentsInChildren<Text>();
    bool isShown = false;
    // The button can hold several texts, so any of them may be the level number. The first one
    // found serves just for the failure message.
    for (Text* text : texts) isShown |= text->GetText() == "2";
    EXPECT_TRUE(isShown) << (badge ? badge->GetText() : "no badge");
}

TEST_F(ParkingScenarioTest, ARestartResumesAtTheSameLevelReset) {
    EnterAt(1);
    SwipeCar(game, 1, kRight);  // the truck drives out
    ASSERT_TRUE(game.StepUntil([] { return CarsOnField() == 3; }, 5));
    // The restart comes in the middle of a level with one car already gone. The level id survives
    // it, but the cars' progress does not, so all four are expected back.
    ASSERT_TRUE(game.Restart());
    ASSERT_TRUE(WaitForMergeBoard(game));
    ASSERT_TRUE(OpenParking(game));
    EXPECT_EQ(LevelLabel(), "LEVEL 2");
    ASSERT_TRUE(StartLevel(game));
    EXPECT_EQ(CarsOnField(), 4);
}

TEST_F(ParkingScenarioTest, LeavingTheWinPanelBeforeTheTapReplaysTheLevelUnpaid) {
    WinFirstLevel();
    game.Tap(PixelOfUi("Back"));
    ASSERT_TRUE(game.StepUntil([&] { return game.ActiveSceneName() == "Scene-Dev"; }, 5));
    ASSERT_TRUE(WaitForMergeBoard(game));
    // The win is paid by the tap that continues, which never came here, so both the coins and the
    // level id are still at 0.
    EXPECT_EQ(GameController::CoinsCount(), 0);
    EXPECT_EQ(GameController::CurrentLevelId(), 0);
    ASSERT_TRUE(OpenParking(game));
    EXPECT_EQ(LevelLabel(), "LEVEL 1");
}

}  // namespace
