// Rewarded offers in the running game, played through the pointer: with the house network the
// wheel's spin shows the card and only a card watched to its end spins the wheel; with the null
// network nothing shows and nothing is granted.

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/ads/AdsController.h"
#include "src/ads/UIAdCard.h"
#include "src/data/PlayerData.h"
#include "src/features/wheel/WheelLuckyManager.h"
#include "tests/harness/BoardPlay.h"
#include "tests/harness/GameHarness.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace mm;

namespace {

// The house card's timing with the default configuration.
constexpr float kRewardSeconds = 5;
// The close control is expected to be usable from this moment. It lies before `kRewardSeconds`,
// which leaves the span from 2 to 5 seconds in which a card can be closed without earning its
// reward. The tests wait 0.2 s past either limit so they don't depend on the exact frame.
constexpr float kClosableSeconds = 2;

// Where a tap on a UI object goes: the position of its pivot, so the pivot has to lie where the
// object takes touches. The object must exist and carry a RectTransform.
glm::vec2 PixelOfObject(GameObject* object) {
    return object->GetComponent<RectTransform>()->ScreenPosition();
}

// Null while there is no "Ad Card" object or it has no "Root" child, so callers that go on to use
// the result need a card that has been built.
GameObject* CardRoot() {
    GameObject* card = World::Find("Ad Card");
    Transform* root = card ? card->GetTransform()->Find("Root") : nullptr;
    return root ? root->GetGameObject() : nullptr;
}

// An existing card isn't enough: it counts as shown only while its root and all the root's parents
// are active.
bool IsCardShown() {
    GameObject* root = CardRoot();
    return root && root->ActiveInHierarchy();
}

// Call it only once the card exists, and after `kClosableSeconds`. A failed ASSERT leaves just
// this helper and the calling test runs on, which is why callers check `IsCardShown` afterwards.
void TapCardClose(GameHarness& game) {
    Transform* close = CardRoot()->GetTransform()->Find("Panel/Close");
    ASSERT_TRUE(close && close->GetGameObject()->ActiveInHierarchy()) << "no close control yet";
    game.Tap(PixelOfObject(close->GetGameObject()));
}

// Opens the wheel from the HUD and taps its spin button; returns the spins held before.
int TapSpin(GameHarness& game) {
    GameObject* hudButton = World::Find("Wheel");
    EXPECT_TRUE(hudButton);
    // ASSERT can't be used in a function that returns a value, so a missing button is recorded by
    // EXPECT and reported as -1, which can't be mistaken for a real count of spins.
    if (!hudButton) return -1;
    game.Tap(PixelOfObject(hudButton));
    game.StepSeconds(0.5f);
    GameObject* spin = World::Find("Spin");
    EXPECT_TRUE(spin) << "the wheel did not open";
    if (!spin) return -1;
    // Read before the tap, so that callers compare against the count from before the offer was
    // made.
    const int spins = PlayerData::_LastNumberTurnSpin;
    game.Tap(PixelOfObject(spin));
    return spins;
}

// `game` owns the running game; `ads` is borrowed from it and must not be used after `game` is
// gone.
struct Booted {
    std::unique_ptr<GameHarness> game;
    AdsController* ads = nullptr;
};

// Video stays off unless a test wants to capture frames. A failed boot is only recorded here, not
// fatal, and `ads` is null when the manager in place is not an `AdsController`.
Booted BootWithAds(AdNetworkChoice choice, bool isRendered = false) {
    HarnessOptions options;
    options.adNetwork = choice;
    options.isVideoNone = !isRendered;
    Booted booted{std::make_unique<GameHarness>(options)};
    EXPECT_TRUE(BootReturningPlayer(*booted.game)) << booted.game->Error();
    booted.ads = dynamic_cast<AdsController*>(AdsManager::Instance());
    return booted;
}

// Goes through the start scene a second time. The same pointer shows that the first controller
// survived, and the count of one shows that no second controller stayed beside it.
TEST(AdsScenarioTest, TheControllerIsBuiltOnceAndOutlivesSceneLoads) {
    Booted booted = BootWithAds(AdNetworkChoice::None);
    ASSERT_TRUE(booted.ads);
    SceneManager::LoadScene("Scene-Loading");
    booted.game->StepFrames(1);
    ASSERT_EQ(booted.game->ActiveSceneName(), "Scene-Loading");
    ASSERT_TRUE(WaitForMergeBoard(*booted.game));
    EXPECT_EQ(AdsManager::Instance(), booted.ads);  // the start scene's copy gave way
    EXPECT_EQ(World::FindObjectsOfType<AdsController>().size(), 1u);
}

TEST(AdsScenarioTest, AWheelSpinIsGrantedOnlyForACardWatchedToItsEnd) {
    struct Case {
        const char* name;
        float watchSeconds;
        int spinsUsed;
    } cases[] = {
        {"watched to the end", kRewardSeconds + 0.2f, 1},
        {"closed early", kClosableSeconds + 0.2f, 0},
    };
    // Each case boots a game of its own, so the ad count at the end is 1 both times, not 1 and
    // then 2.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Booted booted = BootWithAds(AdNetworkChoice::House);
        ASSERT_TRUE(booted.ads);
        GameHarness& game = *booted.game;
        ASSERT_TRUE(game.StepUntil([&] { return booted.ads->IsRewardVideoReady(); }));
        const int spins = TapSpin(game);
        // At least one spin must be held for the deduction to show; this also stops the test on
        // the -1 of a failed `TapSpin`.
        ASSERT_GE(spins, 1);
        ASSERT_TRUE(IsCardShown());
        game.StepSeconds(c.watchSeconds);
        // Checked before the card is closed: after 5.2 s the spin is already used, so it is
        // earning the reward that grants it, not the closing. After 2.2 s the count is unchanged.
        EXPECT_EQ(PlayerData::_LastNumberTurnSpin, spins - c.spinsUsed) << "granted while the card is up";
        TapCardClose(game);
        EXPECT_FALSE(IsCardShown());
        game.StepSeconds(0.5f);
        // Looked at again after closing, so that a late grant for the early close or a second
        // grant for the full watch would be noticed.
        EXPECT_EQ(PlayerData::_LastNumberTurnSpin, spins - c.spinsUsed);
        // The wheel must be turning only in the case that earned the spin.
        EXPECT_EQ(WheelLuckyManager::Instance()->IsBusy, c.spinsUsed == 1);
        EXPECT_EQ(AdsController::_totalAdsCount, 1);
    }
}

