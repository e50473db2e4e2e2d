// The ad controller over the house and null networks: which source shows, one outcome per show,
// the failure path, retry delays, the persistent counter and install time, the app-open
// advertisement on resume, the consent step and the store link.

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/services/AdServices.h"
#include "engine/services/HouseAdNetwork.h"
#include "engine/services/NullAdNetwork.h"
#include "engine/storage/PlayerPrefs.h"
#include "src/ads/AdManagerExtension.h"
#include "src/ads/AdsController.h"
#include "src/ads/FireEventManager.h"
#include "src/ads/RateGameScript.h"
#include "src/data/PlayerData.h"
#include "src/shell/Helper.h"
#include "tests/unit/ads/AdsFixture.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <thread>

namespace mm {
namespace {

// The close time has to stay well below the reward time. The closed-early rows wait 1.1 s, past
// the 1 s that frees the close control but short of the 3 s that earn the reward.
constexpr float kLoadSeconds = 0.5f;
constexpr float kRewardSeconds = 3;
constexpr float kClosableSeconds = 1;

// Draws nothing; remembers the card and lets the test tap its close control.
class RecordingPresenter : public AdCardPresenter {
public:
    std::vector<AdFormat> Shown;
    bool IsVisible = false;

    void ShowCard(const AdCard& card, std::function<void()> onCloseTapped) override {
        Shown.push_back(card.format);
        // Kept until HideCard, so a test can press the close control at a moment of its choosing.
        _Close = std::move(onCloseTapped);
        IsVisible = true;
    }
    void UpdateCard(const AdCardProgress&) override {}
    void HideCard() override {
        IsVisible = false;
        // After this a tap does nothing, as there is no card left to close.
        _Close = nullptr;
    }
    void TapClose() {
        // Calls a copy, because closing can lead to HideCard, which empties _Close; without the
        // copy the function would be destroyed while it runs.
        if (std::function<void()> close = _Close) close();
    }
    // One slot for each format, so a later view replaces the one before it.
    void ShowView(AdFormat format, HouseAdBrand brand, const AdViewPlacement&) override {
        Views[static_cast<size_t>(format)] = brand;
    }
    // Clears the slot just when this brand still holds it; a hide that comes after another brand
    // took the place must not remove the newer view.
    void HideView(AdFormat format, HouseAdBrand brand) override {
        if (Views[static_cast<size_t>(format)] == brand) Views[static_cast<size_t>(format)].reset();
    }
    std::optional<HouseAdBrand> ViewOf(AdFormat format) const { return Views[static_cast<size_t>(format)]; }

    // Indexed by the numeric value of AdFormat; an empty entry means that no view of that format
    // is on screen.
    std::array<std::optional<HouseAdBrand>, kAdFormatCount> Views;

private:
    std::function<void()> _Close;
};

// A null network that notes when each load was asked for.
class TimedNullNetwork : public NullAdNetwork {
public:
    // Times come back in the order of the requests, so the difference of two neighbours is the
    // delay between them.
    std::vector<double> LoadTimes(AdFormat format) const {
        std::vector<double> times;
        for (const auto& [loaded, time] : _Loads)
            if (loaded == format) times.push_back(time);
        return times;
    }
    void Load(AdFormat format, std::string_view adUnitId) override {
        // Unscaled time, so a change of the game's time scale would not distort the measured
        // delays.
        _Loads.emplace_back(format, Time::UnscaledTime());
        NullAdNetwork::Load(format, adUnitId);
    }

private:
    std::vector<std::pair<AdFormat, double>> _Loads;
};

// A network that answers every load at once from a thread of its own, as an SDK may, and notes
// the thread of each call it gets.
class ThreadedNetwork : public NullAdNetwork {
public:
    // The base class is not told of the listener, so the answers come from this class's own
    // thread. The pointer is not owned.
    void SetListener(AdNetworkListener* listener) override { _Listener = listener; }
    void Load(AdFormat format, std::string_view adUnitId) override {
        Calls.push_back(std::this_thread::get_id());
        std::thread sdk([this, format, unit = std::string(adUnitId)] {
            if (_Listener) _Listener->OnAdLoaded(format, {"threaded", unit, "r1"});
        });
        // Joining here makes the answer arrive before Load returns, though on another thread. That
        // fixes the order for the test and keeps the captured this valid for as long as the thread
        // runs.
        sdk.join();
    }
    // Recorded too, since the controller may hide a view in answer to an event, and that call has
    // to come from the main thread as well.
    void Hide(AdFormat, std::string_view) override { Calls.push_back(std::this_thread::get_id()); }

