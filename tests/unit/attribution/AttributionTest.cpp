// The attribution services' stand-ins and the milestones the game reports through them.

#include "engine/core/BuildSettings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/services/LoggingCampaignAttribution.h"
#include "engine/services/LoggingInstallAttribution.h"
#include "scenes/features/rating/AttributionScene.h"
#include "src/ads/FireEventManager.h"
#include "src/board/BoardHooks.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace mm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Has 22 letters and digits; the cases below refuse one more, one less and other characters. The
// manager must start the service with this same key, as a fixture test compares the two.
constexpr const char* kDevKey = "Rk4pZw8NcQv2Hy6TmB9sLx";
// Has 32 capital letters and digits. The manager has to use this key too.
constexpr const char* kApiKey = "M7QT2ZPX9LNC4RBW8HDK3JVY6FGS1EAU";

TEST(InstallAttributionTest, RefusesMalformedKeysAndEventsBeforeStart) {
    struct Case {
        const char* devKey;
        bool isStarted;
    } cases[] = {
        {kDevKey, true},
        {"", false},
        {"Rk4pZw8NcQv2Hy6TmB9sL", false},    // 21
        {"Rk4pZw8NcQv2Hy6TmB9sLxx", false},  // 23
        {"Rk4pZw8NcQv2Hy6TmB9sL!", false},
        {"Rk4pZw8NcQv2Hy6 mB9sLx", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.devKey);
        LoggingInstallAttribution service;
        // Sent before the service is initialised, so it must be missing from every expected list:
        // it is dropped, not kept until the start.
        service.SendEvent("early", {{"early", "1"}});
        service.InitSdk(c.devKey, "");
        service.StartSdk();
        // The parameters are given as late, then b, but the expected entry has them in order of
        // name.
        service.SendEvent("late", {{"late", "1"}, {"b", "2"}});
        EXPECT_EQ(service.IsStarted(), c.isStarted);
        if (c.isStarted)
            EXPECT_THAT(service.Sent(),
                        ElementsAre(std::string("init ") + kDevKey, "start", "event late {b: 2, late: 1}"));
        else
            EXPECT_THAT(service.Sent(), IsEmpty());
    }
}

TEST(CampaignAttributionTest, RefusesMalformedKeysAndEventsBeforeConnecting) {
    struct Case {
        const char* apiKey;
        bool isConnected;
    } cases[] = {
        {kApiKey, true},
        {"m7qt2zpx9lnc4rbw8hdk3jvy6fgs1eau", false},
        {"M7QT2ZPX9LNC4RBW8HDK3JVY6FGS1EA", false},  // 31
        {"M7QT2ZPX9LNC4RBW8HDK3JVY6FGS1EA-", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.apiKey);
        // Each case gets a new service, so entries and the connection of one case cannot show up
        // in the next.
        CampaignAttribution::SetCurrent(std::make_unique<LoggingCampaignAttribution>());
        // The cast holds because the service set just above is the one GetInstance hands back,
        // even for a malformed key.
        auto& service = static_cast<LoggingCampaignAttribution&>(CampaignAttribution::GetInstance(c.apiKey));
        service.SendEvent("early");
        service.OptInParams({"ip_address", "referrer"});
        service.Connect();
        // Asking again with the same key must reach the connected service without logging a second
        // "instance" entry.
        CampaignAttribution::GetInstance(c.apiKey).SendEvent("late");
        EXPECT_EQ(service.IsConnected(), c.isConnected);
        if (c.isConnected)
            EXPECT_THAT(service.Sent(), ElementsAre(std::string("instance ") + kApiKey,
                                                    "opt in ip_address,referrer", "connect", "event late"));
        else
            EXPECT_THAT(service.Sent(), IsEmpty());
    }
    CampaignAttribution::SetCurrent(nullptr);
}

TEST(CampaignAttributionTest, AnotherKeyNeedsItsOwnConnection) {
    // With no service set, GetInstance has to supply a logging one by itself; the cast below
    // relies on that.
    CampaignAttribution::SetCurrent(nullptr);
    auto& first = static_cast<LoggingCampaignAttribution&>(CampaignAttribution::GetInstance(kApiKey));
    first.Connect();
    // This key is well formed too, so it is accepted: the same service logs a new "instance" entry
    // and loses its connection. The event is then dropped, as it would be before any Connect.
    CampaignAttribution::GetInstance("ABCDEFGHIJKLMNOPQRSTUVWXYZ012345").SendEvent("other");
    EXPECT_FALSE(first.IsConnected());
    EXPECT_THAT(first.Sent(), ElementsAre(std::string("instance ") + kApiKey, "connect",
                                          "instance ABCDEFGHIJKLMNOPQRSTUVWXYZ012345"));
    CampaignAttribution::SetCurrent(nullptr);
}

