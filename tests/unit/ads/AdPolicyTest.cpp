// The ad policy: what rewarded offers do without an ad, the rest-tip draws and thresholds, the
// touch-box counter, the new-car popup's follow-up and the shop's interstitial pacing.

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/i18n/Localization.h"
#include "engine/storage/PlayerPrefs.h"
#include "src/ads/AdManagerExtension.h"
#include "src/data/PlayerData.h"
#include "src/shell/Contains.h"
#include "tests/unit/ads/AdsFixture.h"

namespace mm {
namespace {

// The level, the unlock mark and the shop counters are static and outlive a test, so SetUp puts
// them back by hand and opens an emptied in-memory store. Tests then change just the values they
// are about.
class AdPolicyTest : public AdsFixture {
protected:
    void SetUp() override {
        AdsFixture::SetUp();
        PlayerPrefs::OpenInMemory();
        PlayerPrefs::DeleteAll();
        PlayerData::Level = 1;
        PlayerData::LastLevelUnlocked = 1;
        Contains::NumberTimeOpenShop = 0;
        Contains::LastTimeShowFSAShop = 0;
    }
    void TearDown() override {
        PlayerPrefs::Close();
        AdsFixture::TearDown();
    }
    // The draw the next check will take after seeding.
    static int DrawAfterSeed(uint32_t seed) {
        // The first seeding reveals the draw, the second puts the generator back so that the code
        // under test takes that same number. Without it the code would get the next number of the
        // sequence and the prediction would not hold.
        Random::Seed(seed);
        const int draw = AdPolicy::Draw();
        Random::Seed(seed);
        return draw;
    }
    // Game time moves at most a quarter second per frame.
    static void Wait(int seconds) {
        // Four steps make a second, so Wait(200) advances 800 times. A quarter has an exact binary
        // form, so the steps add up without rounding, which the check at exactly 120 s relies on.
        for (int i = 0; i < seconds * 4; ++i) Time::Advance(0.25f);
    }
    // The last message is a rest tip: its closing shows an interstitial.
    static void ExpectRestTip(FakeAdsManager* ads, std::string_view text) {
        // A failed ASSERT leaves just this helper and the calling test goes on; here it keeps
        // Messages[0] from being read when the list is empty.
        ASSERT_EQ(Messages.size(), 1u);
        EXPECT_EQ(Messages[0].text, text);
        ASSERT_TRUE(Messages[0].action);
        // Cleared so that the comparison sees only what the closing action itself asked for.
        ads->Calls.clear();
        Messages[0].action();
        EXPECT_EQ(ads->Calls, std::vector<std::string>{"ShowIntertitalsVideo"});
    }
};

// The rows with a ready advertisement differ only in whenNone and expect the same calls, so that
// response matters just when nothing is loaded. The return value follows readiness: true means a
// show was started, not that a reward was given.
TEST_F(AdPolicyTest, RewardOfferWithoutAnAdReactsAsTheSiteSays) {
    Localization::Shared().SetDirectory(MM_SOURCE_DIR "/assets/i18n");
    ASSERT_TRUE(Localization::Shared().SetLanguage("en"));
    // Taken from the same tables the policy's alert is compared with, so a rewording of the text
    // does not break the test. The language must be set first.
    const std::string noAds = Localization::Shared().Get("Text_description_no_more_ads");
    using R = AdPolicy::NoAdResponse;
    struct Case {
        bool ready;
        R whenNone;
        std::vector<std::string> calls;
        bool alert;
    } cases[] = {
        {true, R::Nothing, {"RegisterEvent", "ShowRewardVideo"}, false},
        {true, R::AlertNoAds, {"RegisterEvent", "ShowRewardVideo"}, false},
        {false, R::Nothing, {}, false},
        {false, R::RefreshRewardVideo, {"RefreshRewardVideo"}, false},
        {false, R::AlertNoAds, {}, true},
    };
    FakeAdsManager* ads = MakeController();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ready << " " << static_cast<int>(c.whenNone));
        ads->IsRewardReady = c.ready;
        ads->Calls.clear();
        Messages.clear();
        int rewards = 0;
        EXPECT_EQ(AdPolicy::ExecuteRewardOffer(nullptr, c.whenNone, [&] { ++rewards; }), c.ready);
        EXPECT_EQ(ads->Calls, c.calls);
        // Starting the show grants nothing yet; the count moves to 1 only when FinishReward(true)
        // reports below.
        EXPECT_EQ(rewards, 0);
        ASSERT_EQ(Messages.size(), c.alert ? 1u : 0u);
        if (c.alert) {
            EXPECT_EQ(Messages[0].text, noAds);
            // The alert carries no closing action, unlike a rest tip, whose closing shows an
            // interstitial.
            EXPECT_FALSE(Messages[0].action);
        }
        if (c.ready) {
            ads->FinishReward(true);
            EXPECT_EQ(rewards, 1);
        }
    }
}

