// How the settings and language popups look (rendered offscreen), on the designed screen and on
// a notched one.

#include "SettingsFixture.h"
#include "engine/core/Application.h"
#include "engine/platform/Window.h"
#include "engine/render/Bitmap.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UIRenderer.h"
#include "src/shell/Contains.h"
#include "tests/harness/OffscreenRenderer.h"

#include <cstdio>

namespace mm {
namespace {

class SettingsPictureTest : public SettingsFixture {};

TEST_F(SettingsPictureTest, SettingsAndLanguagePopups) {
    if (!mm::OpenOffscreenRenderer()) GTEST_SKIP() << "no OpenGL ES";
    Application::SetAssetsPath(MM_ASSET_DIR);
    UIRenderer::Install();
    Contains::SetIsMusicOn(false);
    Build("fr");
    Settings->EnableHud();
    Step(0.4f);
    const std::string settings = testing::TempDir() + "/settings_open.png";
    const bool isSaved = RenderSystem::SaveScreenshot(settings);
    Language->EnableHud();
    Step(0.4f);
    RenderSystem::SaveScreenshot(testing::TempDir() + "/language_open.png");
    // A notch: the popups keep clear of the top 90 pixels.
    Canvas::SetSafeAreaInsets({.top = 90});
    Settings->EnableHud();
    Step(0.4f);
    RenderSystem::SaveScreenshot(testing::TempDir() + "/settings_notch.png");
    std::optional<Bitmap> shot = Bitmap::LoadPng(settings);
    UIRenderer::Uninstall();
    RenderSystem::Shutdown();
    ASSERT_TRUE(isSaved);
    ASSERT_TRUE(shot);
    std::printf("settings pictures: %s and beside it\n", settings.c_str());
    // The sound switch's track is green (on), the music switch's grey (off); their rows 110
    // above and 40 below the middle, the tracks 150 right of it.
    const Color sound = shot->Pixel(360 + 150 - 60, 640 - 110);
    const Color music = shot->Pixel(360 + 150 - 60, 640 + 40);
    EXPECT_GT(sound.g, sound.r + 0.2f);
    EXPECT_NEAR(music.r, music.g, 0.08f);
}

}  // namespace
}  // namespace mm
