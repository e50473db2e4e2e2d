// The moment the last car leaves, played through the finger: the HUD's buttons around it, and
// input after a skip. Once the last car has left no button may change the level, and the coin
// count always runs to its end. The tripled reward belongs to the player from the advert's end,
// and the house card shown after a win promotes another part of the game.

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/services/AdServices.h"
#include "engine/services/HouseAdNetwork.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/features/ads/AdsScene.h"
#include "src/ads/AdsManager.h"
#include "src/ads/UIAdCard.h"
#include "src/data/PlayerData.h"
#include "src/parking/EnvironmentController.h"
#include "src/parking/GameController.h"
#include "src/parking/LevelController.h"
#include "src/parking/MovableController.h"
#include "src/parking/UITouchHandler.h"
#include "src/parkingdata/Level.h"
#include "tests/harness/BoardPlay.h"
#include "tests/harness/FakeAds.h"
#include "tests/scenario/parking/ParkingPlay.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace mm;

namespace {

constexpr int kThreeCarLevel = 2;  // tests/scenario/parking/levels.json

// Cars in the scene, pooled ones aside: each must be a car of the field.
int ActiveCars() {
    return static_cast<int>(World::FindObjectsOfType<MovableController>().size());
}

class WinFlowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { assets = MakeParkingAssets(); }
    static void TearDownTestSuite() { std::filesystem::remove_all(assets); }

    // Boots a game on the three-car level, with an advertisement that ends at once standing in
    // for the ad network.
    std::unique_ptr<GameHarness> Boot() {
        auto game = BootOnTheLevel();
        ads = UseFakeAds(*game);  // lives with the scene
        return game;
    }

    // Boots a game on the three-car level with the ad networks of the build's tests (none).
    static std::unique_ptr<GameHarness> BootOnTheLevel() {
        auto game = std::make_unique<GameHarness>(HarnessOptions{.assetsDir = assets});
        EXPECT_TRUE(BootReturningPlayer(*game)) << game->Error();
        EXPECT_TRUE(OpenParkingAt(*game, kThreeCarLevel));
        return game;
    }

    // Plays the level's shortest solution; returns right after the last swipe.
    static void PlayToTheLastSwipe(GameHarness& game) {
        const Orvane::Level* level = LevelController::CurrentLevel();
        ASSERT_NE(level, nullptr);
        for (size_t i = 0; i < level->solution.size(); ++i) {
            const Orvane::LevelSwipe& swipe = level->solution[i];
            int index = -1;
            for (int c = 0; c < CarsOnField(); ++c)
                if (CarAt(c)->Data == &level->movableObjects[static_cast<size_t>(swipe.carId)]) index = c;
            ASSERT_GE(index, 0);
            SwipeCar(game, index, FingerMove(swipe.direction));
            if (i + 1 == level->solution.size()) return;
            ASSERT_TRUE(
                game.StepUntil([] { return CarsOnField() < 3 && !LevelController::IsReplaying(); }, 3));
            game.StepSeconds(1.5f);  // the car is on its way out
        }
    }

    static inline std::string assets;
    FakeAds* ads = nullptr;
};

TEST_F(WinFlowTest, RetryAsTheLastCarLeavesEitherReplaysTheLevelOrLeavesNoCarBehind) {
    for (float delay : {0.5f, 0.7f, 0.9f}) {
        SCOPED_TRACE(delay);
        auto game = Boot();
        ASSERT_TRUE(StartLevel(*game));
        PlayToTheLastSwipe(*game);
        game->StepSeconds(delay);
        game->Tap(PixelOfUi("Replay"));
        game->StepSeconds(3);
        EXPECT_EQ(ActiveCars(), CarsOnField()) << "a car stands on the field that the level does not know";
        if (!GameController::WinStage) {
            EXPECT_EQ(CarsOnField(), 3) << "the replay brought every car back";
            continue;
        }
        EXPECT_EQ(CarsOnField(), 0) << "cars came back under the win panel";
        ASSERT_TRUE(WaitForInput(*game, 8));
        game->Tap({360, 1100});
        ASSERT_TRUE(WaitForInput(*game, 3));
        EXPECT_EQ(ActiveCars(), CarsOnField()) << "ghost cars in the next level";
    }
}

TEST_F(WinFlowTest, RetryAndSkipTappedAsTheySlideOutAfterTheWinChangeNothing) {
    auto game = Boot();
    ASSERT_TRUE(StartLevel(*game));
    PlayToTheLastSwipe(*game);
    ASSERT_TRUE(game->StepUntil([] { return GameController::WinStage; }, 5));
    const int amount = LevelController::Environment()->winAmountOfCoins;
    game->Tap(PixelOfUi("Replay"));
    game->Tap(PixelOfUi("Skip"));
    EXPECT_EQ(ads->rewardsShown, 0) << "an advertisement for a level that is won";
    EXPECT_FALSE(LevelController::IsReplaying());
    ASSERT_TRUE(WaitForInput(*game, 8));
    EXPECT_EQ(CarsOnField(), 0);
    EXPECT_EQ(ActiveCars(), 0);
    EXPECT_EQ(LevelController::Environment()->collectedAmount, amount) << "the win sequence started again";
    const int coins = GameController::CoinsCount();
    game->Tap({360, 1100});
    EXPECT_EQ(GameController::CoinsCount(), coins + amount);
}