    std::vector<std::thread::id> Calls;

private:
    AdNetworkListener* _Listener = nullptr;
};

// Comparing both counters at once also catches a show that reported twice or reported both ways.
struct ShowOutcome {
    int completed = 0;
    int failed = 0;
    bool operator==(const ShowOutcome&) const = default;
};

// Holds the whole setting of a controller test: an empty store, a clock without offset, a
// recording presenter and the two network slots. Start installs the networks and makes the
// controller; the tests then move time with Wait and act on the card through Presenter.
class AdsControllerTest : public AdsFixture {
protected:
    void SetUp() override {
        AdsFixture::SetUp();
        PlayerPrefs::OpenInMemory();
        PlayerPrefs::DeleteAll();
        Application::SetHeadless(true);  // the store link is only logged
        Clock::SetOffset(std::chrono::seconds(0));
        PlayerData::Level = 1;
        // Fresh uses the same fixture object again, so the cards and views of the previous row are
        // dropped here.
        Presenter = RecordingPresenter{};
        AdServices::SetCardPresenter(&Presenter);
    }
    void TearDown() override {
        AdsFixture::TearDown();
        // AdServices holds a plain pointer to the fixture's member, which must be withdrawn before
        // the fixture ends.
        AdServices::SetCardPresenter(nullptr);
        AdServices::Install(nullptr, nullptr);
        Clock::SetOffset(std::chrono::seconds(0));
        // Undoes Clock::Stop; a clock left standing would carry over into the following tests.
        Clock::Resume();
        PlayerPrefs::Close();
    }
    // A clean world between rows of a table.
    void Fresh() {
        // Keeps set-up and teardown paired: the first row tears down what GoogleTest's own SetUp
        // made, and the last row is left for its final TearDown.
        TearDown();
        SetUp();
    }

    static std::unique_ptr<HouseAdNetwork> House() {
        return std::make_unique<HouseAdNetwork>(
            HouseAdNetwork::Config{kLoadSeconds, kRewardSeconds, kClosableSeconds});
    }
    // House or null networks in the two slots, each loaded after kLoadSeconds.
    AdsController* Start(bool isMediationHouse, bool isNetworkHouse, LocalAdConsent::Outcome consent = {}) {
        std::unique_ptr<AdNetwork> mediation, network;
        if (isMediationHouse)
            mediation = House();
        else
            mediation = std::make_unique<NullAdNetwork>();
        if (isNetworkHouse)
            network = House();
        else
            network = std::make_unique<NullAdNetwork>();
        return Start(std::move(mediation), std::move(network), std::move(consent));
    }
    AdsController* Start(std::unique_ptr<AdNetwork> mediation, std::unique_ptr<AdNetwork> network,
                         LocalAdConsent::Outcome consent = {}) {
        // The raw pointers are taken before ownership moves to AdServices. They stay usable until
        // the next Install replaces the networks.
        Mediation = mediation.get();
        Network = network.get();
        // The networks and the consent step have to be in place before the component is added,
        // because the controller makes its first requests while starting.
        AdServices::Install(std::move(mediation), std::move(network),
                            std::make_unique<LocalAdConsent>(std::move(consent)));
        AdsController* controller = GameObject::Create("Ads Manager")->AddComponent<AdsController>();
        // A tenth of a second past the load time, so a house network has its advertisements ready
        // when Start returns.
        Wait(kLoadSeconds + 0.1f);
        return controller;
    }
    // Turns seconds into frames at 60 a second and adds one for the fraction cut off, so the wait
    // is not too short: Wait(1) runs 61 frames.
    static void Wait(float seconds) { Frames(static_cast<int>(seconds * 60) + 1); }