// Rows come mostly in pairs around a limit: after the speed-up at level 20 a draw of 80 is not
// enough and 81 is. A high draw cannot make up for a low level, as 99 at level 15 shows. A due row
// with draw 0, such as LevelUp at level 5, means the draw plays no part at that site.
TEST_F(AdPolicyTest, RestTipThresholds) {
    using S = AdPolicy::RestTipSite;
    struct Case {
        S site;
        int level, draw;
        bool due;
    } cases[] = {
        {S::SpeedUpClosed, 20, 80, false},
        {S::SpeedUpClosed, 20, 81, true},
        {S::SpeedUpClosed, 15, 99, false},
        {S::SuperMergeClosed, 12, 76, true},
        {S::SuperMergeClosed, 12, 75, false},
        {S::SuperMergeClosed, 11, 99, false},
        {S::DiamondsClosed, 13, 91, true},
        {S::DiamondsClosed, 13, 90, false},
        {S::MissionsClosed, 13, 76, true},
        {S::MissionsClosed, 12, 99, false},
        {S::WheelLuckyClosed, 13, 81, true},
        {S::WheelLuckyClosed, 13, 80, false},
        {S::LevelUp, 5, 0, true},
        {S::LevelUp, 4, 99, false},
        {S::RatingClosed, 1, 0, true},
        {S::PathInvitationClosed, 13, 0, true},
        {S::PathInvitationClosed, 12, 99, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << static_cast<int>(c.site) << " level " << c.level << " draw " << c.draw);
        EXPECT_EQ(AdPolicy::IsRestTipDue(c.site, c.level, c.draw), c.due);
    }
}

// Either condition is enough beside the draw: level 6 with car 1 passes, and so does level 5 with
// car 7. Level 5 with car 6 meets neither, so even a draw of 99 fails. The draw itself has to
// reach 76.
TEST_F(AdPolicyTest, MergeRewardRestTipNeedsLevelOrUnlockedCarAndDraw) {
    struct Case {
        int level, lastUnlocked, draw;
        bool due;
    } cases[] = {
        {6, 1, 76, true}, {6, 1, 75, false}, {5, 1, 99, false}, {5, 7, 76, true}, {5, 6, 99, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.level << " " << c.lastUnlocked << " " << c.draw);
        EXPECT_EQ(AdPolicy::IsMergeRewardRestTipDue(c.level, c.lastUnlocked, c.draw), c.due);
    }
}