TEST(AdsScenarioTest, WithoutAdsTheSpinButtonGrantsNothing) {
    Booted booted = BootWithAds(AdNetworkChoice::None);
    GameHarness& game = *booted.game;
    game.StepSeconds(2);
    const int spins = TapSpin(game);
    game.StepSeconds(1);
    EXPECT_FALSE(IsCardShown());
    EXPECT_FALSE(World::Find("Banner")) << "no banner fills";
    EXPECT_EQ(PlayerData::_LastNumberTurnSpin, spins);
    EXPECT_FALSE(WheelLuckyManager::Instance()->IsBusy);
    // The refresh in the log shows that a reward video was asked for, so the missing card isn't
    // explained by ad code that never ran.
    EXPECT_TRUE(game.Log().Contains("[Ad Manager] RefreshRewardVideo!"));
}

TEST(AdsScenarioTest, TheCardOverTheMergeBoard) {
    Booted booted = BootWithAds(AdNetworkChoice::House, true);
    GameHarness& game = *booted.game;
    // An empty capture means that nothing can be drawn on this machine, so the test is skipped,
    // not failed.
    if (!game.Capture()) GTEST_SKIP() << "no offscreen GLES here";
    ASSERT_TRUE(game.StepUntil([&] { return booted.ads->IsRewardVideoReady(); }));
    TapSpin(game);
    // Long enough for the card to settle, yet short of both `kClosableSeconds` and
    // `kRewardSeconds`.
    game.StepSeconds(1.5f);
    ASSERT_TRUE(IsCardShown());
    if (std::optional<Bitmap> frame = game.Capture()) {
        // This variable names the whole output file, unlike MM_SHOT_DIR in `SaveFrame`, which
        // names a folder.
        const char* wanted = std::getenv("MM_AD_CARD_SCREENSHOT");
        EXPECT_TRUE(frame->SavePng(wanted ? wanted : ::testing::TempDir() + "ad_card_over_the_board.png"));
    }
}