    static std::vector<std::string> Requests(AdNetwork* network) {
        // The two network classes keep separate request lists, so the type decides which to read.
        // The cast below requires that a network which is not a HouseAdNetwork derives from
        // NullAdNetwork.
        if (auto* house = dynamic_cast<HouseAdNetwork*>(network)) return house->Requests();
        return static_cast<NullAdNetwork*>(network)->Requests();
    }
    static int CountRequests(AdNetwork* network, std::string_view request) {
        // Compares whole entries, so the text must be exactly what the network writes, such as
        // "show rewarded".
        std::vector<std::string> all = Requests(network);
        return static_cast<int>(std::count(all.begin(), all.end(), request));
    }
    // Goes through the facade as the game's callers do. The callbacks refer to the outcome, so it
    // has to live until the show has reported.
    static void ExecuteReward(ShowOutcome& outcome) {
        AdManagerExtension::ExecuteRewardAds(
            nullptr, [&outcome] { ++outcome.completed; }, [&outcome] { ++outcome.failed; });
    }
    static void ExecuteVideo(ShowOutcome& outcome) {
        AdManagerExtension::ExecuteVideoAds(
            nullptr, [&outcome] { ++outcome.completed; }, [&outcome] { ++outcome.failed; });
    }

    RecordingPresenter Presenter;
    // Not owned: these look into the networks that AdServices holds, so that tests can read their
    // requests.
    AdNetwork* Mediation = nullptr;
    AdNetwork* Network = nullptr;
};

// Runs four combinations of loaded networks for both formats. With both loaded the second slot
// gets the show and the mediation none. Each successful start raises the total in memory and in
// the store by one; with nothing loaded the total stays 0.
TEST_F(AdsControllerTest, TheSecondNetworkIsTakenFirstWhenLoadedAndNothingLoadedFailsAtOnce) {
    struct Case {
        bool mediation, network;
        std::string_view shownBy;  // "mediation", "network" or empty: nothing to show
    } cases[] = {
        {true, true, "network"},
        {true, false, "mediation"},
        {false, true, "network"},
        {false, false, ""},
    };
    for (bool isRewarded : {true, false}) {
        const std::string show = isRewarded ? "show rewarded" : "show interstitial";
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message()
                         << show << " mediation " << c.mediation << " network " << c.network);
            Fresh();
            AdsController* ads = Start(c.mediation, c.network);
            const bool isReady = isRewarded ? ads->IsRewardVideoReady() : ads->IsInterstitialAdReady();
            EXPECT_EQ(isReady, !c.shownBy.empty());
            ShowOutcome outcome;
            // No frame is stepped between the call and the checks, so the choice of source and the
            // failure without a source both have to happen inside the call.
            isRewarded ? ExecuteReward(outcome) : ExecuteVideo(outcome);
            EXPECT_EQ(CountRequests(Mediation, show), c.shownBy == "mediation" ? 1 : 0);
            EXPECT_EQ(CountRequests(Network, show), c.shownBy == "network" ? 1 : 0);
            EXPECT_EQ(AdsController::_totalAdsCount, c.shownBy.empty() ? 0 : 1);
            EXPECT_EQ(PlayerPrefs::GetInt(AdsController::TotalAdsCountKey), c.shownBy.empty() ? 0 : 1);
            EXPECT_EQ(ads->isShowingAd, !c.shownBy.empty());
            if (c.shownBy.empty()) {
                EXPECT_EQ(outcome, (ShowOutcome{0, 1}));
                EXPECT_TRUE(Presenter.Shown.empty());
            }
        }
    }
}

