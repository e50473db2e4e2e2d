// How the popups sit on screen: every button big enough for a finger and on screen, also under
// a notch; every caption fits its label; and a picture of each popup.

#include "tests/harness/OffscreenRenderer.h"
#include "tests/unit/popups/PopupFixture.h"

#include "engine/core/Application.h"
#include "engine/platform/Window.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRenderer.h"
#include "src/features/message/MessageManagerExtension.h"

#include <cmath>
#include <cstdlib>
#include <functional>

namespace mm {
namespace {

struct Shown {
    const char* holder;
    std::function<void()> open;
    glm::vec2 probe{0.25f, 0.5f};  // a point of the card, as shares of the screen from the top left
};

std::vector<Shown> Everything() {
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

class PopupLookTest : public PopupFixture {
protected:
    void SetUp() override {
        Application::SetAssetsPath(MM_ASSET_DIR);
        PopupFixture::SetUp();
    }
    Transform* Holder(const char* name) const { return canvas->GetTransform()->Find(name); }
};

TEST_F(PopupLookTest, ButtonsAreFingerSizedAndInsideTheSafeAreaAndCaptionsFit) {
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
            for (Button* button : Under<Button>(Holder(shown.holder))) {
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
            if (IDialog* open = app->OpenDialog()) open->DisableHud();
            if (MergeRewardManager::Instance()->IsOpen()) MergeRewardManager::Instance()->DisableHud();
            SuperMergeManager::Instance()->DisableHud();
            Seconds(4);
        }
    }
}

// Set MM_POPUP_SHOTS to a folder to keep the pictures.
TEST_F(PopupLookTest, EachPopupDrawsOverTheDimmedScreen) {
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
        // The card (or the box) stands out from the corner of the screen.
        const glm::ivec2 size = RenderSystem::DrawableSize();
        Color corner = frame->Pixel(4, size.y - 4);
        Color card =
            frame->Pixel(static_cast<int>(shown.probe.x * size.x), static_cast<int>(shown.probe.y * size.y));
        EXPECT_GT(std::abs(card.r - corner.r) + std::abs(card.g - corner.g) + std::abs(card.b - corner.b),
                  0.3f);
        if (IDialog* open = app->OpenDialog()) open->DisableHud();
        if (MergeRewardManager::Instance()->IsOpen()) MergeRewardManager::Instance()->DisableHud();
        SuperMergeManager::Instance()->DisableHud();
        Seconds(4);
    }
    UIRenderer::Uninstall();
    Runtime::Shutdown();
    RenderSystem::Shutdown();
}

}  // namespace
}  // namespace mm
