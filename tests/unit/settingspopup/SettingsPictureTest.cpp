// How the settings and language popups look (rendered offscreen), on the designed screen and on
// a notched one.

#include "SettingsFixture.h"
#include "src/shell/Contains.h"
#include "tests/harness/UiLook.h"

namespace mm {
namespace {

class SettingsPictureTest : public SettingsFixture {};

TEST_F(SettingsPictureTest, SettingsAndLanguagePopups) {
    if (!mm::OpenOffscreenRenderer()) GTEST_SKIP() << "no OpenGL ES";
    UiPictures pictures;
    Contains::SetIsMusicOn(false);
    Build("fr");
    Settings->EnableHud();
    Seconds(0.4f);
    const std::optional<Bitmap> shot = SavePicture("settings_open");
    Language->EnableHud();
    Seconds(0.4f);
    SavePicture("language_open");
    // A notch: the popups keep clear of the top 90 pixels.
    Canvas::SetSafeAreaInsets({.top = 90});
    Settings->EnableHud();
    Seconds(0.4f);
    SavePicture("settings_notch");
    ASSERT_TRUE(shot);
    // The sound switch's track is green (on), the music switch's grey (off); their rows 110
    // above and 40 below the middle, the tracks 150 right of it.
    const Color sound = shot->Pixel(360 + 150 - 60, 640 - 110);
    const Color music = shot->Pixel(360 + 150 - 60, 640 + 40);
    EXPECT_GT(sound.g, sound.r + 0.2f);
    EXPECT_NEAR(music.r, music.g, 0.08f);
}

}  // namespace
}  // namespace mm