// A reward needs the full 3 s, so closing after 1.1 s counts as failed, while an interstitial
// closed after the same 1.1 s counts as completed.
TEST_F(AdsControllerTest, AMediationShowReportsOnceToTheLatestCallerAndThenForgetsIt) {
    struct Case {
        bool isRewarded;
        float watchSeconds;
        ShowOutcome outcome;
    } cases[] = {
        {true, kRewardSeconds + 0.1f, {1, 0}},    // watched to the end
        {true, kClosableSeconds + 0.1f, {0, 1}},  // closed early: nothing granted
        {false, kClosableSeconds + 0.1f, {1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.isRewarded << " watched " << c.watchSeconds);
        Fresh();
        AdsController* ads = Start(true, false);
        ShowOutcome replaced, outcome;
        auto count = [](ShowOutcome& o) {
            return std::pair<AdAction, AdAction>{[&o] { ++o.completed; }, [&o] { ++o.failed; }};
        };
        auto [done, failed] = count(replaced);
        // Registers a first pair of callbacks, which the Execute call below overwrites with its
        // own. Its counters must stay at zero, so a new registration replaces the old one and does
        // not add to it.
        c.isRewarded ? ads->RegisterEvent(done, failed) : ads->RegisterEventVideo(done, failed);
        c.isRewarded ? ExecuteReward(outcome) : ExecuteVideo(outcome);
        ASSERT_TRUE(Presenter.IsVisible);
        Presenter.TapClose();
        EXPECT_TRUE(Presenter.IsVisible) << "the close control waits for its moment";
        Wait(c.watchSeconds);
        Presenter.TapClose();
        EXPECT_FALSE(Presenter.IsVisible);
        EXPECT_FALSE(ads->isShowingAd);
        EXPECT_EQ(outcome, c.outcome);
        EXPECT_EQ(replaced, ShowOutcome{});
        // Nothing is left waiting: the next show without a caller tells nobody.
        Wait(kLoadSeconds + 0.1f);
        c.isRewarded ? ads->ShowRewardVideo() : ads->ShowIntertitalsVideo();
        EXPECT_TRUE(Presenter.IsVisible) << "reloaded after the show";
        // Long enough for even a rewarded card to complete, so callbacks left over from the first
        // show would raise its counters here.
        Wait(kRewardSeconds + 0.1f);
        Presenter.TapClose();
        EXPECT_EQ(outcome, c.outcome);
        EXPECT_EQ(AdsController::_totalAdsCount, 2);
    }
}

// The second request gets its failure inside the call and changes nothing else: the total stays at
// 1, the rewarded card remains, and its own caller is still paid after 3.1 s. The presenter has
// seen one card in all.
TEST_F(AdsControllerTest, AShowAskedForOverAnotherAdFailsAtOnceAndLeavesItAlone) {
    AdsController* ads = Start(true, false);
    ShowOutcome reward, video;
    ExecuteReward(reward);
    ExecuteVideo(video);  // a rest tip's interstitial coming due meanwhile
    EXPECT_EQ(video, (ShowOutcome{0, 1}));
    EXPECT_TRUE(ads->isShowingAd);
    EXPECT_EQ(AdsController::_totalAdsCount, 1);
    Wait(kRewardSeconds + 0.1f);
    Presenter.TapClose();
    EXPECT_EQ(reward, (ShowOutcome{1, 0}));
    EXPECT_EQ(Presenter.Shown, std::vector<AdFormat>{AdFormat::Rewarded});
}

// The second network reports in two stages. An earned reward is granted during the show, whereas a
// show closed early stays undecided until the application is resumed, and then counts as one
// failure.
TEST_F(AdsControllerTest, ASecondNetworkRewardIsGrantedWhenEarnedAndSettledOnReturn) {
    struct Case {
        float watchSeconds;
        ShowOutcome beforeResume, afterResume;
    } cases[] = {
        {kRewardSeconds + 0.1f, {1, 0}, {1, 0}},
        {kClosableSeconds + 0.1f, {0, 0}, {0, 1}},  // closed early: told only on return
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.watchSeconds);
        Fresh();
        AdsController* ads = Start(false, true);
        ShowOutcome outcome;
        ExecuteReward(outcome);
        Wait(c.watchSeconds);
        Presenter.TapClose();
        // Still set after the card has closed, in both rows; the resume is what clears it.
        EXPECT_TRUE(ads->IsWatchedRewardAds);
        // A second of plain frames shows that time alone does not settle the result.
        Wait(1);
        EXPECT_EQ(outcome, c.beforeResume);
        // Pausing and resuming stands for the player's return from the advertisement, and the two
        // frames after it let the controller settle the show.
        Application::SetPaused(true);
        Application::SetPaused(false);
        Frames(2);
        EXPECT_EQ(outcome, c.afterResume);
        EXPECT_FALSE(ads->IsWatchedRewardAds);
        EXPECT_FALSE(ads->IsRewardClosed);
        Wait(kLoadSeconds + 0.1f);
        EXPECT_TRUE(ads->IsRewardVideoReady()) << "requested again after the show";
    }
}

