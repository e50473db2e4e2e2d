#pragma once
// A merge scene with only what the speed-up and offline popups need: the event bus, the
// application manager, the message box, a pool manager, a 720 x 1280 canvas with both popups.
// The preference store is in memory and the game's own tables and texts are loaded. Events
// posted on the bus are recorded.

#include "engine/core/BuildSettings.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/i18n/Localization.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIInput.h"
#include "scenes/common/UiFactory.h"
#include "scenes/features/offline/OfflinePopup.h"
#include "scenes/features/popups/PopupScenes.h"
#include "scenes/features/speedup/SpeedUpPopup.h"
#include "src/ads/AdsManager.h"
#include "src/board/BoardHooks.h"
#include "src/data/GameData.h"
#include "src/data/PlayerData.h"
#include "src/features/message/MessageManager.h"
#include "src/pool/PoolManager.h"
#include "src/shell/ActionEventDispatcher.h"
#include "src/shell/ActionManagerExtension.h"
#include "src/startup/ApplicationManager.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <optional>
#include <vector>

namespace mm {

// An ad controller that grants its rewarded advertisement or not.
class FakeAds : public AdsManager {
public:
    bool isRewarding = true;
    int interstitials = 0;

    bool IsRewardVideoReady() override { return true; }
    bool IsInterstitialAdReady() override { return true; }
    void RegisterEvent(AdAction onCompleted, AdAction onFailed) override {
        _Completed = std::move(onCompleted);
        _Failed = std::move(onFailed);
    }
    void RegisterEventVideo(AdAction, AdAction) override {}
    void ShowRewardVideo() override {
        AdAction run = isRewarding ? std::move(_Completed) : std::move(_Failed);
        _Completed = _Failed = nullptr;
        if (run) run();
    }
    void ShowIntertitalsVideo() override { ++interstitials; }
    void RefreshVideo() override {}
    void RefreshRewardVideo() override {}
    void ShowBanner() override {}
    void HideBanner() override {}
    void ShowMRecAds() override {}
    void HideMRecAds() override {}

private:
    AdAction _Completed, _Failed;
};

// Records one event of the bus: the bool it carried, or none.
class EventLog : public Component {
public:
    std::vector<std::optional<bool>> posted;
    void Listen(ActionEnums::ActionID id) {
        ActionManagerExtension::RegisterActionEvent(this, id, ActionCallback::From(this, &EventLog::On));
    }
    void On(const std::any& param) {
        const bool* value = std::any_cast<bool>(&param);
        posted.push_back(value ? std::optional<bool>(*value) : std::nullopt);
    }
};

class FeatureFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Reset();
        PlayerPrefs::OpenInMemory();
        PlayerData::Load();
        static std::shared_ptr<const GameData> data = [] {
            GameDataResult result = GameData::Load(MM_SOURCE_DIR "/assets/data");
            EXPECT_TRUE(result.IsOk()) << result.Error;
            return result.Data;
        }();
        GameData::SetCurrent(data);
        Localization::Shared().SetDirectory(MM_SOURCE_DIR "/assets/i18n");
        Localization::Shared().SetLanguage("en");
        BuildSettings::Add("Scene-Dev", [] {});
        SceneManager::LoadSceneImmediate(0);
        Transform* managers = GameObject::Create("Managers")->GetTransform();
        GameObject::Create("Action Event Dispatcher", managers)->AddComponent<ActionEventDispatcher>();
        app = GameObject::Create("Application Manager", managers)->AddComponent<ApplicationManager>();
        message = GameObject::Create("Message Manager", managers)->AddComponent<MessageManager>();
        pools = GameObject::Create("Pool Manager", managers)->AddComponent<PoolManager>();
        canvas = MakeCanvas("Popups", 10);
        BuildMessagePopup(canvas->GetTransform());
    }
    void TearDown() override { Reset(); }

    static void Reset() {
        Runtime::Shutdown();
        Routines::StopAll();
        BuildSettings::Clear();
        Time::Reset();
        Clock::SetOffset({});
        BoardHooks::Reset();
        UIInput::Reset();
        Canvas::SetScreenSize({720, 1280});
        Canvas::SetSafeAreaInsets({});
    }
    static void Frames(int count, float dt = 1.0f / 60) {
        for (int i = 0; i < count; ++i) Runtime::Step(dt);
    }
    static void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60 + 0.5f)); }

    EventLog* Listen(ActionEnums::ActionID id) {
        auto* log = GameObject::Create("Event Log")->AddComponent<EventLog>();
        log->Listen(id);
        return log;
    }
    FakeAds* AddAds() { return GameObject::Create("Ads Manager")->AddComponent<FakeAds>(); }

    ApplicationManager* app = nullptr;
    MessageManager* message = nullptr;
    PoolManager* pools = nullptr;
    Canvas* canvas = nullptr;
};

}  // namespace mm
