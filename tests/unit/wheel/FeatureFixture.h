#pragma once
// The merge scene's managers with one feature popup built as the scene builds it, over the real
// tables and an in-memory preference store on a 720 x 1280 screen; an advert stand-in; helpers
// that move game time and the wall clock together.

#include "engine/ui/Text.h"
#include "scenes/common/UiFactory.h"
#include "src/features/message/MessageManager.h"
#include "src/settings/ApplicationLanguage.h"
#include "src/shell/Helper.h"
#include "tests/harness/FeatureSceneTest.h"

#include <chrono>
#include <functional>

namespace mm {

class FeatureFixture : public FeatureSceneTest {
protected:
    void SetUp() override {
        FeatureSceneTest::SetUp();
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

    // The scene's managers, the ad stand-in, then the popup `build` makes under a canvas.
    void Build(const std::function<GameObject*(Transform*)>& build) {
        Transform* managers = AddShellManagers();
        AddManager<MessageManager>(managers, "Message Manager");
        Ads = AddAds(managers, "Ads");
        Canvas* canvas = MakeCanvas("Canvas", 10);
        build(canvas->GetTransform());
        Frames(1);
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

    FakeAds* Ads = nullptr;
};

}  // namespace mm
