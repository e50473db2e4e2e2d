#pragma once
// The merge scene's managers with one feature popup built as the scene builds it, over the real
// tables and an in-memory preference store on a 720 x 1280 screen; a rewarded advert stand-in;
// helpers that tap buttons and move game time and the wall clock together.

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
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIInput.h"
#include "scenes/common/UiFactory.h"
#include "src/ads/AdsManager.h"
#include "src/data/GameData.h"
#include "src/data/PlayerData.h"
#include "src/features/message/MessageManager.h"
#include "src/settings/ApplicationLanguage.h"
#include "src/shell/ActionEventDispatcher.h"
#include "src/shell/Helper.h"
#include "src/startup/ApplicationManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>

namespace mm {

// Rewarded adverts are ready while `isRewardReady`; a shown one completes at once unless none
// is ready or it `isClosedEarly`, when it reports the failure instead.
class FakeRewardAds : public AdsManager {
public:
    bool isRewardReady = true;
    bool isClosedEarly = false;
    int shown = 0;
    int rewardRefreshes = 0;

    bool IsRewardVideoReady() override { return isRewardReady; }
    bool IsInterstitialAdReady() override { return false; }
    void RegisterEvent(AdAction onCompleted, AdAction onFailed) override {
        _OnCompleted = std::move(onCompleted);
        _OnFailed = std::move(onFailed);
    }
    void RegisterEventVideo(AdAction, AdAction) override {}
    void ShowRewardVideo() override {
        ++shown;
        AdAction done = std::move(isClosedEarly || !isRewardReady ? _OnFailed : _OnCompleted);
        _OnCompleted = nullptr;
        _OnFailed = nullptr;
        if (done) done();
    }
    void ShowIntertitalsVideo() override {}
    void RefreshVideo() override {}
    void RefreshRewardVideo() override { ++rewardRefreshes; }
    void ShowBanner() override {}
    void HideBanner() override {}
    void ShowMRecAds() override {}
    void HideMRecAds() override {}

private:
    AdAction _OnCompleted;
    AdAction _OnFailed;
};

class FeatureFixture : public ::testing::Test {
protected:
    static std::shared_ptr<const GameData> Tables() {
        static std::shared_ptr<const GameData> data = [] {
            GameDataResult result = GameData::Load(MM_SOURCE_DIR "/assets/data");
            EXPECT_TRUE(result.IsOk()) << result.Error;
            return result.Data;
        }();
        return data;
    }

    void SetUp() override {
        Reset();
        GameData::SetCurrent(Tables());
        PlayerPrefs::OpenInMemory();
        PlayerPrefs::DeleteAll();
        PlayerData::Load();
        ApplicationLanguage::Text_label_wheel_lucky = "Lucky Wheel";
        ApplicationLanguage::Text_label_free = "Free";
        ApplicationLanguage::Text_label_tap_to_close = "Tap to close";
        ApplicationLanguage::Text_label_watch_ads = "Watch";
        ApplicationLanguage::Text_label_diamond_shop = "Diamonds";
        ApplicationLanguage::Text_label_currency_exchange = "Exchange";
        ApplicationLanguage::Text_label_exchange = "Exchange";
        ApplicationLanguage::Text_label_max = "Max";
        ApplicationLanguage::Text_label_min = "Min";
        ApplicationLanguage::Text_description_no_more_ads = "No more ads";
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
        Clock::SetOffset(std::chrono::seconds(0));
        Canvas::SetScreenSize({720, 1280});
        Canvas::SetSafeAreaInsets({});
    }

    // The scene's managers, the ad stand-in, then the popup `build` makes under a canvas.
    void Build(const std::function<GameObject*(Transform*)>& build) {
        Transform* managers = GameObject::Create("Managers")->GetTransform();
        GameObject::Create("Action Event Dispatcher", managers)->AddComponent<ActionEventDispatcher>();
        GameObject::Create("Application Manager", managers)->AddComponent<ApplicationManager>();
        GameObject::Create("Message Manager", managers)->AddComponent<MessageManager>();
        Ads = GameObject::Create("Ads", managers)->AddComponent<FakeRewardAds>();
        Canvas* canvas = MakeCanvas("Canvas", 10);
        build(canvas->GetTransform());
        Runtime::Step(1.0f / 60);
    }

    static void Step(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += 1.0f / 60) Runtime::Step(1.0f / 60);
    }

    // Game time and the wall clock advance together, a second at a time.
    static void Live(int seconds) {
        for (int i = 0; i < seconds; ++i) {
            Clock::Advance(std::chrono::seconds(1));
            for (int frame = 0; frame < 10; ++frame) Runtime::Step(0.1f);
        }
    }

    // A stored time text `seconds` before now.
    static std::string SecondsAgo(int seconds) {
        return Helper::UtcNowToString(Helper::GetUtcTime() + std::chrono::seconds(-seconds));
    }

    // A finger press and release on the middle of `button`, a frame each.
    static void Tap(const Component* button) {
        glm::vec2 at = button->GetComponent<RectTransform>()->ScreenPosition();
        UIInput::Process({at, true, true, false});
        UIInput::Process({at, false, false, true});
        Runtime::Step(1.0f / 60);
    }

    template <class T = Button>
    static T* FindNamed(GameObject* root, const std::string& name) {
        for (T* item : root->GetComponentsInChildren<T>(true))
            if (item->GetGameObject()->Name() == name) return item;
        return nullptr;
    }

    FakeRewardAds* Ads = nullptr;
};

}  // namespace mm
