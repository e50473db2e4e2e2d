// How the popups sit on screen: every button big enough for a finger and on screen, also under
// a notch; every caption fits its label; and a picture of each popup.

#include "tests/harness/UiLook.h"
#include "tests/unit/popups/PopupFixture.h"

#include "src/features/message/MessageManagerExtension.h"

namespace mm {
namespace {

std::vector<ShownPopup> Everything() {
    return {
        {"Unlock Popup",
         [] {
             UnlockManager::Instance()->UnlockItemLevel(9);
             UnlockManager::Instance()->EnableHud();
         }},
        {"Merge Reward Popup", [] { MergeRewardManager::Instance()->MergeReward(12500, 1); }},
        {"Super Merge Popup", [] { SuperMergeManager::Instance()->MergeItemLevel(6); }},
        {"Bonus Popup",
         [] {
             BonusManager::Instance()->SetBonusId(BonusEnums::BonusId::FreeDiamonds);
             BonusManager::Instance()->EnableBonusManager();
         }},
        {"Message Popup",
         [] {
             MessageManagerExtension::ShowMessage(
                 nullptr, "The parking space is full, please discard the lowest level car");
         },
         {0.25f, 0.22f}},
    };
}

class PopupLookTest : public PopupFixture {
protected:
    // The merge reward and super merge popups are not dialogs: each is closed by itself.
    void CloseAll() {
        if (IDialog* open = app->OpenDialog()) open->DisableHud();
        if (MergeRewardManager::Instance()->IsOpen()) MergeRewardManager::Instance()->DisableHud();
        SuperMergeManager::Instance()->DisableHud();
        Seconds(4);
    }
};

TEST_F(PopupLookTest, ButtonsAreFingerSizedAndInsideTheSafeAreaAndCaptionsFit) {
    ExpectEachPopupFits(Everything(), canvas->GetTransform(), 0, [this] { CloseAll(); });
}

TEST_F(PopupLookTest, EachPopupDrawsOverTheDimmedScreen) {
    if (!mm::OpenOffscreenRenderer()) GTEST_SKIP() << "no OpenGL ES context";
    UiPictures pictures;
    ExpectEachPopupStandsOut(Everything(), [this] { CloseAll(); });
}

}  // namespace
}  // namespace mm