// Runs each offer over 40 seeds and compares it with a prediction made from the same draw. The
// offers take no level argument, so the row's level is placed in PlayerData before the seeds are
// tried.
TEST_F(AdPolicyTest, OffersDrawFreshAgainstThePlayersLevel) {
    FakeAdsManager* ads = MakeController();
    using S = AdPolicy::RestTipSite;
    struct Case {
        const char* name;
        int level;
        std::function<bool()> offer;
        std::function<bool(int draw)> due;
        std::string_view text;
    } cases[] = {
        {"super merge", 12, [] { return AdPolicy::OfferRestTip(nullptr, S::SuperMergeClosed); },
         [](int d) { return d >= 76; }, AdPolicy::TextRestTip},
        {"speed-up", 20, [] { return AdPolicy::OfferRestTip(nullptr, S::SpeedUpClosed); },
         [](int d) { return d >= 81; }, AdPolicy::TextRestTip},
        {"merge reward", 6, [] { return AdPolicy::OfferMergeRewardRestTip(nullptr); },
         [](int d) { return d >= 76; }, AdPolicy::TextRestTip},
        {"level-up", 5, [] { return AdPolicy::OfferRestTip(nullptr, S::LevelUp); }, [](int) { return true; },
         AdPolicy::TextRestTipLevelUp},
        {"below the level",
         11,
         [] { return AdPolicy::OfferRestTip(nullptr, S::SuperMergeClosed); },
         [](int) { return false; },
         {}},
    };
    for (const Case& c : cases) {
        PlayerData::Level = c.level;
        int shown = 0;
        for (uint32_t seed = 0; seed < 40; ++seed) {
            SCOPED_TRACE(testing::Message() << c.name << " seed " << seed);
            // Must come right before the offer, since it leaves the generator seeded for the
            // offer's own draw; anything drawing in between would shift the result.
            const bool due = c.due(DrawAfterSeed(seed));
            Messages.clear();
            EXPECT_EQ(c.offer(), due);
            if (due) {
                ExpectRestTip(ads, c.text);
                ++shown;
            } else {
                EXPECT_TRUE(Messages.empty());
            }
        }
        // 40 seeds make both outcomes of a 0..99 draw against 76 or 81 all but certain.
        if (c.text == AdPolicy::TextRestTip) EXPECT_GT(shown, 0) << c.name;
    }
}

// The counter is raised first and then compared: 299 at level 7 becomes 300, gives the tip and
// restarts at 0. At level 6 it passes 300 without a tip and keeps growing, so 305 gives the tip as
// soon as the level is 7; the limit is "at least", not "equal to".
TEST_F(AdPolicyTest, TouchBoxCounterOffersTheTipFromLevelSevenAndRestarts) {
    FakeAdsManager* ads = MakeController();
    struct Case {
        int count, level;
        bool tip;
        int after;
    } cases[] = {
        {298, 7, false, 299}, {299, 7, true, 0}, {299, 6, false, 300},
        {300, 6, false, 301}, {305, 7, true, 0}, {0, 20, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " level " << c.level);
        PlayerData::Level = c.level;
        Messages.clear();
        // A copy of the row's value, because the policy changes the counter it is given by
        // reference.
        int count = c.count;
        EXPECT_EQ(AdPolicy::OnTouchBoxRewardTaken(nullptr, count), c.tip);
        EXPECT_EQ(count, c.after);
        if (c.tip)
            ExpectRestTip(ads, AdPolicy::TextRestTip);
        else
            EXPECT_TRUE(Messages.empty());
    }
}

// The rating prompt comes for cars 9 and 12 while the game is unrated; once rated, car 9 gets the
// rest tip instead. Cars 5 to 8 get the tip, and 4 and below get nothing.
TEST_F(AdPolicyTest, NewCarPopupFollowUp) {
    using F = AdPolicy::UnlockFollowUp;
    struct Case {
        int car, rated;
        F followUp;
    } cases[] = {
        {9, 0, F::RatingPrompt}, {9, 1, F::RestTip}, {12, 0, F::RatingPrompt}, {8, 0, F::RestTip},
        {7, 0, F::RestTip},      {6, 0, F::RestTip}, {5, 0, F::RestTip},       {4, 0, F::Nothing},
        {3, 0, F::Nothing},      {0, 0, F::Nothing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.car << " rated " << c.rated);
        EXPECT_EQ(AdPolicy::DecideUnlockFollowUp(c.car, c.rated), c.followUp);
    }
}

