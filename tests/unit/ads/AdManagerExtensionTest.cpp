// The facade: without a controller every call logs once and takes the failure path; with one it
// forwards, and a reward is granted only when the advertisement completes.

#include "src/ads/AdManagerExtension.h"
#include "tests/unit/ads/AdsFixture.h"

#include <functional>

namespace mm {
namespace {

using AdManagerExtensionTest = AdsFixture;

// Counters instead of flags, so a callback that ran twice shows up as 2 and fails the comparison.
struct Outcome {
    int rewards = 0;
    int failures = 0;
};

// One row serves two tests: runsFailure is the expectation without a controller, forwards the
// expectation with one.
struct FacadeCase {
    const char* name;
    std::function<bool(Outcome&)> call;  // returns the call's answer (false for void calls)
    bool runsFailure;
    std::vector<std::string> forwards;  // controller calls when one exists
};

// The callbacks hold the caller's Outcome by reference, so it must still exist whenever an
// advertisement reports through them. The rows copy the two callback factories by value, because
// the factories are locals that end when the table is returned.
std::vector<FacadeCase> FacadeCases() {
    auto reward = [](Outcome& o) { return [&o] { ++o.rewards; }; };
    auto failure = [](Outcome& o) { return [&o] { ++o.failures; }; };
    return {
        {"IsRewardVideoAvailable",
         [](Outcome&) { return AdManagerExtension::IsRewardVideoAvailable(nullptr); },
         false,
         {}},
        {"ExecuteRewardAds",
         [=](Outcome& o) {
             AdManagerExtension::ExecuteRewardAds(nullptr, reward(o), failure(o));
             return false;
         },
         true,
         {"RegisterEvent", "ShowRewardVideo"}},
        {"IsVideoAvailable",
         [](Outcome&) { return AdManagerExtension::IsVideoAvailable(nullptr); },
         false,
         {}},
        {"ExecuteVideoAds",
         [=](Outcome& o) {
             AdManagerExtension::ExecuteVideoAds(nullptr, reward(o), failure(o));
             return false;
         },
         true,
         {"RegisterEventVideo", "ShowIntertitalsVideo"}},
        {"RefreshRewardVideo",
         [](Outcome&) {
             AdManagerExtension::RefreshRewardVideo(nullptr);
             return false;
         },
         false,
         {"RefreshRewardVideo"}},
        {"RefreshVideo",
         [](Outcome&) {
             AdManagerExtension::RefreshVideo(nullptr);
             return false;
         },
         false,
         {"RefreshVideo"}},
        {"ExecuteBanner",
         [](Outcome&) {
             AdManagerExtension::ExecuteBanner(nullptr);
             return false;
         },
         false,
         {"ShowBanner"}},
    };
}

TEST_F(AdManagerExtensionTest, WithoutControllerEveryCallLogsOnceAndNeverRewards) {
    for (const FacadeCase& c : FacadeCases()) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        Outcome outcome;
        // The wrappers of the void calls return false, so one check fits all rows; for the two
        // availability rows it proves the answer "not available".
        EXPECT_FALSE(c.call(outcome));
        EXPECT_EQ(log.Count(AdsManager::kNullMessage), 1);
        EXPECT_EQ(outcome.rewards, 0);
        EXPECT_EQ(outcome.failures, c.runsFailure ? 1 : 0);
    }
}

// Leaves out the failure argument, which the failure path must cope with. The expected count of 2
// is one log line for each call.
TEST_F(AdManagerExtensionTest, ExecuteWithoutControllerAcceptsNoFailureCallback) {
    LogCapture log;
    AdManagerExtension::ExecuteRewardAds(nullptr, [] { FAIL() << "rewarded without an ad"; });
    AdManagerExtension::ExecuteVideoAds(nullptr, [] { FAIL() << "completed without an ad"; });
    EXPECT_EQ(log.Count(AdsManager::kNullMessage), 2);
}

// Whole lists are compared, so the order counts too: callbacks have to be registered before the
// show that reports to them. The availability rows expect an empty list, meaning that no recorded
// controller call is made.
TEST_F(AdManagerExtensionTest, WithControllerCallsForwardInOrderAndDoNotLog) {
    FakeAdsManager* ads = MakeController();
    for (const FacadeCase& c : FacadeCases()) {
        SCOPED_TRACE(c.name);
        // One controller serves the whole table, so the calls of the previous row have to go
        // first.
        ads->Calls.clear();
        LogCapture log;
        Outcome outcome;
        c.call(outcome);
        EXPECT_EQ(ads->Calls, c.forwards);
        EXPECT_EQ(log.Count(AdsManager::kNullMessage), 0);
        EXPECT_EQ(outcome.rewards + outcome.failures, 0);  // nothing before the ad reports
    }
}

// The two flags are set to opposite values in both rounds, so a check that read the other format's
// flag would answer wrongly each time.
TEST_F(AdManagerExtensionTest, ChecksAnswerTheControllersReadiness) {
    FakeAdsManager* ads = MakeController();
    for (bool ready : {false, true}) {
        ads->IsRewardReady = ready;
        ads->IsInterstitialReady = !ready;
        EXPECT_EQ(AdManagerExtension::IsRewardVideoAvailable(nullptr), ready);
        EXPECT_EQ(AdManagerExtension::IsVideoAvailable(nullptr), !ready);
    }
}

// Finishes the interstitial first, which must not touch the reward's callbacks, and then the
// reward itself. Completion gives one reward and no failure; an unrewarded end gives the reverse.
TEST_F(AdManagerExtensionTest, RewardIsGrantedOnlyByTheCompletionOfItsOwnAd) {
    FakeAdsManager* ads = MakeController();
    for (bool rewarded : {true, false}) {
        SCOPED_TRACE(rewarded);
        Outcome outcome;
        AdManagerExtension::ExecuteRewardAds(
            nullptr, [&] { ++outcome.rewards; }, [&] { ++outcome.failures; });
        ads->FinishVideo(true);  // the interstitial pair is a different caller
        EXPECT_EQ(outcome.rewards + outcome.failures, 0);
        ads->FinishReward(rewarded);
        EXPECT_EQ(outcome.rewards, rewarded ? 1 : 0);
        EXPECT_EQ(outcome.failures, rewarded ? 0 : 1);
    }
}

}  // namespace
}  // namespace mm