// A merge scene with the attribution manager, logging drivers the test reads, and an
// engagement gate the test opens and closes.
class FireEventFixture : public testing::Test {
protected:
    void SetUp() override {
        Reset();
        auto install = std::make_unique<LoggingInstallAttribution>();
        auto campaign = std::make_unique<LoggingCampaignAttribution>();
        // Taken before the services are moved away. Moving a unique_ptr leaves the object where it
        // is, so the pointers stay good as long as the service lives.
        installSent = &install->Sent();
        campaignSent = &campaign->Sent();
        InstallAttribution::SetCurrent(std::move(install));
        CampaignAttribution::SetCurrent(std::move(campaign));
        // Captures the fixture, so Reset has to clear the gate before the fixture is gone. It
        // notes each parameter it is asked with and answers with the current isEngaged.
        FireEventManager::IsVideoCountMeet = [this](int param) {
            askedParams.push_back(param);
            return isEngaged;
        };
        // An empty scene is enough, but it has to be registered before index 0 can be loaded.
        BuildSettings::Add("Scene-Dev", [] {});
        SceneManager::LoadSceneImmediate(0);
        BuildFireEventManager();
        // After this frame the start-up entries must be in both lists, since the event helpers
        // below skip over them.
        Frames(1);
    }
    // The runtime and its routines are stopped before the services are removed, so a send still
    // waiting cannot run without them.
    void TearDown() override {
        Reset();
        InstallAttribution::SetCurrent(nullptr);
        CampaignAttribution::SetCurrent(nullptr);
    }
    // This state is global to the process. It is cleared both before and after each test, so
    // leftovers of other tests do not matter either.
    static void Reset() {
        Runtime::Shutdown();
        Routines::StopAll();
        BuildSettings::Clear();
        Time::Reset();
        BoardHooks::Reset();
        FireEventManager::IsVideoCountMeet = nullptr;
    }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) Runtime::Step(1.0f / 60);
    }
    // Rounds to the nearest whole frame: 2.9 seconds become 174 frames and 0.2 seconds become 12.
    static void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60 + 0.5f)); }

    // What was sent since the services started.
    std::vector<std::string> InstallEvents() const { return {installSent->begin() + 2, installSent->end()}; }
    // Skips three start-up entries (instance, opt in, connect), against two for the install
    // service (init, start). A list with fewer entries would give an invalid range.
    std::vector<std::string> CampaignEvents() const {
        return {campaignSent->begin() + 3, campaignSent->end()};
    }

    const std::vector<std::string>* installSent = nullptr;
    const std::vector<std::string>* campaignSent = nullptr;
    // What the gate was asked with, one entry for each call.
    std::vector<int> askedParams;
    bool isEngaged = true;
};

TEST_F(FireEventFixture, StartsBothServicesOnceWithTheirKeysAndParameters) {
    EXPECT_THAT(*installSent, ElementsAre(std::string("init ") + kDevKey, "start"));
    EXPECT_THAT(*campaignSent,
                ElementsAre(std::string("instance ") + kApiKey,
                            "opt in ip_address,advertising_id,developer_device_id,limit_ad_tracking,referrer",
                            "connect"));
    // A reloaded scene brings the manager again: the copy starts nothing.
    GameObject* first = FireEventManager::Instance()->GetGameObject();
    // The second manager must neither replace the instance nor add to either list.
    BuildFireEventManager();
    Frames(1);
    EXPECT_EQ(FireEventManager::Instance()->GetGameObject(), first);
    EXPECT_EQ(installSent->size(), 2u);
    EXPECT_EQ(campaignSent->size(), 3u);
}

