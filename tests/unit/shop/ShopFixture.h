#pragma once
// The shop popup built as the merge scene builds it, over the real tables and an in-memory
// preference store, on a 720 x 1280 screen; helpers to tap its buttons and read its rows.

#include "engine/core/Application.h"
#include "engine/core/BuildSettings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIInput.h"
#include "scenes/common/UiFactory.h"
#include "scenes/features/shop/ShopPopup.h"
#include "src/ads/AdsManager.h"
#include "src/board/BoardBuilder.h"
#include "src/board/GameManager.h"
#include "src/data/GameData.h"
#include "src/data/PlayerData.h"
#include "src/features/message/MessageManager.h"
#include "src/features/shop/ShopManager.h"
#include "src/features/shop/UIShopCarPicture.h"
#include "src/features/shop/UICurrencyIcon.h"
#include "src/features/shop/UIItemView.h"
#include "src/features/shop/UIOtherView.h"
#include "src/features/shop/UIShopManager.h"
#include "src/pool/PoolManager.h"
#include "src/settings/ApplicationLanguage.h"
#include "src/shell/ActionEventDispatcher.h"
#include "src/shell/Contains.h"
#include "src/startup/ApplicationManager.h"

#include <gtest/gtest.h>

namespace mm {

// An ad controller whose interstitials always show and complete at once, and whose rewarded
// adverts do so while `isRewardReady`.
class FakeAds : public AdsManager {
public:
    int interstitials = 0;
    int bannerShows = 0;
    int bannerHides = 0;
    int rewardRefreshes = 0;
    bool isRewardReady = false;

    bool IsRewardVideoReady() override { return isRewardReady; }
    bool IsInterstitialAdReady() override { return true; }
    void RegisterEvent(AdAction onCompleted, AdAction) override { _OnRewarded = std::move(onCompleted); }
    void RegisterEventVideo(AdAction onCompleted, AdAction) override {
        _OnCompleted = std::move(onCompleted);
    }
    void ShowRewardVideo() override {
        if (AdAction done = std::move(_OnRewarded)) done();
    }
    void ShowIntertitalsVideo() override {
        ++interstitials;
        if (AdAction done = std::move(_OnCompleted)) done();
    }
    void RefreshVideo() override {}
    void RefreshRewardVideo() override { ++rewardRefreshes; }
    void ShowBanner() override { ++bannerShows; }
    void HideBanner() override { ++bannerHides; }
    void ShowMRecAds() override {}
    void HideMRecAds() override {}

private:
    AdAction _OnCompleted;
    AdAction _OnRewarded;
};

class ShopFixture : public ::testing::Test {
protected:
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
        ApplicationLanguage::Text_label_shop = "Car Shop";
        ApplicationLanguage::Text_label_item = "Cars";
        ApplicationLanguage::Text_label_other = "Upgrades";
        ApplicationLanguage::Text_label_speed = "Speed";
        ApplicationLanguage::Text_label_earning = "Earning";
        ApplicationLanguage::Text_label_owned = "Owned";
        ApplicationLanguage::Text_description_earning_shop = "Cars earn {0}% more";
        ApplicationLanguage::Text_description_discount_shop = "Cars cost {0}% less";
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
        Canvas::SetScreenSize({720, 1280});
        Canvas::SetSafeAreaInsets({});
        Contains::NumberTimeOpenShop = 0;
        Contains::LastTimeShowFSAShop = 0;
    }

    // The scene's managers, then the popup; `lastLevelUnlocked` and the currencies first, as
    // the player record would have them at start-up.
    // With `isWithBoard` the merge board comes first, with the pools and messages it uses.
    void Build(bool isWithBoard = false) {
        if (isWithBoard) {
            Input::Reset();
            Input::Install();
            BuildSettings::Clear();
            BuildSettings::Add("Scene-Dev", [] {});
            SceneManager::LoadSceneImmediate(0);
        }
        Transform* managers = GameObject::Create("Managers")->GetTransform();
        GameObject::Create("Action Event Dispatcher", managers)->AddComponent<ActionEventDispatcher>();
        GameObject::Create("Application Manager", managers)->AddComponent<ApplicationManager>();
        if (isWithBoard) {
            GameObject::Create("Pool Manager", managers)->AddComponent<PoolManager>();
            GameObject::Create("Message Manager", managers)->AddComponent<MessageManager>();
            Board = BoardBuilder::Build().gameManager;
        }
        Canvas* canvas = MakeCanvas("Canvas", 10);
        BuildShopPopup(canvas->GetTransform());
        Shop = ShopManager::Instance();
        ASSERT_NE(Shop, nullptr);
        View = Shop->View();
        Runtime::Step(1.0f / 60);
    }

    void Open() {
        Shop->EnableShop();
        Step(0.4f);  // past the pop-in
    }

    static void Step(float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60) Runtime::Step(1.0f / 60);
    }

    // A finger press and release on the middle of `button`, a frame each, as the player taps.
    static void Tap(const Button* button) {
        glm::vec2 at = button->GetComponent<RectTransform>()->ScreenPosition();
        UIInput::Process({at, true, true, false});
        UIInput::Process({at, false, false, true});
        Runtime::Step(1.0f / 60);
    }

    UIItemView* ItemRowOfLevel(int level) const {
        for (UIItemView* row : View->GetParts().ItemViews)
            if (row->GetGameObject()->ActiveSelf() && row->Level() == level) return row;
        return nullptr;
    }

    // Scrolls the car list so that data row `index` is at the top of the viewport.
    void ScrollItemsTo(int index) {
        const UIShopManager::Parts& parts = View->GetParts();
        parts.ItemScroll->SetScrollOffset(index * (parts.Height + parts.Distance));
        Runtime::Step(1.0f / 60);
    }

    GameManager* Board = nullptr;
    ShopManager* Shop = nullptr;
    UIShopManager* View = nullptr;
};

}  // namespace mm