TEST_F(AdsControllerTest, FailedLoadsAreRetriedAfterFixedDelays) {
    auto mediation = std::make_unique<TimedNullNetwork>();
    auto network = std::make_unique<TimedNullNetwork>();
    TimedNullNetwork* mediationSlot = mediation.get();
    TimedNullNetwork* networkSlot = network.get();
    Start(std::move(mediation), std::move(network));
    // The expected mediation delays add up to 190 s, so the eighth request falls well inside this
    // wait. It also ends before 300 s, when the second network would make a fifth later request
    // and break the count of four.
    Wait(290);
    for (AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded}) {
        SCOPED_TRACE(AdFormatName(format));
        std::vector<double> times = mediationSlot->LoadTimes(format);
        ASSERT_GE(times.size(), 8u);
        // Each failure doubles the delay from 2 s up to 64 s, where it stays: the sixth and the
        // seventh are both 64.
        const double expected[] = {2, 4, 8, 16, 32, 64, 64};
        for (size_t i = 0; i < std::size(expected); ++i)
            EXPECT_NEAR(times[i + 1] - times[i], expected[i], 0.05) << "after failure " << i + 1;
        // The second network keeps one request pending, whoever asked for it.
        std::vector<double> requests = networkSlot->LoadTimes(format);
        // Requests within the first second belong to the start and are left out, so just the
        // regular ones are measured.
        std::vector<double> later(
            std::find_if(requests.begin(), requests.end(), [](double t) { return t > 1; }), requests.end());
        ASSERT_EQ(later.size(), 4u);  // at 60, 120, 180 and 240 seconds
        for (size_t i = 1; i < later.size(); ++i) EXPECT_NEAR(later[i] - later[i - 1], 60, 0.05);
    }
}

TEST_F(AdsControllerTest, ASuccessfulMediationLoadResetsTheRetrySequence) {
    AdsController* ads = Start(true, false);
    ads->ShowIntertitalsVideo();
    Wait(kClosableSeconds + 0.1f);
    Presenter.TapClose();
    // Has to be set after the close, which asks for the next load, and before that load answers
    // half a second later; the answer is what must bring the counter back to 0.
    ads->retryMaxInterAttempt = 3;  // as after three failures in a row
    Wait(kLoadSeconds + 0.1f);
    EXPECT_EQ(ads->retryMaxInterAttempt, 0);
}