TEST_F(FireEventFixture, ListedLevelsOfAnEngagedPlayerAreSentToBothServices) {
    // At levels 12 and 30 both kinds share the first part of the event name, and only USER or CAR
    // tells them apart.
    enum class Kind { Player, Car };
    struct Case {
        Kind kind;
        int level;
        bool isEngaged;
        const char* event;  // null: nothing is sent
    } cases[] = {
        {Kind::Player, 12, true, "B3NUbo_USER_12"},
        {Kind::Car, 12, true, "B3NUbo_CAR_12"},
        {Kind::Player, 13, true, nullptr},
        {Kind::Car, 13, true, nullptr},
        {Kind::Player, 15, true, "A3NlyUbo_USER_15"},
        {Kind::Player, 30, true, "B0Nlbo_USER_30"},
        {Kind::Car, 30, true, "B0Nlbo_CAR_30"},
        {Kind::Car, 42, true, "I3NlyUbo_CAR_42"},
        {Kind::Player, 45, true, nullptr},
        {Kind::Player, 0, true, nullptr},
        {Kind::Player, 12, false, nullptr},
        {Kind::Car, 42, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.kind == Kind::Player ? "player " : "car ") << c.level);
        // All cases run on one fixture and the lists keep growing, so a case's own events are
        // those past the sizes noted here.
        const std::vector<std::string> installBefore = InstallEvents(), campaignBefore = CampaignEvents();
        LogCapture log;
        isEngaged = c.isEngaged;
        FireEventManager* events = FireEventManager::Instance();
        if (c.kind == Kind::Player)
            events->AnalyticsLevelUp(c.level);
        else
            events->LogCarLevel(c.level);
        // Longer than the three second delay, so an event is out before the next case notes its
        // sizes.
        Seconds(3.5f);
        const std::vector<std::string> installAll = InstallEvents(), campaignAll = CampaignEvents();
        const std::vector<std::string> installNew(installAll.begin() + installBefore.size(),
                                                  installAll.end());
        const std::vector<std::string> campaignNew(campaignAll.begin() + campaignBefore.size(),
                                                   campaignAll.end());
        if (!c.event) {
            EXPECT_THAT(installNew, IsEmpty());
            EXPECT_THAT(campaignNew, IsEmpty());
            // A milestone that is not sent must not be logged either.
            EXPECT_EQ(log.Count("FireEventManager : "), 0);
            continue;
        }
        const std::string name = c.event;
        EXPECT_THAT(installNew, ElementsAre("event " + name + " {" + name + ": 1}"));
        EXPECT_THAT(campaignNew, ElementsAre("event " + name));
        EXPECT_EQ(log.Count("FireEventManager : " + name), 2);
        // Counts every error line, so these two are the only errors allowed during the whole wait.
        EXPECT_EQ(log.CountLevel(LogLevel::Error), 2);
    }
}

TEST_F(FireEventFixture, EachServiceGetsTheEventThreeSecondsLater) {
    FireEventManager::Instance()->AnalyticsLevelUp(12);
    // Brackets the delay: nothing after 174 frames, both events after 186, which is 3.1 seconds.
    Seconds(2.9f);
    EXPECT_THAT(InstallEvents(), IsEmpty());
    EXPECT_THAT(CampaignEvents(), IsEmpty());
    Seconds(0.2f);
    EXPECT_EQ(InstallEvents().size(), 1u);
    EXPECT_EQ(CampaignEvents().size(), 1u);
    // The long wait shows that the event is sent once and does not repeat.
    Seconds(10);
    EXPECT_EQ(InstallEvents().size(), 1u);
    EXPECT_EQ(CampaignEvents().size(), 1u);
    // The gate was asked a single time, so it is not consulted again when the delay ends.
    EXPECT_THAT(askedParams, ElementsAre(1));
}

TEST_F(FireEventFixture, TheGateCountsOnlyAtTheMomentAndNothingIsRemembered) {
    isEngaged = false;
    FireEventManager::Instance()->LogCarLevel(15);
    isEngaged = true;  // opening later does not send the milestone missed
    Seconds(4);
    EXPECT_THAT(CampaignEvents(), IsEmpty());
    // Reaching a level again sends again.
    FireEventManager::Instance()->LogCarLevel(15);
    // Comes while the first send is still waiting. Both must arrive, so a new call may not replace
    // or cancel a pending one.
    FireEventManager::Instance()->LogCarLevel(15);
    Seconds(4);
    EXPECT_THAT(CampaignEvents(), ElementsAre("event A3NlyUbo_CAR_15", "event A3NlyUbo_CAR_15"));
    EXPECT_EQ(InstallEvents().size(), 2u);
}

TEST_F(FireEventFixture, WithoutAGateNothingIsSent) {
    // An empty gate has to count as closed, and the manager must not try to call it.
    FireEventManager::IsVideoCountMeet = nullptr;
    FireEventManager::Instance()->AnalyticsLevelUp(12);
    Seconds(4);
    EXPECT_THAT(InstallEvents(), IsEmpty());
    EXPECT_THAT(CampaignEvents(), IsEmpty());
}

TEST_F(FireEventFixture, TheBoardReachesTheManagerThroughItsHooks) {
    // Reset cleared the hooks before the manager was built, so these calls only arrive if the
    // manager filled them in while starting.
    BoardHooks::Call(BoardHooks::Shared().AnalyticsLevelUp, 18);
    BoardHooks::Call(BoardHooks::Shared().LogCarLevel, 21);
    Seconds(4);
    EXPECT_THAT(CampaignEvents(), ElementsAre("event D3NlyUbo_USER_18", "event F3NlyUbo_CAR_21"));
}

}  // namespace
}  // namespace mm
