// The popup as a dialog: opening, closing, the break tip, fitting the screen, and how it looks.

#include "MissionFixture.h"
#include "engine/core/Random.h"
#include "src/ads/AdPolicy.h"
#include "src/settings/StringExtensions.h"
#include "tests/harness/UiLook.h"

namespace mm {
namespace {

// The helpers search the built popup by object name, so they need View and work only after Build.
class MissionPopupTest : public MissionFixture {
protected:
    Button* CloseButton() const { return FindNamed(View->GetGameObject(), "Close", false); }
    GameObject* Panel() const {
        return View->GetGameObject()->GetTransform()->Find("Root")->Find("Panel")->GetGameObject();
    }
};

TEST_F(MissionPopupTest, OpensAsTheDialogAndClosesWithTheButton) {
    Build();
    ApplicationManager* application = ApplicationManager::Instance();
    EXPECT_FALSE(View->IsOpen());
    View->EnableHud();
    EXPECT_EQ(application->OpenDialog(), View);
    // The dialog slot is taken at once, but the panel grows from 0 and reaches full size within
    // 0.4 seconds.
    EXPECT_EQ(Panel()->GetTransform()->LocalScale().x, 0);
    Seconds(0.4f);
    EXPECT_FLOAT_EQ(Panel()->GetTransform()->LocalScale().x, 1);
    EXPECT_EQ(Child(RowOf(Id::Merge), "Description"), "Merge cars 10 times");
    // The two tapping missions count different taps, and say which.
    EXPECT_EQ(Child(RowOf(Id::TapOnItem), "Description"), "Tap 10 times");
    EXPECT_EQ(Child(RowOf(Id::TapOnBox), "Description"), "Use the gift box 10 times");

    Tap(CloseButton());
    EXPECT_FALSE(View->IsOpen());
    EXPECT_EQ(application->OpenDialog(), nullptr);
    EXPECT_FALSE(application->IsDialogEnable);
}

TEST_F(MissionPopupTest, ClosingFromLevelThirteenSometimesSuggestsABreak) {
    struct Case {
        int level;
        bool isTipPossible;
    };
    // Levels 12 and 13 are the two sides of the limit: below it no closing may give a tip.
    for (const Case& k : {Case{12, false}, Case{13, true}}) {
        SCOPED_TRACE(k.level);
        Reset();
        Build(k.level);
        // A fixed seed makes the draws repeatable. It is set after Build, so draws made while
        // building do not shift the sequence.
        Random::Seed(7);
        int tips = 0;
        // Each change of the text is counted, since the final text alone would not tell how many
        // closings gave a tip. The handler keeps a reference to tips, which lives only as long as
        // this case.
        MessageManager::Instance()->TextChanged().Add([&](const std::string& text) {
            if (text == StringExtensions::Localize(AdPolicy::TextRestTip)) ++tips;
        });
        const int closings = 200;
        // No frame runs between opening and closing, so the close has to work while the panel is
        // still at the start of its animation.
        for (int i = 0; i < closings; ++i) {
            View->EnableHud();
            View->Close();
        }
        if (!k.isTipPossible) {
            EXPECT_EQ(tips, 0);
        } else {
            // With 200 closings the limits are 200 x 12 / 100 = 24 and 200 x 36 / 100 = 72, a wide
            // band around the expected 48.
            EXPECT_GT(tips, closings * 12 / 100);  // 24 in 100 expected
            EXPECT_LT(tips, closings * 36 / 100);
        }
    }
}

TEST_F(MissionPopupTest, PanelFitsTheDesignedAndNotchedScreens) {
    struct Case {
        const char* name;
        glm::vec2 screen;
        EdgeInsets insets;
    };
    const Case cases[] = {
        {"designed screen", {720, 1280}, {}},
        {"notch", {720, 1280}, {0, 100, 0, 0}},
        {"tall phone with notch and home bar", {1080, 2400}, {0, 130, 0, 60}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Reset();
        // Size and insets are set before Build, so the popup is laid out for them from the start.
        Canvas::SetScreenSize(k.screen);
        Canvas::SetSafeAreaInsets(k.insets);
        Build();
        View->EnableHud();
        Seconds(0.4f);
        // Measured after the opening animation, because a panel that is still growing is smaller
        // and could seem to fit.
        const Rect rect = ExpectInsideSafeArea(Panel()->GetComponent<RectTransform>());
        for (const Ref<MissionItems>& row : View->DailyMissionItems()) {
            const Rect r = row->GetComponent<RectTransform>()->CanvasRect();
            EXPECT_GE(r.y, rect.y);  // every row inside the card
            EXPECT_GE(ClaimButton(row.Get())->GetComponent<RectTransform>()->Size().y, 96);
        }
    }
}

TEST_F(MissionPopupTest, OpenMissionPicture) {
    // A machine that cannot draw skips the test instead of failing it.
    if (!mm::OpenOffscreenRenderer()) GTEST_SKIP() << "no OpenGL ES";
    UiPictures pictures;
    // A mix of states for the picture: Merge complete at 10 of 10, GetBonus at 2 of 3 in its
    // second stage and BuyItem at 4 of 5.
    Store(Id::Merge, 0, 10);
    Store(Id::GetBonus, 1, 2);
    Store(Id::BuyItem, 0, 4);
    Store(Id::TapOnItem, 1, 7);
    Build();
    View->EnableHud();
    Seconds(0.4f);
    const std::optional<Bitmap> shot = SavePicture("missions_open");

    // A stage equal to the number of stages lies one past the last, which marks the mission as
    // finished.
    for (const MissionData& table : GameData::Current().DailyQuest)
        Store(table.GetId(), static_cast<int>(table._MissionProperties.size()), 0);
    SetClock(18, 0, 0);
    // The record was changed after the popup was built, so the manager takes it in first and the
    // view then renews its rows and notice from the manager.
    Missions->RefreshSave();
    Missions->RefreshInstance();
    View->InitDailyMission();
    View->RefreshOutOfDailyQuest();
    View->EnableHud();
    Seconds(0.4f);
    SavePicture("missions_all_done");
    ASSERT_TRUE(shot);
    // The ribbon's green near the top of the card.
    const Color ribbon = shot->Pixel(360, 1280 - (640 + 490 - 58));
    // The sampled row is 1280 - (640 + 490 - 58) = 208, in the middle column of the 720 wide
    // picture.
    EXPECT_GT(ribbon.g, ribbon.r);
}

}  // namespace
}  // namespace mm