TEST_F(WinFlowTest, ASkipAdvertisementEndingInTheFirstSecondLetsTheCoinCountRunToItsEnd) {
    auto game = Boot();
    game->Tap({360, 640});  // the first tap: the cars bounce in, input waits a second
    game->StepSeconds(0.6f);
    game->Tap(PixelOfUi("Skip"));
    ASSERT_EQ(ads->rewardsShown, 1);
    ASSERT_TRUE(GameController::WinStage);
    game->StepSeconds(0.6f);  // past the second after the level's start
    EXPECT_FALSE(UITouchHandler::Enabled) << "input came on while the coins are still counted";
    game->Tap({360, 1100});
    EXPECT_TRUE(GameController::WinStage) << "a tap skipped the coin count";
    EXPECT_EQ(GameController::CurrentLevelId(), kThreeCarLevel);
    ASSERT_TRUE(WaitForInput(*game, 8));
    const EnvironmentController* environment = LevelController::Environment();
    EXPECT_EQ(environment->collectedAmount, environment->winAmountOfCoins);
}

TEST_F(WinFlowTest, TheTripledRewardAndTheNextLevelAreStoredWhenTheAdvertGrantsThem) {
    struct Case {
        const char* name;
        bool isRestartedWhileTheCoinsFall;
    };
    for (const Case& c : {Case{"a restart as the tripled coins begin to fall", true},
                          Case{"the tripled coins counted to the end", false}}) {
        SCOPED_TRACE(c.name);
        auto game = Boot();
        ASSERT_TRUE(StartLevel(*game));
        PlayToTheLastSwipe(*game);
        ASSERT_TRUE(game->StepUntil([] { return GameController::WinStage; }, 5));
        ASSERT_TRUE(WaitForInput(*game, 8));  // the buttons are up
        const int amount = LevelController::Environment()->winAmountOfCoins;
        const int coins = GameController::CoinsCount();
        const int diamonds = PlayerData::Diamonds;
        game->Tap(ScreenPixelOf(World::Find("Get X3 Collider")->GetTransform()->Position()));
        ASSERT_EQ(ads->rewardsShown, 1);
        ASSERT_TRUE(LevelController::Environment()->additionalCoinsAnimation);
        if (c.isRestartedWhileTheCoinsFall) {
            ASSERT_TRUE(game->Restart()) << game->Error();
        } else {
            ASSERT_TRUE(WaitForInput(*game, 8));
            game->StepSeconds(1);  // the next level is in
            EXPECT_FALSE(GameController::WinStage);
        }
        EXPECT_EQ(GameController::CoinsCount(), coins + 3 * amount);
        EXPECT_EQ(PlayerData::Diamonds, diamonds) << "the tripled reward pays parking coins only";
        EXPECT_EQ(GameController::CurrentLevelId(), kThreeCarLevel + 1);
        EXPECT_EQ(GameController::ActualLevelId(), kThreeCarLevel + 1);
    }
}

TEST_F(WinFlowTest, TheHouseCardAfterAWinPromotesAnotherPartOfTheGame) {
    // Either house network may fill the interstitial; each is tried alone.
    for (HouseAdBrand brand : {HouseAdBrand::Garage, HouseAdBrand::Partner}) {
        SCOPED_TRACE(static_cast<int>(brand));
        auto game = BootOnTheLevel();
        GameObject::Destroy(AdsManager::Instance()->GetGameObject());
        game->StepFrames(1);
        auto house = std::make_unique<HouseAdNetwork>(HouseAdNetwork::Config{.brand = brand});
        if (brand == HouseAdBrand::Garage)
            AdServices::Install(std::move(house), nullptr);
        else
            AdServices::Install(nullptr, std::move(house));
        BuildAdsController();
        ASSERT_TRUE(StartLevel(*game));
        PlayToTheLastSwipe(*game);
        Transform* card = World::Find("Ad Card")->GetTransform();
        GameObject* root = card->Find("Root")->GetGameObject();
        ASSERT_TRUE(game->StepUntil([&] { return root->ActiveInHierarchy(); }, 8))
            << "no interstitial after the win";
        for (const char* part : {"Headline", "Body"}) {
            SCOPED_TRACE(part);
            const Text* text =
                card->Find(std::string("Root/Panel/") + part)->GetGameObject()->GetComponent<Text>();
            EXPECT_EQ(text->TextKey().find("_ad_parking"), std::string::npos) << text->TextKey();
            EXPECT_NE(text->GetText(), text->TextKey()) << "not in the language file";
        }
        EXPECT_FALSE(card->Find("Root/Panel/Invitation")->GetGameObject()->ActiveSelf())
            << "the card invites into the parking puzzle being played";
        // The picture stands for what the headline promotes.
        const std::string& headline =
            card->Find("Root/Panel/Headline")->GetGameObject()->GetComponent<Text>()->TextKey();
        const GamePart promoted =
            headline.find("_ad_merge") != std::string::npos ? GamePart::Merge : GamePart::PathLevels;
        Transform* lot = card->Find("Root/Panel/Parking Lot");
        for (GamePart part : {GamePart::Merge, GamePart::Parking, GamePart::PathLevels})
            EXPECT_EQ(lot->Find(UIAdCard::PictureName(part))->GetGameObject()->ActiveSelf(), part == promoted)
                << UIAdCard::PictureName(part) << " beside " << headline;
    }
}

}  // namespace
