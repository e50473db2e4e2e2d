// How the speed-up and offline popups sit on screen: every button big enough for a finger and on
// screen, also under a notch; every caption fits; and a picture of each.

#include "tests/harness/OffscreenRenderer.h"
#include "tests/unit/speedup/FeatureFixture.h"

#include "engine/core/Application.h"
#include "engine/platform/Window.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRenderer.h"
#include "src/data/OfflineData.h"
#include "src/features/offline/OfflineManager.h"
#include "src/features/speedup/SpeedUpManager.h"
#include "src/shell/Helper.h"

#include <cmath>
#include <cstdlib>
#include <functional>

namespace mm {
namespace {

struct Shown {
    const char* holder;
    std::function<void()> open;
};

std::vector<Shown> Everything() {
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

template <class T>
std::vector<T*> Under(Transform* root) {
    std::vector<T*> found;
    std::function<void(Transform*)> walk = [&](Transform* t) {
        if (!t->GetGameObject()->ActiveInHierarchy()) return;
        if (T* c = t->GetGameObject()->GetComponent<T>()) found.push_back(c);
        for (Transform* child : t->Children()) walk(child);
    };
    walk(root);
    return found;
}

class LookTest : public FeatureFixture {
protected:
    void SetUp() override {
        Application::SetAssetsPath(MM_ASSET_DIR);
        FeatureFixture::SetUp();
        BuildSpeedUpPopup(canvas->GetTransform());
        BuildOfflinePopup(canvas->GetTransform());
        Frames(1);
    }
    Transform* Holder(const char* name) const { return canvas->GetTransform()->Find(name); }
    void CloseAll() {
        if (IDialog* open = app->OpenDialog()) open->DisableHud();
        Seconds(1);
    }
};

TEST_F(LookTest, ButtonsAreFingerSizedAndInsideTheSafeAreaAndCaptionsFit) {
    struct Screen {
        const char* name;
        EdgeInsets insets;
    } screens[] = {{"designed", {}}, {"notched", {0, 96, 0, 40}}};
    for (const Screen& screen : screens) {
        Canvas::SetSafeAreaInsets(screen.insets);
        for (const Shown& shown : Everything()) {
            SCOPED_TRACE(testing::Message() << screen.name << " " << shown.holder);
            shown.open();
            Seconds(1);
            const float top = 1280 - screen.insets.top, bottom = screen.insets.bottom;
            std::vector<Button*> buttons = Under<Button>(Holder(shown.holder));
            EXPECT_GE(buttons.size(), 2u);
            for (Button* button : buttons) {
                Rect r = button->GetComponent<RectTransform>()->CanvasRect();
                SCOPED_TRACE(button->GetGameObject()->Name());
                EXPECT_GE(r.height, 96);
                EXPECT_GE(r.x, 0);
                EXPECT_LE(r.x + r.width, 720);
                EXPECT_GE(r.y, bottom);
                EXPECT_LE(r.y + r.height, top);
            }
            for (Text* text : Under<Text>(Holder(shown.holder))) {
                SCOPED_TRACE(text->GetText());
                EXPECT_FALSE(text->IsOverflowing());
            }
            CloseAll();
        }
    }
}

// Set MM_POPUP_SHOTS to a folder to keep the pictures.
TEST_F(LookTest, EachPopupDrawsOverTheDimmedScreen) {
    if (!mm::OpenOffscreenRenderer()) GTEST_SKIP() << "no OpenGL ES context";
    UIRenderer::Install();
    const char* folder = std::getenv("MM_POPUP_SHOTS");
    for (const Shown& shown : Everything()) {
        SCOPED_TRACE(shown.holder);
        shown.open();
        Seconds(1);
        std::optional<Bitmap> frame = RenderSystem::CaptureScreen();
        ASSERT_TRUE(frame);
        if (folder) frame->SavePng(std::string(folder) + "/" + shown.holder + ".png");
        const glm::ivec2 size = RenderSystem::DrawableSize();
        Color corner = frame->Pixel(4, size.y - 4);
        Color card = frame->Pixel(size.x / 4, size.y / 2);
        EXPECT_GT(std::abs(card.r - corner.r) + std::abs(card.g - corner.g) + std::abs(card.b - corner.b),
                  0.3f);
        CloseAll();
    }
    UIRenderer::Uninstall();
    Runtime::Shutdown();
    RenderSystem::Shutdown();
}

}  // namespace
}  // namespace mm
