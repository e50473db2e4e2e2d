// The HUD drawn for real (GLES on an offscreen window) over an empty merge screen, on the designed
// screen and with a notch. The pictures are saved for people to look at: into
// $MM_HUD_SCREENSHOT_DIR, else into the test's temporary folder.

#include "engine/core/Application.h"
#include "engine/i18n/Localization.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UIRenderer.h"
#include "scenes/common/Theme.h"
#include "src/board/EarningManager.h"
#include "tests/unit/hud/HudFixture.h"

#include <cstdlib>

using namespace mm;

namespace {

constexpr glm::ivec2 kScreen{720, 1280};

class HudScreenshotTest : public HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        Application::SetAssetsPath(MM_ASSET_DIR);
        RenderSystem::SetScreenSize(kScreen);
        RenderSystem::Initialise(nullptr);
        Localization::Shared().SetDirectory(MM_SOURCE_DIR "/assets/i18n");
        Localization::Shared().SetLanguage("en");
    }
    void TearDown() override {
        UIRenderer::Uninstall();
        HudFixture::TearDown();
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
    static bool Near(const Color& a, const Color& b) {
        constexpr float kTolerance = 0.08f;
        return std::abs(a.r - b.r) < kTolerance && std::abs(a.g - b.g) < kTolerance &&
               std::abs(a.b - b.b) < kTolerance;
    }
    static std::string Show(const Color& c) { return fmt::format("({:.2f}, {:.2f}, {:.2f})", c.r, c.g, c.b); }
    static Color At(const Bitmap& frame, glm::vec2 windowPixel) {
        return frame.Pixel(static_cast<int>(windowPixel.x), static_cast<int>(windowPixel.y));
    }
};

TEST_F(HudScreenshotTest, TheMergeScreenShowsTheCountersWhereTheyAimAndTheChargingTapBox) {
    if (!UseGles()) GTEST_SKIP() << "no OpenGL ES context (try SDL_VIDEODRIVER=offscreen)";
    Canvas::SetScreenSize(kScreen);
    UIRenderer::Install();
    Camera* camera = GameObject::Create("Main Camera")->AddComponent<Camera>();
    camera->orthographic = true;
    camera->backgroundColor = Color::Hex(0x5E9E5A);
    camera->GetTransform()->SetPosition({0, 0, -10});

    PlayerData::Coins = 12.5;
    PlayerData::CoinUnit = 1;
    PlayerData::Diamonds = 35;
    PlayerData::Coca = 420;
    PlayerData::Level = 4;
    PlayerData::Exp = 150;
    PlayerPrefs::SetInt(UIGameManager::ParkingLevelKey, 6);
    Build();
    Contains::ExpNeedReach = 400;  // after the application manager set it for the level
    Frames(1);
    EarningManager::Instance()->RegisterData(GameData::Current().ItemNodes.GetDataItemWithLevel(8));
    _Hud->UpdateTextProfitPerSec();
    Seconds(4);  // half charged

    struct Screen {
        const char* name;
        EdgeInsets insets;
    };
    const char* folder = std::getenv("MM_HUD_SCREENSHOT_DIR");
    for (const Screen& screen : {Screen{"designed", {}}, Screen{"notched", {0, 96, 0, 40}}}) {
        SCOPED_TRACE(screen.name);
        Canvas::SetSafeAreaInsets(screen.insets);
        std::optional<Bitmap> frame = RenderSystem::CaptureScreen();
        ASSERT_TRUE(frame);
        const std::string path =
            (folder ? std::string(folder) + "/" : ::testing::TempDir()) + "hud_" + screen.name + ".png";
        EXPECT_TRUE(frame->SavePng(path)) << path;

        // Flying diamonds and coca land on their icons; the coin icon bounces beside the coin amount.
        const glm::vec2 diamond = Refs()._TransformHubDiamonds.Get()->ScreenPosition();
        EXPECT_TRUE(Near(At(*frame, diamond), Theme::kDiamond)) << Show(At(*frame, diamond));
        const glm::vec2 coin = Refs()._AnimationCoin.Get()->ScreenPosition();
        EXPECT_TRUE(Near(At(*frame, coin), Theme::kCoin)) << Show(At(*frame, coin));
        const glm::vec2 coca = Refs()._TransformHubCoca.Get()->ScreenPosition();
        EXPECT_TRUE(Near(At(*frame, coca + glm::vec2(10, 26)), Theme::kCoca)) << Show(At(*frame, coca));

        // Half charged: the ring is lit clockwise from the top down the right side only.
        const glm::vec2 box = Refs()._ImageProcessTimeGetReward.Get()->GetRectTransform()->ScreenPosition();
        const float radius = 72;  // the middle of the ring
        EXPECT_TRUE(Near(At(*frame, box + glm::vec2(radius, 0)), Theme::kSun)) << "right";
        EXPECT_FALSE(Near(At(*frame, box + glm::vec2(-radius, 0)), Theme::kSun)) << "left";
    }
}

}  // namespace