// Uses one store for two controllers, the second started ten minutes later, to tell stored values
// from those that live in memory.
TEST_F(AdsControllerTest, TheCounterAndTheInstallTimeOutliveTheController) {
    AdsController* ads = Start(true, false);
    const std::string installed = PlayerPrefs::GetString(AdsController::InstallTimeKey);
    DateTime parsed;
    ASSERT_TRUE(Helper::TryParseTime(installed, parsed)) << installed;
    for (int i = 0; i < 2; ++i) {
        ads->ShowIntertitalsVideo();
        Wait(kClosableSeconds + 0.1f);
        Presenter.TapClose();
        // Gives the next load time to finish; otherwise the second round would find nothing to
        // show and the total would stay at 1.
        Wait(kLoadSeconds + 0.1f);
    }
    EXPECT_EQ(PlayerPrefs::GetInt(AdsController::TotalAdsCountKey), 2);

    // A later start: the count goes on from the store and the install time stays the first one.
    GameObject::Destroy(ads->GetGameObject());
    // Lets the first controller go before another is made, since a second one beside it would give
    // way as a copy.
    Frames(1);
    // The static outlives the controller, so without this the total of 2 could come from memory
    // and prove nothing about the store.
    AdsController::_totalAdsCount = 0;
    Clock::Advance(std::chrono::minutes(10));
    ads = Start(true, false);
    EXPECT_EQ(AdsController::_totalAdsCount, 2);
    EXPECT_EQ(PlayerPrefs::GetString(AdsController::InstallTimeKey), installed);
    // Ten minutes are 600 s; the tolerance covers the real seconds that pass while the test runs.
    EXPECT_NEAR(ads->GetInstallTimeSeconds(), 600, 5);
}

// The gate asks for five shown advertisements for each unit of param and for more than 1800 s
// since the installation. With param 2, nine are too few and ten are enough; with param 1 and five
// shown, 1800 s fails and 1801 s passes.
TEST_F(AdsControllerTest, TheEngagementGateNeedsAdsAndHalfAnHour) {
    struct Case {
        int shown, param, secondsSinceInstall;
        bool met;
    } cases[] = {
        {5, 1, 1800, false}, {5, 1, 1801, true},  {4, 1, 5000, false},
        {9, 2, 5000, false}, {10, 2, 5000, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.shown << " ads, param " << c.param << ", " << c.secondsSinceInstall);
        Fresh();
        // Stopped: a second turning over between the stamp and the check would add one.
        Clock::Stop(std::chrono::time_point_cast<std::chrono::seconds>(std::chrono::system_clock::now()));
        // Count and install time are written before the controller exists, so it finds them as a
        // returning player's data. The clock then moves on from the stamp by exactly the row's
        // seconds.
        PlayerPrefs::SetInt(AdsController::TotalAdsCountKey, c.shown);
        PlayerPrefs::SetString(AdsController::InstallTimeKey,
                               Helper::UtcNowToString(AdsController::LocalNow()));
        Clock::Advance(std::chrono::seconds(c.secondsSinceInstall));
        AdsController* ads = GameObject::Create("Ads Manager")->AddComponent<AdsController>();
        EXPECT_EQ(ads->isVideoCountMeet(c.param), c.met);
        // Starting the controller also fills this hook, through which other code can ask the gate,
        // and it must give the same answer.
        ASSERT_TRUE(FireEventManager::IsVideoCountMeet);
        EXPECT_EQ(FireEventManager::IsVideoCountMeet(c.param), c.met);
    }
}

