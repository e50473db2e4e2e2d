#pragma once
// The mission popup built as the merge scene builds it, over the real tables and an in-memory
// preference store, on a 720 x 1280 screen, with the UTC clock set to a chosen moment.

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/common/UiFactory.h"
#include "scenes/features/missions/MissionPopup.h"
#include "src/features/message/MessageManager.h"
#include "src/features/missions/MissionEventDispatcher.h"
#include "src/features/missions/MissionItems.h"
#include "src/features/missions/MissionManager.h"
#include "src/features/missions/MissionManagerExtension.h"
#include "src/features/missions/UIMissionManager.h"
#include "src/features/missions/UIMissionReward.h"
#include "src/pool/PoolManager.h"
#include "src/settings/ApplicationLanguage.h"
#include "src/shell/DateTime.h"
#include "src/shell/Helper.h"
#include "tests/harness/FeatureSceneTest.h"

#include <chrono>
#include <cmath>

namespace mm {

using Id = MissionEnums::MissionId;

class MissionFixture : public FeatureSceneTest {
protected:
    // 2026-03-14, the day of every test unless it moves the clock.
    static constexpr int kYear = 2026, kMonth = 3, kDay = 14;
    static constexpr const char* kToday = "03/14/2026";
    static constexpr const char* kYesterday = "03/13/2026";

    void SetUp() override {
        FeatureSceneTest::SetUp();
        ApplicationLanguage::Text_description_mission_merge = "Merge cars {0} times";
        ApplicationLanguage::Text_description_mission_get_bonus = "Collect {0} bonuses";
        ApplicationLanguage::Text_description_mission_upgrade_item = "Upgrade equipment {0} times";
        ApplicationLanguage::Text_description_mission_buy_item = "Buy {0} cars";
        ApplicationLanguage::Text_description_tap_to_open = "Tap {0} times";
        ApplicationLanguage::Text_description_mission_tap_box = "Use the gift box {0} times";
        SetClock(12, 0, 0);
        // Reset already today, so the stored progress stands.
        PlayerData::_LastTimeDailyQuest = kToday;
        PlayerData::SaveTimeDailyQuest();
    }

    // The UTC clock reads this time of the test day.
    static void SetClock(int hour, int minute, int second) {
        DateTime moment;
        DateTime::TryMake(kYear, kMonth, kDay, hour, minute, second, DateTimeKind::Utc, moment);
        // Stopped, not offset from the running clock: countdowns shown in whole seconds must not
        // depend on where in a real second the test happens to run.
        Clock::SetOffset({});
        Clock::Stop(moment.Time());
    }

    // Stage and progress of one mission in the player record.
    static void Store(Id id, int stage, int progress) {
        PlayerData::SaveMissionLevel(static_cast<int>(id), stage);
        PlayerData::SaveMissionValue(static_cast<int>(id), progress);
    }

    void Build(int level = 5) {
        PlayerData::Level = level;
        Transform* managers = AddShellManagers();
        AddManager<PoolManager>(managers, "Pool Manager");
        AddManager<MessageManager>(managers, "Message Manager");
        Canvas* canvas = MakeCanvas("Canvas", 10);
        BuildMissionPopup(canvas->GetTransform());
        Missions = MissionManager::Instance();
        View = UIMissionManager::Instance();
        ASSERT_NE(Missions, nullptr);
        ASSERT_NE(View, nullptr);
        Frames(1);
    }

    static void Report(Id id, int times = 1) {
        for (int i = 0; i < times; ++i) MissionManagerExtension::PostMissionEvent(nullptr, id);
    }

    MissionItems* RowOf(Id id) const {
        for (const Ref<MissionItems>& row : View->DailyMissionItems())
            if (row && row->MissionId() == id) return row.Get();
        return nullptr;
    }

    static Button* ClaimButton(const MissionItems* row) {
        return FindNamed(row->GetGameObject(), "Claim", false);
    }

    static std::string Child(const Component* row, const char* name) {
        const Text* text = FindNamed<Text>(row->GetGameObject(), name);
        return text ? text->GetText() : "<none>";
    }

    static double Coins() { return PlayerData::Coins * std::pow(1000.0, PlayerData::CoinUnit); }

    MissionManager* Missions = nullptr;
    UIMissionManager* View = nullptr;
};

}  // namespace mm
