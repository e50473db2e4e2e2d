// The tutorial drawn for real (GLES on an offscreen window) over the HUD: the welcome message and
// the hand on the touch box, on the designed screen and with a notch. The pictures are saved into
// $MM_TUTORIAL_SCREENSHOT_DIR, else into the test's temporary folder.

#include "engine/core/Application.h"
#include "engine/i18n/Localization.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIRenderer.h"
#include "scenes/common/Theme.h"
#include "src/features/hud/UIGameManager.h"
#include "src/settings/ApplicationLanguage.h"
#include "tests/unit/tutorial/TutorialFixture.h"

#include <cstdlib>

namespace mm {
namespace {

constexpr glm::ivec2 kScreen{720, 1280};

class TutorialScreenshotTest : public TutorialFixture {
protected:
    void SetUp() override {
        TutorialFixture::SetUp();
        Application::SetAssetsPath(MM_ASSET_DIR);
        RenderSystem::SetScreenSize(kScreen);
        RenderSystem::Initialise(nullptr);
        Localization::Shared().SetDirectory(MM_SOURCE_DIR "/assets/i18n");
        Localization::Shared().SetLanguage("en");
        ApplicationLanguage::Text_description_welcome_racer =
            Localization::Shared().Get("Text_description_welcome_racer");
    }
    void TearDown() override {
        ApplicationLanguage::Text_description_welcome_racer.clear();
        UIRenderer::Uninstall();
        TutorialFixture::TearDown();
        RenderSystem::Shutdown();
    }
    // The window stays open to the end of the run: closing it unloads the GL driver.
    static bool UseGles() {
        static Window* window = [] {
            WindowOptions options;
            options.size = kScreen;
            options.mode = VideoMode::Offscreen;
            options.isVsync = false;
            return Window::Create(options).release();
        }();
        return window && RenderSystem::Initialise(window) && !RenderSystem::IsNull();
    }
    static void MakeCamera() {
        Camera* camera = GameObject::Create("Main Camera")->AddComponent<Camera>();
        camera->orthographic = true;
        camera->backgroundColor = Color::Hex(0x5E9E5A);
        camera->GetTransform()->SetPosition({0, 0, -10});
    }
    void Save(const std::string& name) {
        std::optional<Bitmap> frame = RenderSystem::CaptureScreen();
        ASSERT_TRUE(frame);
        const char* folder = std::getenv("MM_TUTORIAL_SCREENSHOT_DIR");
        const std::string path = (folder ? std::string(folder) + "/" : ::testing::TempDir()) + name + ".png";
        EXPECT_TRUE(frame->SavePng(path)) << path;
        _Frame = std::move(frame);
    }
    bool IsColorAt(glm::vec2 windowPixel, const Color& expected) const {
        const Color c = _Frame->Pixel(static_cast<int>(windowPixel.x), static_cast<int>(windowPixel.y));
        return std::abs(c.r - expected.r) < 0.08f && std::abs(c.g - expected.g) < 0.08f &&
               std::abs(c.b - expected.b) < 0.08f;
    }
    std::optional<Bitmap> _Frame;
};

// Through the camera and back: the fingertip lands on the touch box the HUD reports.
TEST_F(TutorialScreenshotTest, TheFingertipSitsOnTheTouchBox) {
    MakeCamera();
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
    if (!UseGles()) GTEST_SKIP() << "no OpenGL ES context (try SDL_VIDEODRIVER=offscreen)";
    Canvas::SetScreenSize(kScreen);
    UIRenderer::Install();
    MakeCamera();
    struct Screen {
        const char* name;
        EdgeInsets insets;
    };
    const Screen screens[] = {{"designed", {}}, {"notched", {0, 96, 0, 40}}};
    Boot();
    Seconds(2.5f);
    for (const Screen& screen : screens) {
        SCOPED_TRACE(screen.name);
        Canvas::SetSafeAreaInsets(screen.insets);
        Save(std::string("tutorial_message_") + screen.name);
        const glm::vec2 panel = Named("Message Panel")->ScreenPosition();
        EXPECT_TRUE(IsColorAt(panel + glm::vec2(-280, 0), Theme::kPanel)) << "panel";
    }
    SkipMessages();
    Seconds(1);
    for (const Screen& screen : screens) {
        SCOPED_TRACE(screen.name);
        Canvas::SetSafeAreaInsets(screen.insets);
        Save(std::string("tutorial_hand_") + screen.name);
        const glm::vec2 finger = Named("Finger")->ScreenPosition();
        EXPECT_TRUE(IsColorAt(finger, Color::White())) << "finger";
    }
}

}  // namespace
}  // namespace mm
