#pragma once
// The mission popup built as the merge scene builds it, over the real tables and an in-memory
// preference store, on a 720 x 1280 screen, with the UTC clock set to a chosen moment.

#include "engine/core/BuildSettings.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIInput.h"
#include "scenes/common/UiFactory.h"
#include "scenes/features/missions/MissionPopup.h"
#include "src/ads/AdsManager.h"
#include "src/data/GameData.h"
#include "src/data/PlayerData.h"
#include "src/features/message/MessageManager.h"
#include "src/features/missions/MissionEventDispatcher.h"
#include "src/features/missions/MissionItems.h"
#include "src/features/missions/MissionManager.h"
#include "src/features/missions/MissionManagerExtension.h"
#include "src/features/missions/UIMissionManager.h"
#include "src/features/missions/UIMissionReward.h"
#include "src/pool/PoolManager.h"
#include "src/settings/ApplicationLanguage.h"
#include "src/shell/ActionEventDispatcher.h"
#include "src/shell/DateTime.h"
#include "src/shell/Helper.h"
#include "src/startup/ApplicationManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

namespace mm {

using Id = MissionEnums::MissionId;

// An ad controller with switchable readiness; both kinds complete as soon as they show.
class FakeAds : public AdsManager {
public:
    bool isRewardReady = false;
    bool isInterstitialReady = false;
    int interstitials = 0;
    int rewards = 0;

    bool IsRewardVideoReady() override { return isRewardReady; }
    bool IsInterstitialAdReady() override { return isInterstitialReady; }
    void RegisterEvent(AdAction onCompleted, AdAction) override { _OnRewarded = std::move(onCompleted); }
    void RegisterEventVideo(AdAction onCompleted, AdAction) override {
        _OnCompleted = std::move(onCompleted);
    }
    void ShowRewardVideo() override {
        ++rewards;
        if (AdAction done = std::move(_OnRewarded)) done();
    }
    void ShowIntertitalsVideo() override {
        ++interstitials;
        if (AdAction done = std::move(_OnCompleted)) done();
    }
    void RefreshVideo() override {}
    void RefreshRewardVideo() override {}
    void ShowBanner() override {}
    void HideBanner() override {}
    void ShowMRecAds() override {}
    void HideMRecAds() override {}

private:
    AdAction _OnCompleted;
    AdAction _OnRewarded;
};

class MissionFixture : public ::testing::Test {
protected:
    // 2026-03-14, the day of every test unless it moves the clock.
    static constexpr int kYear = 2026, kMonth = 3, kDay = 14;
    static constexpr const char* kToday = "03/14/2026";
    static constexpr const char* kYesterday = "03/13/2026";

    void SetUp() override {
        Reset();
        static std::shared_ptr<const GameData> data = [] {
            GameDataResult result = GameData::Load(MM_SOURCE_DIR "/assets/data");
            EXPECT_TRUE(result.IsOk()) << result.Error;
            return result.Data;
        }();
        GameData::SetCurrent(data);
        PlayerPrefs::OpenInMemory();
        PlayerPrefs::DeleteAll();
        PlayerData::Load();
        ApplicationLanguage::Text_description_mission_merge = "Merge cars {0} times";
        ApplicationLanguage::Text_description_mission_get_bonus = "Collect {0} bonuses";
        ApplicationLanguage::Text_description_mission_upgrade_item = "Upgrade equipment {0} times";
        ApplicationLanguage::Text_description_mission_buy_item = "Buy {0} cars";
        ApplicationLanguage::Text_description_tap_to_open = "Tap {0} times";
        SetClock(12, 0, 0);
        // Reset already today, so the stored progress stands.
        PlayerData::_LastTimeDailyQuest = kToday;
        PlayerData::SaveTimeDailyQuest();
    }

    void TearDown() override {
        Reset();
        PlayerPrefs::Close();
    }

    static void Reset() {
        Runtime::Shutdown();
        Routines::StopAll();
        BuildSettings::Clear();
        Tweens::KillAll();
        Time::Reset();
        UIInput::Reset();
        Input::Reset();
        Clock::SetOffset({});
        Canvas::SetScreenSize({720, 1280});
        Canvas::SetSafeAreaInsets({});
    }

    // The UTC clock reads this time of the test day.
    static void SetClock(int hour, int minute, int second) {
        DateTime moment;
        DateTime::TryMake(kYear, kMonth, kDay, hour, minute, second, DateTimeKind::Utc, moment);
        const auto now = std::chrono::time_point_cast<std::chrono::seconds>(std::chrono::system_clock::now());
        Clock::SetOffset(std::chrono::duration_cast<std::chrono::seconds>(moment.Time() - now));
    }

    // Stage and progress of one mission in the player record.
    static void Store(Id id, int stage, int progress) {
        PlayerData::SaveMissionLevel(static_cast<int>(id), stage);
        PlayerData::SaveMissionValue(static_cast<int>(id), progress);
    }

    void Build(int level = 5) {
        PlayerData::Level = level;
        Transform* managers = GameObject::Create("Managers")->GetTransform();
        GameObject::Create("Action Event Dispatcher", managers)->AddComponent<ActionEventDispatcher>();
        GameObject::Create("Application Manager", managers)->AddComponent<ApplicationManager>();
        GameObject::Create("Pool Manager", managers)->AddComponent<PoolManager>();
        GameObject::Create("Message Manager", managers)->AddComponent<MessageManager>();
        Canvas* canvas = MakeCanvas("Canvas", 10);
        BuildMissionPopup(canvas->GetTransform());
        Missions = MissionManager::Instance();
        View = UIMissionManager::Instance();
        ASSERT_NE(Missions, nullptr);
        ASSERT_NE(View, nullptr);
        Runtime::Step(1.0f / 60);
    }

    static void Step(float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60) Runtime::Step(1.0f / 60);
    }

    static void Tap(const Component* target) {
        glm::vec2 at = target->GetComponent<RectTransform>()->ScreenPosition();
        UIInput::Process({at, true, true, false});
        UIInput::Process({at, false, false, true});
        Runtime::Step(1.0f / 60);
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
        for (Button* button : row->GetGameObject()->GetComponentsInChildren<Button>())
            if (button->GetGameObject()->Name() == "Claim") return button;
        return nullptr;
    }

    static std::string Child(const Component* row, const char* name) {
        for (Text* text : row->GetGameObject()->GetComponentsInChildren<Text>(true))
            if (text->GetGameObject()->Name() == name) return text->GetText();
        return "<none>";
    }

    static double Coins() { return PlayerData::Coins * std::pow(1000.0, PlayerData::CoinUnit); }

    MissionManager* Missions = nullptr;
    UIMissionManager* View = nullptr;
};

}  // namespace mm
