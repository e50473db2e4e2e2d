// How the settings and language popups look (rendered offscreen), on the designed screen and on
// a notched one.

#include "SettingsFixture.h"
#include "engine/core/World.h"
#include "src/shell/Contains.h"
#include "tests/harness/UiLook.h"

namespace mm {
namespace {

class SettingsPictureTest : public SettingsFixture {
protected:
    // The flags on the shown language buttons.
    std::vector<Transform*> FlagsShown() const {
        std::vector<Transform*> flags;
        for (Button* button : World::FindObjectsOfType<Button>())
            if (button->GetGameObject()->Name() == "Language Button" &&
                button->GetGameObject()->ActiveInHierarchy())
                if (Transform* flag = button->GetTransform()->Find("Flag")) flags.push_back(flag);
        return flags;
    }
};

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
    const std::optional<Bitmap> languages = SavePicture("language_open");
    ASSERT_TRUE(languages);
    // Each flag wears a frame that stands out from its white button, so the white stripe of the
    // Russian flag and the white field of the Japanese one keep their edges.
    int framed = 0;
    for (Transform* flag : FlagsShown()) {
        const RectTransform* rect = flag->GetGameObject()->GetComponent<RectTransform>();
        const glm::vec2 centre = rect->ScreenPosition();
        const glm::vec2 half = rect->Size() / 2.f;
        for (glm::vec2 edge : {centre - glm::vec2(0, half.y + 1), centre - glm::vec2(half.x + 1, 0)}) {
            const Color pixel = PixelAt(*languages, edge);
            EXPECT_FALSE(IsNearColor(pixel, Color::White())) << ToText(pixel);
        }
        ++framed;
    }
    EXPECT_EQ(framed, 6);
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