// Closes the popup twice for the same car; the stored flag is the one thing that changes, so it
// alone turns the prompt into the tip.
TEST_F(AdPolicyTest, NewCarPopupClosingReadsTheRatingFlag) {
    FakeAdsManager* ads = MakeController();
    EXPECT_EQ(AdPolicy::OnUnlockClosed(nullptr, 9), AdPolicy::UnlockFollowUp::RatingPrompt);
    EXPECT_TRUE(Messages.empty());  // the prompt replaces the tip
    PlayerPrefs::SetInt(AdsManager::RateMyGameKey, 1);
    EXPECT_EQ(AdPolicy::OnUnlockClosed(nullptr, 9), AdPolicy::UnlockFollowUp::RestTip);
    ExpectRestTip(ads, AdPolicy::TextRestTip);
}

// Two conditions pace the interstitial: four earlier closings and more than 120 s since the last
// completed show. The test meets them in turn, so each is seen holding the show back by itself.
TEST_F(AdPolicyTest, ShopInterstitialPacing) {
    FakeAdsManager* ads = MakeController();
    // True when this one closing registered its callbacks and then asked for the show. Clearing
    // the list first keeps an earlier closing's calls out of the answer.
    auto close = [&] {
        ads->Calls.clear();
        AdPolicy::OnShopClosed(nullptr);
        return ads->Calls == std::vector<std::string>{"RegisterEventVideo", "ShowIntertitalsVideo"};
    };
    Wait(200);  // long past the game's start
    // These closings raise the counter from 0 to 4 without a show; the fifth finds it at 4 and
    // shows.
    for (int i = 1; i <= 4; ++i) EXPECT_FALSE(close()) << "closing " << i;
    EXPECT_EQ(Contains::NumberTimeOpenShop, 4);
    EXPECT_TRUE(close());
    ads->FinishVideo(false);  // a failed show keeps the pacing, so the next closing tries again
    EXPECT_EQ(Contains::NumberTimeOpenShop, 4);
    EXPECT_TRUE(close());
    // A completed show sets the counter back to 0 and stamps the current game time, here the 200 s
    // waited at the start.
    ads->FinishVideo(true);
    EXPECT_EQ(Contains::NumberTimeOpenShop, 0);
    EXPECT_FLOAT_EQ(Contains::LastTimeShowFSAShop, 200);

    // The counter is filled again without time passing, so from here just the time condition
    // stands in the way.
    for (int i = 1; i <= 4; ++i) EXPECT_FALSE(close());
    Wait(120);  // exactly 120 s later is not yet enough
    EXPECT_FALSE(close());
    EXPECT_EQ(Contains::NumberTimeOpenShop, 4);  // the time check does not count
    // Makes it 121 s since the stamp, the first whole second past the limit.
    Wait(1);
    EXPECT_TRUE(close());
}

// Each of the three calls gets its own log capture, so the count of 1 is per call. With a
// controller present the two message hooks forward to the medium rectangle instead, shown first
// and hidden after.
TEST_F(AdPolicyTest, DirectCallsWithoutControllerAreSkippedWithTheLogLine) {
    for (auto call : {&AdPolicy::ShowInterstitial, &AdPolicy::OnMessageShown, &AdPolicy::OnMessageHidden}) {
        LogCapture log;
        call();
        EXPECT_EQ(log.Count(AdsManager::kNullMessage), 1);
    }
    FakeAdsManager* ads = MakeController();
    AdPolicy::OnMessageShown();
    AdPolicy::OnMessageHidden();
    EXPECT_EQ(ads->Calls, (std::vector<std::string>{"ShowMRecAds", "HideMRecAds"}));
}

// The answer true says that the tip was due, not that anyone saw it. Since the interstitial hangs
// on the message's closing action, a dropped message shows no advertisement either.
TEST_F(AdPolicyTest, WithoutMessagePopupTipsAreDroppedAndTheirActionNeverRuns) {
    FakeAdsManager* ads = MakeController();
    AdPolicy::SetMessageSink(nullptr);
    // At level 5 the LevelUp tip is due whatever the draw, so the test needs no seed.
    PlayerData::Level = 5;
    LogCapture log;
    EXPECT_TRUE(AdPolicy::OfferRestTip(nullptr, AdPolicy::RestTipSite::LevelUp));
    EXPECT_TRUE(log.Contains("message dropped"));
    EXPECT_TRUE(ads->Calls.empty());
}

}  // namespace
}  // namespace mm
