// Counting reported actions, the daily reset on a new UTC date, and the countdown to it.

#include "MissionFixture.h"
#include "src/board/BoardHooks.h"

namespace mm {
namespace {

class MissionProgressTest : public MissionFixture {};

// The missions that one report of any id advances (the bus has one entry for every id).
constexpr Id kCounted[] = {Id::Merge,   Id::GetBonus,  Id::UpgradeItem,
                           Id::BuyItem, Id::TapOnItem, Id::TapOnBox};
// A report may carry one of these ids, but it advances the missions listed above and not its own.
constexpr Id kNeverCounted[] = {Id::Tutorial, Id::ReachLevel, Id::Spin, Id::ReachItems};

TEST_F(MissionProgressTest, OneTapBoxReportCountsForEveryCountedMissionFromLevelFive) {
    struct Case {
        int level;
        int added;
    };
    // One level below the gate, one on it and one far above: only the first must leave the
    // progress alone.
    for (const Case& k : {Case{4, 0}, Case{5, 1}, Case{20, 1}}) {
        SCOPED_TRACE(k.level);
        Reset();
        PlayerPrefs::DeleteAll();
        PlayerData::Load();
        SetClock(12, 0, 0);
        PlayerData::_LastTimeDailyQuest = kToday;
        // Starting from 2 tells adding one from setting the value to one.
        Store(Id::BuyItem, 0, 2);
        Build(k.level);
        Report(Id::TapOnBox);
        for (Id id : kCounted) {
            const int before = id == Id::BuyItem ? 2 : 0;
            EXPECT_EQ(Missions->GetQuantity(id), before + k.added)
                << MissionEnums::Names[static_cast<int>(id)];
            // The report must reach the live mission, the player record and the preference store,
            // so that the progress outlives the scene without a separate save.
            EXPECT_EQ(PlayerData::GetMissionValue(static_cast<int>(id)), before + k.added);
            EXPECT_EQ(PlayerPrefs::GetInt("MissionId-" + std::to_string(static_cast<int>(id)), 0),
                      before + k.added);
        }
        for (Id id : kNeverCounted) EXPECT_EQ(Missions->GetQuantity(id), 0);
        EXPECT_EQ(Child(RowOf(Id::BuyItem), "Value"), std::to_string(2 + k.added) + "/5");
    }
}

TEST_F(MissionProgressTest, ProgressStopsAtTheTargetAndTheRowMovesToTheTop) {
    // One report short of the target, so the first report in the loop completes it.
    Store(Id::TapOnBox, 0, 9);  // target 10, the last row
    Build();
    MissionItems* tapBox = RowOf(Id::TapOnBox);
    ASSERT_NE(tapBox, nullptr);
    EXPECT_FALSE(tapBox->IsCompletedMission);
    EXPECT_NE(tapBox->GetTransform()->GetSiblingIndex(), 0);

    // A Merge report advances TapOnBox too. The first takes it from 9 to 10; the next two leave it
    // at 10 while Merge itself goes 1, 2, 3.
    for (int reports = 1; reports <= 3; ++reports) {
        SCOPED_TRACE(reports);
        Report(Id::Merge);
        EXPECT_EQ(Missions->GetQuantity(Id::TapOnBox), 10);
        EXPECT_TRUE(Missions->GetMissionData(Id::TapOnBox).IsMax);
        EXPECT_EQ(Child(tapBox, "Value"), "10/10");
        EXPECT_TRUE(tapBox->IsCompletedMission);
        EXPECT_EQ(tapBox->GetTransform()->GetSiblingIndex(), 0);
        EXPECT_EQ(Missions->GetQuantity(Id::Merge), reports);
    }
    // The sibling order alone does not prove that the rows moved. The top row sits at y = 0 and
    // lower rows have negative y.
    EXPECT_FLOAT_EQ(tapBox->GetComponent<RectTransform>()->AnchoredPosition().y, 0);
    EXPECT_LT(RowOf(Id::Merge)->GetComponent<RectTransform>()->AnchoredPosition().y, 0);
    EXPECT_EQ(PlayerData::GetMissionValue(static_cast<int>(Id::TapOnBox)), 10);
}

TEST_F(MissionProgressTest, TheBoardsReportsReachTheMissions) {
    Build();
    const BoardHooks& hooks = BoardHooks::Shared();
    // An unset hook stops the test here, before it is called.
    ASSERT_TRUE(hooks.PostMissionTapOnItem && hooks.PostMissionReachLevel);
    hooks.PostMissionTapOnItem();
    hooks.PostMissionReachLevel();
    // Two reports with different ids give 2, since both advance this mission.
    EXPECT_EQ(Missions->GetQuantity(Id::TapOnItem), 2);
    EXPECT_EQ(Child(RowOf(Id::TapOnItem), "Value"), "2/10");
}

TEST_F(MissionProgressTest, ANewUtcDateStartsTheDailyQuestsAgain) {
    struct Case {
        const char* name;
        const char* lastReset;
        bool isReset;
    };
    const Case cases[] = {
        {"same date", kToday, false},
        {"next date", kYesterday, true},
        {"never reset", "", true},
        // Not a new start, but today becomes the quests' day: the countdown stays within a day.
        {"clock moved back a day", "03/15/2026", false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Reset();
        PlayerPrefs::DeleteAll();
        PlayerData::Load();
        // Five seconds into the day: a last reset dated yesterday may be only moments old and
        // still counts as a new date, because dates are compared and not elapsed hours.
        SetClock(0, 0, 5);
        PlayerData::_LastTimeDailyQuest = k.lastReset;
        PlayerData::SaveTimeDailyQuest();
        Store(Id::Merge, 2, 17);
        Store(Id::TapOnBox, 1, 4);
        Store(Id::Spin, 1, 3);  // kept, never reset
        Build();
        const Case& c = k;
        // Checks the stage in the player record against the stage of the live mission, so the two
        // cannot drift apart unnoticed.
        auto expectMission = [&](Id id, int stage, int progress) {
            EXPECT_EQ(PlayerData::GetMissionLevel(static_cast<int>(id)), stage);
            EXPECT_EQ(Missions->GetQuantity(id), progress);
            EXPECT_EQ(Missions->GetMissionData(id).MissionProperty.Level, stage);
        };
        expectMission(Id::Merge, c.isReset ? 0 : 2, c.isReset ? 0 : 17);
        expectMission(Id::TapOnBox, c.isReset ? 0 : 1, c.isReset ? 0 : 4);
        expectMission(Id::Spin, 1, 3);
        // The dates are compared as text, which follows the calendar only within one year.
        // "03/15/2026" sorts after today, so today is expected in its place; an equal date stays.
        EXPECT_EQ(PlayerData::_LastTimeDailyQuest,
                  c.isReset || k.lastReset > std::string(kToday) ? kToday : k.lastReset);
        // The text has a fixed width, so comparing it as a string orders it as a time. At 00:00:05
        // the time left is 23:59:55.
        EXPECT_LE(Missions->GetTimeDailyQuest(), "24:00:00");
        EXPECT_EQ(Child(RowOf(Id::Merge), "Value"), c.isReset ? "0/10" : "17/60");
    }
}

TEST_F(MissionProgressTest, CountdownRunsToTheNextUtcMidnight) {
    struct Case {
        int hour, minute, second;
        const char* text;
    };
    // Exactly at midnight a full day is left, so the text reads "24:00:00" and not zero.
    const Case cases[] = {
        {18, 0, 0, "06:00:00"},
        {0, 0, 0, "24:00:00"},
        {23, 59, 59, "00:00:01"},
    };
    Build();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.text);
        // The clock moves after Build, so the refresh has to work out the remaining time again.
        SetClock(k.hour, k.minute, k.second);
        Missions->RefreshTime(false);
        EXPECT_EQ(Missions->GetTimeDailyQuest(), k.text);
        EXPECT_FALSE(Missions->IsUpdateTime());
    }
}

TEST_F(MissionProgressTest, WithNoDailyQuestLeftTheNoticeCountsDownAndMidnightBringsThemBack) {
    for (const MissionData& table : GameData::Current().DailyQuest)
        Store(table.GetId(), static_cast<int>(table._MissionProperties.size()), 0);
    // Three seconds before midnight, with every mission finished, the notice opens at "00:00:03".
    SetClock(23, 59, 57);
    Build();
    EXPECT_EQ(View->QuantityDailyQuest(), 0);
    EXPECT_TRUE(View->IsEnableNoticeOutOfDailyQuest);
    View->EnableHud();
    Text* countdown = nullptr;
    for (Text* text : View->GetGameObject()->GetComponentsInChildren<Text>())
        if (text->GetGameObject()->Name() == "Time Daily Reset") countdown = text;
    ASSERT_NE(countdown, nullptr);
    EXPECT_TRUE(countdown->GetGameObject()->ActiveInHierarchy());
    EXPECT_EQ(countdown->GetText(), "00:00:03");
    // Just over one second, so one whole-second step has passed and the second has not.
    Seconds(1.05f);
    EXPECT_EQ(countdown->GetText(), "00:00:02");

    SetClock(0, 0, 1);  // the next date; the count reaches 0 two seconds later
    // SetClock always sets the test day, which alone would put the time back to the morning of the
    // 14th. The added 24 hours make it 00:00:01 on the 15th, and they must come after SetClock,
    // which sets the clock anew.
    Clock::Advance(std::chrono::hours(24));
    Seconds(3.1f);
    EXPECT_FALSE(Missions->IsUpdateTime());
    // The whole table is back although each mission had been finished: the reset returns them to
    // stage 0 and the notice goes away.
    EXPECT_EQ(View->QuantityDailyQuest(), static_cast<int>(GameData::Current().DailyQuest.size()));
    EXPECT_FALSE(View->IsEnableNoticeOutOfDailyQuest);
    EXPECT_FALSE(countdown->GetGameObject()->ActiveSelf());
    EXPECT_EQ(Missions->GetMissionData(Id::Merge).MissionProperty.Level, 0);
}

}  // namespace
}  // namespace mm