TEST_F(AdsControllerTest, AppOpenShowsOnReturnOnlyWhenReadyAndNoOtherAdIsOnScreen) {
    struct Case {
        const char* name;
        // Only the sign is read: a negative value picks a network that needs 600 s to load, so
        // nothing is ready on resume.
        float loadWait;
        bool isRewardOnScreen;
        bool shows;
    } cases[] = {
        {"ready", 0, false, true},
        {"not loaded yet", -1, false, false},
        {"over a rewarded card", 0, true, false},
    };
    ShowOutcome outcome;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        std::unique_ptr<AdNetwork> mediation =
            c.loadWait < 0 ? std::make_unique<HouseAdNetwork>(HouseAdNetwork::Config{600, kRewardSeconds, 1})
                           : House();
        AdsController* ads = Start(std::move(mediation), std::make_unique<NullAdNetwork>());
        EXPECT_TRUE(Presenter.Shown.empty()) << "nothing shows at start";
        if (c.isRewardOnScreen) ExecuteReward(outcome);
        Application::SetPaused(true);
        // No frame follows before the checks, so the app-open advertisement has to be shown during
        // the resume itself.
        Application::SetPaused(false);
        EXPECT_EQ(CountRequests(Mediation, "show app-open"), c.shows ? 1 : 0);
        EXPECT_EQ(std::count(Presenter.Shown.begin(), Presenter.Shown.end(), AdFormat::AppOpen),
                  c.shows ? 1 : 0);
        if (!c.shows) continue;
        EXPECT_TRUE(ads->isShowingAd);
        Wait(kClosableSeconds + 0.1f);
        Presenter.TapClose();
        EXPECT_FALSE(ads->isShowingAd);
        // App-open shows are left out of the total that the engagement gate reads.
        EXPECT_EQ(AdsController::_totalAdsCount, 0);
        Wait(kLoadSeconds + 0.1f);
        EXPECT_TRUE(Mediation->IsReady(AdFormat::AppOpen, ads->AppOpenAdUnitId))
            << "loaded again after closing";
    }
}

// The fields are the update error, the form error and the permission to request. An update error
// starts the network even without the permission, while a form error stops it even with the
// permission.
TEST_F(AdsControllerTest, TheSecondNetworkStartsOnlyWhenConsentAllows) {
    struct Case {
        LocalAdConsent::Outcome consent;
        bool starts;
    } cases[] = {
        {{"", "", true}, true},
        {{"offline", "", false}, true},  // an update error still starts it
        {{"", "form broken", true}, false},
        {{"", "", false}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.consent.updateError << "|" << c.consent.formError << "|"
                                        << c.consent.canRequestAds);
        Fresh();
        LogCapture log;
        Start(true, true, c.consent);
        EXPECT_EQ(CountRequests(Network, "init"), c.starts ? 2 : 0);
        EXPECT_EQ(log.Contains("[Ad Manager] Init Event Completed!"), c.starts);
        EXPECT_EQ(CountRequests(Mediation, "init"), 1) << "the mediation network starts regardless";
    }
}

TEST_F(AdsControllerTest, RatingMarksTheGameAndOpensItsStorePage) {
    Start(false, false);
    // The hook is filled by the controller's start, so it must be checked before it is called.
    ASSERT_TRUE(RateGameScript::RateMyGame);
    LogCapture log;
    // One call does two things: it stores the mark that the new-car popup's follow-up reads, and
    // it opens the link, which a headless run just writes to the log.
    RateGameScript::RateMyGame();
    EXPECT_EQ(PlayerPrefs::GetInt(AdsManager::RateMyGameKey), 1);
    EXPECT_TRUE(log.Contains("https://play.google.com/store/apps/details?id=com.mergemotors.game"));
    EXPECT_FALSE(log.Contains("Refused"));
}

TEST_F(AdsControllerTest, ACopyGivesWayAndTheLastControllerUnhooksItsCallers) {
    AdsController* ads = Start(true, false);
    // Held through a Ref, which reads as null once the component is gone; a plain pointer would
    // dangle after the next frame.
    Ref<AdsController> copy(GameObject::Create("Ads Manager (copy)")->AddComponent<AdsController>());
    Frames(1);
    EXPECT_EQ(AdsManager::Instance(), ads);
    EXPECT_EQ(copy.Get(), nullptr);
    EXPECT_TRUE(FireEventManager::IsVideoCountMeet) << "the copy's end leaves the hooks alone";
    GameObject::Destroy(ads->GetGameObject());
    Frames(1);
    // Empty hooks keep later callers from reaching a controller that no longer exists.
    EXPECT_FALSE(FireEventManager::IsVideoCountMeet);
    EXPECT_FALSE(RateGameScript::RateMyGame);
}

