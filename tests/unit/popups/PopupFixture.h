#pragma once
// A merge scene with only what the popups need: the event bus, the application manager, the
// message manager, a 720 x 1280 canvas with every popup, and a bonus car. The preference store
// is in memory and the game's own tables are loaded.

#include "engine/core/BuildSettings.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/i18n/Localization.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIInput.h"
#include "scenes/common/UiFactory.h"
#include "scenes/features/popups/PopupScenes.h"
#include "src/ads/AdsManager.h"
#include "src/board/BoardHooks.h"
#include "src/data/GameData.h"
#include "src/data/PlayerData.h"
#include "src/features/bonus/BonusManager.h"
#include "src/features/bonus/UIBonusManager.h"
#include "src/features/mergereward/MergeRewardManager.h"
#include "src/features/mergereward/UIMergeRewardManager.h"
#include "src/features/message/MessageManager.h"
#include "src/features/supermerge/SuperMergeManager.h"
#include "src/features/supermerge/UISuperMergeManager.h"
#include "src/features/unlock/UIUnlockManager.h"
#include "src/features/unlock/UnlockManager.h"
#include "src/shell/ActionEventDispatcher.h"
#include "src/startup/ApplicationManager.h"

#include <gtest/gtest.h>

#include <memory>

namespace mm {

// An ad controller that has a rewarded advertisement ready or not, and grants it or not.
class FakeAds : public AdsManager {
public:
    bool isReady = true;
    bool isRewarding = true;
    int shown = 0;

    bool IsRewardVideoReady() override { return isReady; }
    bool IsInterstitialAdReady() override { return false; }
    void RegisterEvent(AdAction onCompleted, AdAction onFailed) override {
        _Completed = std::move(onCompleted);
        _Failed = std::move(onFailed);
    }
    void RegisterEventVideo(AdAction, AdAction) override {}
    void ShowRewardVideo() override {
        ++shown;
        AdAction run = isRewarding ? std::move(_Completed) : std::move(_Failed);
        _Completed = _Failed = nullptr;
        if (run) run();
    }
    void ShowIntertitalsVideo() override {}
    void RefreshVideo() override {}
    void RefreshRewardVideo() override {}
    void ShowBanner() override {}
    void HideBanner() override {}
    void ShowMRecAds() override {}
    void HideMRecAds() override {}

private:
    AdAction _Completed, _Failed;
};

class PopupFixture : public ::testing::Test {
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
        canvas = MakeCanvas("Popups", 10);
        Transform* root = canvas->GetTransform();
        bonusCar = BuildBonusCar(nullptr, {0, 0, 0});
        BuildMessagePopup(root);
        BuildUnlockPopup(root);
        BuildMergeRewardPopup(root);
        BuildSuperMergePopup(root);
        BuildBonusPopup(root, bonusCar);
        Frames(1);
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

    FakeAds* AddAds() { return GameObject::Create("Ads Manager")->AddComponent<FakeAds>(); }

    template <class T>
    static T* Find() {
        return World::FindObjectOfType<T>();
    }

    ApplicationManager* app = nullptr;
    MessageManager* message = nullptr;
    Canvas* canvas = nullptr;
    GameObject* bonusCar = nullptr;
};

}  // namespace mm