// No button is tapped here: pausing and resuming alone must bring the card up, and closing it must
// also clear the controller's `isShowingAd`.
TEST(AdsScenarioTest, ReturningToTheGameShowsTheAppOpenCard) {
    Booted booted = BootWithAds(AdNetworkChoice::House);
    GameHarness& game = *booted.game;
    game.StepSeconds(2);  // loaded
    game.Pause();
    game.Resume();
    EXPECT_TRUE(IsCardShown());
    game.StepSeconds(kClosableSeconds + 0.2f);
    TapCardClose(game);
    EXPECT_FALSE(IsCardShown());
    EXPECT_FALSE(booted.ads->isShowingAd);
}

// Saves the frame where MM_SHOT_DIR asks for it (screenshots for a reader), else in the test's
// temporary folder.
void SaveFrame(GameHarness& game, const std::string& name) {
    std::optional<Bitmap> frame = game.Capture();
    // Without a picture it returns quietly, so the layout and reward checks of its callers still
    // count where nothing can be drawn.
    if (!frame) return;
    const char* folder = std::getenv("MM_SHOT_DIR");
    EXPECT_TRUE(frame->SavePng((folder ? std::string(folder) + "/" : ::testing::TempDir()) + name));
}

TEST(AdsScenarioTest, TheBannerShowsBelowTheMergeGameWhoseButtonsMoveClearOfIt) {
    Booted booted = BootWithAds(AdNetworkChoice::House, true);
    GameHarness& game = *booted.game;
    ASSERT_TRUE(game.StepUntil([] { return World::Find("Banner") != nullptr; }, 10));
    game.StepFrames(2);
    // Screen pixels, y down (the canvas matches the 720 x 1280 screen); a rect's position is
    // that of its pivot.
    auto edgesOf = [](GameObject* object) {
        RectTransform* rect = object->GetComponent<RectTransform>();
        // The pivot's share counts from the bottom edge while screen y runs down. With pivot 0.5,
        // y 1230 and height 100 the top is 1230 - 50 = 1180 and the bottom 1280.
        const float pivot = rect->Pivot().y, y = rect->ScreenPosition().y, height = rect->Size().y;
        return std::pair<float, float>{y - (1 - pivot) * height, y + pivot * height};
    };
    const auto [bannerTop, bannerBottom] = edgesOf(World::Find("Banner"));
    EXPECT_NEAR(bannerBottom, 1280, 1) << "at the bottom of the screen";
    // The device reports its insets again (a resize, a turn): the banner's strip stays kept.
    for (bool isReported : {false, true}) {
        // The first pass checks the layout as the banner left it; the second sets the device's own
        // insets again, which must not wipe out the strip kept for the banner.
        if (isReported) {
            Canvas::SetSafeAreaInsets(Canvas::DeviceInsets());
            game.StepFrames(2);
        }
        for (const char* name : {"Shop", "SpeedUp"}) {
            GameObject* button = World::Find(name);
            ASSERT_TRUE(button) << name;
            EXPECT_LE(edgesOf(button).second, bannerTop + 0.5f)
                << name << " stays above the banner" << (isReported ? " after the device's insets" : "");
        }
    }
    SaveFrame(game, "merge_banner.png");
}

