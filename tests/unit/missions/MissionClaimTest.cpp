// Claiming a complete stage: who may claim and at what cost, what each reward grants, and the
// next stage or the end of the mission.

#include "MissionFixture.h"

#include <gmock/gmock.h>

namespace mm {
namespace {

// Tests either tap the button of a row through ClaimRow, which brings in adverts and messages, or
// call OnGetReward directly to check the payment alone.
class MissionClaimTest : public MissionFixture {
protected:
    // The assertion leaves only this helper, so a calling test goes on to its own checks after a
    // missing row.
    void ClaimRow(Id id) {
        MissionItems* row = RowOf(id);
        ASSERT_NE(row, nullptr);
        Tap(ClaimButton(row));
    }
    static std::string Message() { return MessageManager::Instance()->MessageText(); }
};

TEST_F(MissionClaimTest, ClaimNeedsACompleteStageAndFromLevelThirteenAnAdvert) {
    struct Case {
        const char* name;
        int level;
        int progress;  // GetBonus stage 0: target 1, 3 diamonds
        bool isRewardReady;
        bool isInterstitialReady;
        bool isClaimed;
        int rewards;
        int interstitials;
        const char* message;
    };
    // With both adverts ready the rewarded one is used, and the interstitial steps in only when no
    // rewarded advert is ready. With neither, the claim is refused and the 10 diamonds stay as
    // they were.
    const Case cases[] = {
        {"not complete", 5, 0, true, true, false, 0, 0, "Not yet"},
        {"below level 13: free", 12, 1, false, false, true, 0, 0, ""},
        {"rewarded advert", 13, 1, true, true, true, 1, 0, ""},
        {"interstitial only", 13, 1, false, true, true, 0, 1, ""},
        {"no advert", 13, 1, false, false, false, 0, 0, "No more ads"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Reset();
        // Load fills the record from the emptied store, so the date, the progress and the diamonds
        // are set after it. The date must be today before Build, or the daily reset would clear
        // the stored progress.
        PlayerPrefs::DeleteAll();
        PlayerData::Load();
        SetClock(12, 0, 0);
        PlayerData::_LastTimeDailyQuest = kToday;
        ApplicationLanguage::Text_description_no_more_ads = "No more ads";
        ApplicationLanguage::Text_description_mission_not_complete = "Not yet";
        Store(Id::GetBonus, 0, k.progress);
        PlayerData::Diamonds = 10;
        Build(k.level);
        FakeAds* ads = AddAds(nullptr, "Ads");
        ads->isRewardReady = k.isRewardReady;
        ads->isInterstitialReady = k.isInterstitialReady;
        View->EnableHud();
        // The panel opens from scale 0, so it gets time to grow before its button is tapped.
        Seconds(0.3f);
        ClaimRow(Id::GetBonus);
        EXPECT_EQ(PlayerData::Diamonds, k.isClaimed ? 13 : 10);
        EXPECT_EQ(PlayerData::GetMissionLevel(static_cast<int>(Id::GetBonus)), k.isClaimed ? 1 : 0);
        EXPECT_EQ(ads->rewardsShown, k.rewards);
        EXPECT_EQ(ads->interstitials, k.interstitials);
        EXPECT_EQ(Message(), k.message);
        MissionItems* row = RowOf(Id::GetBonus);
        // A claimed row already shows the next stage, whose target is 3, so it reads "0/3" and is
        // incomplete again. An unclaimed row keeps "0/1" or "1/1".
        EXPECT_EQ(Child(row, "Value"), k.isClaimed ? "0/3" : std::to_string(k.progress) + "/1");
        EXPECT_EQ(row->IsCompletedMission, !k.isClaimed && k.progress == 1);
    }
}

TEST_F(MissionClaimTest, EachRewardKindGrantsItsAmount) {
    struct Case {
        const char* name;
        Id id;
        int stage;
        int target;
        double coins;
        int diamonds;
        const char* badge;
    };
    const Case cases[] = {
        // 5 in unit 1: five thousand coins, and the badge says so.
        {"cash", Id::BuyItem, 0, 5, 5000, 0, "5K"},
        {"diamonds", Id::Merge, 2, 60, 0, 3, "3"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Reset();
        PlayerPrefs::DeleteAll();
        PlayerData::Load();
        SetClock(12, 0, 0);
        PlayerData::_LastTimeDailyQuest = kToday;
        PlayerData::Coins = 0;
        PlayerData::CoinUnit = 0;
        PlayerData::Diamonds = 0;
        // Progress equal to the target makes the stage complete as soon as the missions are built.
        Store(k.id, k.stage, k.target);
        Build();
        MissionItems* row = RowOf(k.id);
        ASSERT_FALSE(row->MissionRewards().empty());
        EXPECT_EQ(Child(row->MissionRewards()[0].Get(), "Value"), k.badge);
        Missions->OnGetReward(k.id);
        // The unit is folded in before comparing, so 5 in unit 1 and 5000 in unit 0 both count as
        // 5000.
        EXPECT_DOUBLE_EQ(Coins(), k.coins);
        EXPECT_EQ(PlayerData::Diamonds, k.diamonds);
        EXPECT_EQ(PlayerData::GetMissionLevel(static_cast<int>(k.id)), k.stage + 1);
        // The claim moves on one stage and starts its progress from 0; the old count is not
        // carried over.
        EXPECT_EQ(PlayerData::GetMissionValue(static_cast<int>(k.id)), 0);
    }
}

TEST_F(MissionClaimTest, SpeedUpRewardGoesToTheSpeedUpFeature) {
    Store(Id::Merge, 3, 100);  // 150 seconds of speed-up
    Build();
    int seconds = 0;
    // The hook is set after Build because Missions is null until then. It adds up the seconds, so
    // a reward handed over twice would give 300.
    Missions->AddSpeedUp = [&](int s) { seconds += s; };
    Missions->OnGetReward(Id::Merge);
    EXPECT_EQ(seconds, 150);
}

TEST_F(MissionClaimTest, AnIncompleteStageIsNeverPaid) {
    Store(Id::GetBonus, 0, 0);
    PlayerData::Diamonds = 0;
    Build();
    LogCapture log;
    Missions->OnGetReward(Id::GetBonus);
    // Tutorial is not advanced by any report, so like the bonus stage at 0 of 1 it has nothing to
    // pay.
    Missions->OnGetReward(Id::Tutorial);
    EXPECT_EQ(PlayerData::Diamonds, 0);
    EXPECT_EQ(PlayerData::GetMissionLevel(static_cast<int>(Id::GetBonus)), 0);
    EXPECT_TRUE(log.Contains("[Mission Manager] No complete mission to claim with ID: 2"));
}

TEST_F(MissionClaimTest, ClaimingTheLastStageRemovesTheMissionAndItsRow) {
    Store(Id::GetBonus, 2, 5);  // the last stage, complete
    Build();
    // Taken before the claim, so the test holds for any number of missions in the tables.
    const int shown = View->QuantityDailyQuest();
    View->EnableHud();
    Seconds(0.3f);
    ClaimRow(Id::GetBonus);
    // Stage 3 is one past the last index, 2. The player record keeps that number, while the
    // mission data answers -1 for a mission with no stage left.
    EXPECT_EQ(PlayerData::GetMissionLevel(static_cast<int>(Id::GetBonus)), 3);
    EXPECT_EQ(Missions->GetMissionData(Id::GetBonus).MissionProperty.Level, -1);
    for (const MissionManager::Mission& mission : Missions->Missions())
        EXPECT_NE(mission.MissionId, Id::GetBonus);
    EXPECT_EQ(View->QuantityDailyQuest(), shown - 1);
    // The row is hidden, not destroyed, so it can still be found by its id.
    EXPECT_FALSE(RowOf(Id::GetBonus)->GetGameObject()->ActiveSelf());
    // A later report must not start the finished mission counting again.
    Report(Id::GetBonus);
    EXPECT_EQ(Missions->GetQuantity(Id::GetBonus), 0);

    // Still gone after a restart.
    Reset();
    // The preferences are not cleared here: Load has to find the stage 3 that the claim saved.
    PlayerData::Load();
    SetClock(12, 0, 0);
    Build();
    EXPECT_EQ(Missions->GetMissionData(Id::GetBonus).MissionProperty.Level, -1);
    EXPECT_EQ(View->QuantityDailyQuest(), shown - 1);
}

}  // namespace
}  // namespace mm
