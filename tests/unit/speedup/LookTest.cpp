// How the speed-up and offline popups sit on screen: every button big enough for a finger and on
// screen, also under a notch; every caption fits; and a picture of each.

#include "tests/harness/UiLook.h"
#include "tests/unit/speedup/FeatureFixture.h"

#include "src/data/OfflineData.h"
#include "src/features/offline/OfflineManager.h"
#include "src/features/speedup/SpeedUpManager.h"
#include "src/shell/Helper.h"

namespace mm {
namespace {

std::vector<ShownPopup> Everything() {
    return {
        {"Speed Up Popup",
         [] {
             SpeedUpManager::Instance()->EnableHud();
             SpeedUpManager::Instance()->AddSpeedUP(200);
         }},
        {"Offline Popup",
         [] {
             static const OfflineData table{{{0, 1, 50}, {1, 2, 40}, {2, 24, 30}}};
             OfflineManager::Instance()->SetOfflineData(&table);
             PlayerData::_LastTimeOnline =
                 Helper::UtcNowToString(Helper::GetUtcTime() + (-std::chrono::microseconds(5400000000LL)));
             OfflineManager::Instance()->EnableOfflineProfit(125.5, 2);
         }},
    };
}

class LookTest : public FeatureFixture {
protected:
    void SetUp() override {
        FeatureFixture::SetUp();
        BuildSpeedUpPopup(canvas->GetTransform());
        BuildOfflinePopup(canvas->GetTransform());
        Frames(1);
    }
    void CloseAll() {
        if (IDialog* open = app->OpenDialog()) open->DisableHud();
        Seconds(1);
    }
};

TEST_F(LookTest, ButtonsAreFingerSizedAndInsideTheSafeAreaAndCaptionsFit) {
    ExpectEachPopupFits(Everything(), canvas->GetTransform(), 2, [this] { CloseAll(); });
}

TEST_F(LookTest, EachPopupDrawsOverTheDimmedScreen) {
    if (!mm::OpenOffscreenRenderer()) GTEST_SKIP() << "no OpenGL ES context";
    UiPictures pictures;
    ExpectEachPopupStandsOut(Everything(), [this] { CloseAll(); });
}

}  // namespace
}  // namespace mm
