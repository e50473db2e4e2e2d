// The tutorial drawn for real (GLES on an offscreen window) over the HUD: the welcome message and
// the hand on the touch box, on the designed screen and with a notch. The pictures are kept for
// people to look at.

#include "engine/i18n/Localization.h"
#include "engine/ui/Image.h"
#include "scenes/common/Theme.h"
#include "src/features/hud/UIGameManager.h"
#include "src/settings/ApplicationLanguage.h"
#include "tests/harness/UiLook.h"
#include "tests/unit/tutorial/TutorialFixture.h"

namespace mm {
namespace {

class TutorialScreenshotTest : public TutorialFixture {
protected:
    void SetUp() override {
        TutorialFixture::SetUp();
        RenderSystem::SetScreenSize({720, 1280});
        RenderSystem::Initialise(nullptr);
        Localization::Shared().SetDirectory(MM_SOURCE_DIR "/assets/i18n");
        Localization::Shared().SetLanguage("en");
        ApplicationLanguage::Text_description_welcome_racer =
            Localization::Shared().Get("Text_description_welcome_racer");
    }
    void TearDown() override {
        ApplicationLanguage::Text_description_welcome_racer.clear();
        TutorialFixture::TearDown();
        RenderSystem::Shutdown();
    }
    void Save(const std::string& name) { _Frame = SavePicture(name); }
    bool IsColorAt(glm::vec2 windowPixel, const Color& expected) const {
        return _Frame && IsNearColor(PixelAt(*_Frame, windowPixel), expected);
    }
    std::optional<Bitmap> _Frame;
};

// Through the camera and back: the fingertip lands on the touch box the HUD reports.
TEST_F(TutorialScreenshotTest, TheFingertipSitsOnTheTouchBox) {
    AddMergeScreenCamera();
    PlayerData::SaveTutorial(1, true);
    Boot();
    const UIGameManager* hud = UIGameManager::Instance();
    _Tutorial->SetHandPress(hud->GetPositionTouchBox());
    const glm::vec2 box =
        hud->GetSceneRefs()._ImageProcessTimeGetReward.Get()->GetRectTransform()->ScreenPosition();
    const glm::vec2 tip = Named("Picture")->ScreenPosition();
    EXPECT_NEAR(tip.x, box.x, 1);
    EXPECT_NEAR(tip.y, box.y, 1);
}

TEST_F(TutorialScreenshotTest, TheWelcomeAndTheHandAreDrawn) {
    if (!OpenOffscreenRenderer()) GTEST_SKIP() << "no OpenGL ES context (try SDL_VIDEODRIVER=offscreen)";
    UiPictures pictures;
    AddMergeScreenCamera();
    Boot();
    Seconds(2.5f);
    for (const NamedInsets& screen : kPhoneScreens) {
        SCOPED_TRACE(screen.name);
        Canvas::SetSafeAreaInsets(screen.insets);
        Save(std::string("tutorial_message_") + screen.name);
        const glm::vec2 panel = Named("Message Panel")->ScreenPosition();
        EXPECT_TRUE(IsColorAt(panel + glm::vec2(-280, 0), Theme::kPanel)) << "panel";
    }
    SkipMessages();
    Seconds(1);
    for (const NamedInsets& screen : kPhoneScreens) {
        SCOPED_TRACE(screen.name);
        Canvas::SetSafeAreaInsets(screen.insets);
        Save(std::string("tutorial_hand_") + screen.name);
        const glm::vec2 finger = Named("Finger")->ScreenPosition();
        EXPECT_TRUE(IsColorAt(finger, Color::White())) << "finger";
    }
}

}  // namespace
}  // namespace mm
