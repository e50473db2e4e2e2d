#pragma once
// Looking at the UI as a player would: what is shown and where (buttons a finger can hit, inside
// the safe area; captions that fit), and real pictures drawn into the offscreen window, kept as
// PNG files in $MM_PICTURE_DIR, else in the test's temporary folder.

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/render/Color.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRenderer.h"
#include "tests/harness/OffscreenRenderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace mm {

// The designed screen and a phone with a notch and a home bar.
struct NamedInsets {
    const char* name;
    EdgeInsets insets;
};
inline constexpr NamedInsets kPhoneScreens[] = {{"designed", {}}, {"notched", {0, 96, 0, 40}}};

// Expects `rect` inside the safe area of its canvas; gives where it stands on the canvas.
inline Rect ExpectInsideSafeArea(const RectTransform* rect) {
    const Rect safe = rect->GetCanvas()->SafeRect();
    const Rect placed = rect->CanvasRect();
    EXPECT_GE(placed.x, safe.x);
    EXPECT_GE(placed.y, safe.y);
    EXPECT_LE(placed.x + placed.width, safe.x + safe.width);
    EXPECT_LE(placed.y + placed.height, safe.y + safe.height);
    return placed;
}

// Every `T` on a shown object at or below `root`.
template <class T>
std::vector<T*> ShownUnder(Transform* root) {
    std::vector<T*> found;
    std::function<void(Transform*)> walk = [&](Transform* t) {
        if (!t->GetGameObject()->ActiveInHierarchy()) return;
        if (T* c = t->GetGameObject()->GetComponent<T>()) found.push_back(c);
        for (Transform* child : t->Children()) walk(child);
    };
    walk(root);
    return found;
}

// Expects every shown button below `root` at least a fingertip tall and on the 720 x 1280
// screen clear of `insets`, and every shown caption to fit its label; gives the buttons seen.
inline size_t ExpectFingerSizedAndFitting(Transform* root, const EdgeInsets& insets) {
    const float top = 1280 - insets.top, bottom = insets.bottom;
    const std::vector<Button*> buttons = ShownUnder<Button>(root);
    for (Button* button : buttons) {
        const Rect r = button->GetComponent<RectTransform>()->CanvasRect();
        SCOPED_TRACE(button->GetGameObject()->Name());
        EXPECT_GE(r.height, 96);
        EXPECT_GE(r.x, 0);
        EXPECT_LE(r.x + r.width, 720);
        EXPECT_GE(r.y, bottom);
        EXPECT_LE(r.y + r.height, top);
    }
    for (Text* text : ShownUnder<Text>(root)) {
        SCOPED_TRACE(text->GetText());
        EXPECT_FALSE(text->IsOverflowing());
    }
    return buttons.size();
}

// A popup a look test opens: the object it hangs on, how to open it, and a point of its card (as
// shares of the screen from the top left) that stands out from the dimmed screen around it.
struct ShownPopup {
    const char* holder;
    std::function<void()> open;
    glm::vec2 probe{0.25f, 0.5f};
};

// Lets an opened popup finish popping in.
inline void SettlePopup() {
    for (int frame = 0; frame < 60; ++frame) Runtime::Step(1.0f / 60);
}

// Each popup, opened on each phone screen, passes `ExpectFingerSizedAndFitting` with at least
// `minButtons` buttons; `close` shuts it and waits until it has gone.
inline void ExpectEachPopupFits(const std::vector<ShownPopup>& popups, Transform* canvas, size_t minButtons,
                                const std::function<void()>& close) {
    for (const NamedInsets& screen : kPhoneScreens) {
        Canvas::SetSafeAreaInsets(screen.insets);
        for (const ShownPopup& shown : popups) {
            SCOPED_TRACE(testing::Message() << screen.name << " " << shown.holder);
            shown.open();
            SettlePopup();
            EXPECT_GE(ExpectFingerSizedAndFitting(canvas->Find(shown.holder), screen.insets), minButtons);
            close();
        }
    }
}

// Draws the UI with the game's assets while it lives. Make it after the offscreen renderer
// opened; it takes the scene down before the renderer.
class UiPictures {
public:
    UiPictures() {
        Application::SetAssetsPath(MM_ASSET_DIR);
        UIRenderer::Install();
        RenderSystem::SetDrawsEveryFrame(false);  // SavePicture draws what it keeps
    }
    ~UiPictures() {
        RenderSystem::SetDrawsEveryFrame(true);
        UIRenderer::Uninstall();
        Runtime::Shutdown();
        RenderSystem::Shutdown();
    }
    UiPictures(const UiPictures&) = delete;
    UiPictures& operator=(const UiPictures&) = delete;
};

// The main camera of the merge screen, looking at the board over its grass.
inline Camera* AddMergeScreenCamera() {
    Camera* camera = GameObject::Create("Main Camera")->AddComponent<Camera>();
    camera->orthographic = true;
    camera->backgroundColor = Color::Hex(0x5E9E5A);
    camera->GetTransform()->SetPosition({0, 0, -10});
    return camera;
}

// Draws the screen and keeps it as `name`.png for people to look at; empty without a GPU.
inline std::optional<Bitmap> SavePicture(const std::string& name) {
    std::optional<Bitmap> frame = RenderSystem::CaptureScreen();
    EXPECT_TRUE(frame) << "no picture of " << name;
    if (!frame) return frame;
    const char* folder = std::getenv("MM_PICTURE_DIR");
    const std::string path = (folder ? std::string(folder) + "/" : ::testing::TempDir()) + name + ".png";
    EXPECT_TRUE(frame->SavePng(path)) << path;
    std::printf("picture: %s\n", path.c_str());
    return frame;
}

// The pixel of a picture at a window position (from the top left).
inline Color PixelAt(const Bitmap& picture, glm::vec2 windowPixel) {
    return picture.Pixel(static_cast<int>(windowPixel.x), static_cast<int>(windowPixel.y));
}
// How far apart two colours are: the sum of the red, green and blue differences.
inline float ColorDistance(const Color& a, const Color& b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}
// The same colour as drawn, give or take blending and rounding.
inline bool IsNearColor(const Color& a, const Color& b) {
    constexpr float kTolerance = 0.08f;
    return std::abs(a.r - b.r) < kTolerance && std::abs(a.g - b.g) < kTolerance &&
           std::abs(a.b - b.b) < kTolerance;
}
inline std::string ToText(const Color& c) {
    char text[48];
    std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", c.r, c.g, c.b);
    return text;
}

// Each popup, drawn for real, stands out from the corner of the dimmed screen at its probe; the
// pictures are kept under the popups' names. Needs the offscreen renderer and `UiPictures`.
inline void ExpectEachPopupStandsOut(const std::vector<ShownPopup>& popups,
                                     const std::function<void()>& close) {
    for (const ShownPopup& shown : popups) {
        SCOPED_TRACE(shown.holder);
        shown.open();
        SettlePopup();
        std::optional<Bitmap> frame = SavePicture(shown.holder);
        if (!frame) return;
        const glm::ivec2 size = RenderSystem::DrawableSize();
        const Color corner = frame->Pixel(4, size.y - 4);
        const Color card =
            frame->Pixel(static_cast<int>(shown.probe.x * size.x), static_cast<int>(shown.probe.y * size.y));
        EXPECT_GT(ColorDistance(card, corner), 0.3f);
        close();
    }
}

}  // namespace mm
