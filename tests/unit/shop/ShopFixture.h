#pragma once
// The shop popup built as the merge scene builds it, over the real tables and an in-memory
// preference store, on a 720 x 1280 screen; helpers to tap its buttons and read its rows.

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "scenes/common/UiFactory.h"
#include "scenes/features/shop/ShopPopup.h"
#include "src/board/BoardBuilder.h"
#include "src/board/GameManager.h"
#include "src/features/message/MessageManager.h"
#include "src/features/shop/ShopManager.h"
#include "src/features/shop/UICurrencyIcon.h"
#include "src/features/shop/UIItemView.h"
#include "src/features/shop/UIOtherView.h"
#include "src/features/shop/UIShopCarPicture.h"
#include "src/features/shop/UIShopManager.h"
#include "src/pool/PoolManager.h"
#include "src/settings/ApplicationLanguage.h"
#include "src/shell/Contains.h"
#include "tests/harness/FeatureSceneTest.h"

namespace mm {

class ShopFixture : public FeatureSceneTest {
protected:
    void SetUp() override {
        FeatureSceneTest::SetUp();
        ResetShopCounters();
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
        FeatureSceneTest::TearDown();
        ResetShopCounters();
    }

    static void Reset() {
        FeatureSceneTest::Reset();
        ResetShopCounters();
    }
    // The shop's own globals, besides those of every scene.
    static void ResetShopCounters() {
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
            LoadEmptyScene("Scene-Dev");
        }
        Transform* managers = AddShellManagers();
        if (isWithBoard) {
            AddManager<PoolManager>(managers, "Pool Manager");
            AddManager<MessageManager>(managers, "Message Manager");
            Board = BoardBuilder::Build().gameManager;
        }
        Canvas* canvas = MakeCanvas("Canvas", 10);
        BuildShopPopup(canvas->GetTransform());
        Shop = ShopManager::Instance();
        ASSERT_NE(Shop, nullptr);
        View = Shop->View();
        Frames(1);
    }

    void Open() {
        Shop->EnableShop();
        Seconds(0.4f);  // past the pop-in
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
        Frames(1);
    }

    GameManager* Board = nullptr;
    ShopManager* Shop = nullptr;
    UIShopManager* View = nullptr;
};

}  // namespace mm