TEST(AdsScenarioTest, TheSecondNetworksCardShowsForARewardWhenItHasOneLoaded) {
    Booted booted = BootWithAds(AdNetworkChoice::House, true);
    GameHarness& game = *booted.game;
    ASSERT_TRUE(game.StepUntil([&] { return booted.ads->IsRewardVideoAvailable; }));
    const int spins = TapSpin(game);
    game.StepSeconds(1.5f);
    ASSERT_TRUE(IsCardShown());
    Transform* headline = CardRoot()->GetTransform()->Find("Panel/Headline");
    ASSERT_TRUE(headline);
    // The headline's key tells whose card came up, as both networks' cards hang on the same "Ad
    // Card" object.
    EXPECT_EQ(headline->GetGameObject()->GetComponent<Text>()->TextKey(), "Text_title_ad_partner");
    SaveFrame(game, "second_network_card.png");
    // With the 1.5 s already stepped the card has been up for about 6.5 s, past the 5 s needed for
    // the reward, and it is still open when the spin is counted.
    game.StepSeconds(kRewardSeconds);
    EXPECT_EQ(PlayerData::_LastNumberTurnSpin, spins - 1) << "the spin is granted when the reward is earned";
    TapCardClose(game);
    EXPECT_FALSE(IsCardShown());
}

// The picture the banner shows, or "" when none or more than one shows.
std::string ShownPicture(Transform* creative) {
    std::string shown;
    for (GamePart part : {GamePart::Merge, GamePart::Parking, GamePart::PathLevels}) {
        Transform* picture = creative->Find(UIAdCard::PictureName(part));
        // Asks for the picture's own active flag, so hidden parents make no difference; a picture
        // that is missing counts as not shown.
        if (!picture || !picture->GetGameObject()->ActiveSelf()) continue;
        if (!shown.empty()) return "";
        shown = UIAdCard::PictureName(part);
    }
    return shown;
}

TEST(AdsScenarioTest, TheBannerOnScreenTurnsToAnotherPartOfTheGameWhenTheSceneChanges) {
    Booted booted = BootWithAds(AdNetworkChoice::House);
    GameHarness& game = *booted.game;
    ASSERT_TRUE(game.StepUntil([] { return World::Find("Banner") != nullptr; }, 10));
    // `creative` and `headline` are looked up once and used again after the scene change, which
    // relies on the same banner object living through the load.
    Transform* creative = World::Find("Banner")->GetTransform()->Find("Creative");
    const Text* headline = creative->Find("Headline")->GetGameObject()->GetComponent<Text>();
    // The headline's promotion and the picture that belongs to it.
    const std::pair<const char*, GamePart> promotions[] = {{"Text_title_ad_parking", GamePart::Parking},
                                                           {"Text_title_ad_partner", GamePart::PathLevels},
                                                           {"Text_title_ad_merge", GamePart::Merge}};
    // Its ASSERT leaves only the lambda. While Merge is played, a parking headline passes if the
    // parking picture alone is shown beside it; a merge headline fails.
    auto expectPromoting = [&](GamePart played) {
        game.StepFrames(2);
        ASSERT_TRUE(World::Find("Banner")) << "the banner went away";
        for (const auto& [key, part] : promotions)
            if (headline->TextKey() == key) {
                EXPECT_NE(part, played) << key << " advertises the part being played";
                EXPECT_EQ(ShownPicture(creative), UIAdCard::PictureName(part)) << "beside " << key;
                return;
            }
        ADD_FAILURE() << "unknown headline " << headline->TextKey();
    };
    expectPromoting(GamePart::Merge);
    GameObject* parking = World::Find("Parking");
    ASSERT_TRUE(parking);
    game.Tap(PixelOfObject(parking));
    ASSERT_TRUE(game.StepUntil([&] { return game.ActiveSceneName() == "Game"; }, 3));
    // Parking is now the part that may not be promoted, so a banner that showed it over the merge
    // board must have changed by now.
    expectPromoting(GamePart::Parking);
}

}  // namespace