TEST_F(AdsControllerTest, EventsFromAnotherThreadReachTheControllerOnTheMainThreadAtTheNextFrame) {
    auto mediation = std::make_unique<ThreadedNetwork>();
    ThreadedNetwork* sdk = mediation.get();
    AdServices::Install(std::move(mediation), nullptr);
    // Made directly instead of through Start, because Start steps frames and the state before the
    // first frame would be missed.
    AdsController* ads = GameObject::Create("Ads Manager")->AddComponent<AdsController>();
    // The medium rectangle answered "loaded" from its thread during the controller's start.
    EXPECT_FALSE(ads->isMRecAdLoaded) << "nothing runs on the SDK's thread";
    Frames(1);
    EXPECT_TRUE(ads->isMRecAdLoaded);
    EXPECT_TRUE(ads->isMaxBannerLoaded);
    ASSERT_FALSE(sdk->Calls.empty());
    // Covers the controller's answers to the events as well as its loads: all recorded calls must
    // carry the main thread's id.
    for (std::thread::id caller : sdk->Calls) EXPECT_EQ(caller, std::this_thread::get_id());
}

// One controller serves both rows, since the level is read on each call. At level 3 the request
// for the medium rectangle leaves the banner in place; from the tested level 4 it takes the
// banner's place until it is hidden.
TEST_F(AdsControllerTest, TheBannerAndTheMediumRectangleShareTheBottomOfTheScreen) {
    AdsController* ads = Start(true, false);
    ASSERT_TRUE(ads->isMaxBannerLoaded);
    ASSERT_TRUE(ads->isMRecAdLoaded);
    EXPECT_EQ(CountRequests(Mediation, "view banner house-banner"), 1);
    EXPECT_EQ(CountRequests(Mediation, "view mrec house-mrec"), 1);

    const struct {
        int level;
        bool isMRec;  // the medium rectangle shows instead of the banner
    } cases[] = {{3, false}, {4, true}};
    for (auto c : cases) {
        SCOPED_TRACE(c.level);
        PlayerData::Level = c.level;
        ads->ShowMRecAds();
        EXPECT_EQ(Presenter.ViewOf(AdFormat::MRec).has_value(), c.isMRec);
        EXPECT_EQ(Presenter.ViewOf(AdFormat::Banner).has_value(), !c.isMRec);
        ads->HideMRecAds();
        EXPECT_FALSE(Presenter.ViewOf(AdFormat::MRec));
        EXPECT_EQ(Presenter.ViewOf(AdFormat::Banner), HouseAdBrand::Garage) << "the banner comes back";
        // Also leaves the bottom of the screen empty, so the next row does not start with this
        // row's banner.
        ads->HideBanner();
        EXPECT_FALSE(Presenter.ViewOf(AdFormat::Banner));
    }
}

TEST_F(AdsControllerTest, TheSecondNetworksBannerLoadsOnceItsViewExistsAndShowsWhenTheTutorialAllows) {
    for (bool isTutorialDone : {false, true}) {
        SCOPED_TRACE(isTutorialDone);
        Fresh();
        PlayerData::Load();
        // Saved before the controller starts, because the banner loads during the start and the
        // tutorial step then decides whether it appears.
        PlayerData::SaveTutorial(AdsController::kBannerTutorialStep, isTutorialDone);
        AdsController* ads = Start(false, true);
        EXPECT_EQ(CountRequests(Network, "view banner network-banner"), 1);
        // Holds in both rounds: the banner counts as available once loaded, and an unfinished
        // tutorial merely keeps it off the screen.
        EXPECT_TRUE(ads->IsBannerAvailable);
        Frames(1);  // shown at the end of the frame it loaded in
        EXPECT_EQ(Presenter.ViewOf(AdFormat::Banner).has_value(), isTutorialDone);
    }
}

}  // namespace
}  // namespace mm
