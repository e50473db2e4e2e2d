/*
 * Checks that UI tweens advance with Runtime::Step, land on their end values, can be completed
 * early through their component and end with the object they work on. The tests start tweens on a
 * new element, step frames of 1/60 s and read the component back. TearDown kills what is still
 * running before the base class takes the world down.
 */
#include "UIFixture.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"

namespace mm {
namespace {

class UITweensTest : public UIFixture {
protected:
    void TearDown() override {
        Tweens::KillAll();
        UIFixture::TearDown();
    }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) Runtime::Step(1.f / 60);
    }
};

TEST_F(UITweensTest, TweensReachTheirEndValues) {
    RectTransform* rect = MakeRect(MakeCanvas(), "Bar", {0, 0}, {100, 10});
    auto* bar = rect->GetGameObject()->AddComponent<Image>();
    auto* group = rect->GetGameObject()->AddComponent<CanvasGroup>();
    bar->SetFillAmount(0);
    UITweens::Fill(bar, 0.375f, 0.2f);
    UITweens::Fade(group, 0, 0.2f);
    UITweens::ChangeColor(bar, Color(1, 0, 0, 0.5f), 0.2f);
    UITweens::MoveAnchored(rect, {30, 40}, 0.2f);
    // Six frames are 0.1 s, half the duration; the ten after them pass the 12 frames that 0.2 s
    // needs.
    Frames(6);
    EXPECT_GT(bar->FillAmount(), 0);
    EXPECT_LT(bar->FillAmount(), 0.375f);
    Frames(10);
    EXPECT_FLOAT_EQ(bar->FillAmount(), 0.375f);
    EXPECT_FLOAT_EQ(group->Alpha(), 0);
    EXPECT_EQ(bar->GetColor(), Color(1, 0, 0, 0.5f));
    EXPECT_EQ(rect->AnchoredPosition(), glm::vec2(30, 40));
}

TEST_F(UITweensTest, CompleteByComponentFinishesARunningFill) {
    auto* bar = MakeRect(MakeCanvas(), "Bar", {0, 0}, {100, 10})->GetGameObject()->AddComponent<Image>();
    bar->SetFillAmount(0);
    UITweens::Fill(bar, 1, 5);
    Frames(2);
    // Returns 1 for the one tween on this bar, barely started on its five seconds.
    EXPECT_EQ(Tweens::Complete(bar), 1);
    EXPECT_FLOAT_EQ(bar->FillAmount(), 1);
}

TEST_F(UITweensTest, TweenDiesWithItsObject) {
    Text* label = MakeRect(MakeCanvas(), "Label", {0, 0}, {100, 10})->GetGameObject()->AddComponent<Text>();
    UITweens::Fade(label, 0, 1);
    GameObject::Destroy(label->GetGameObject());
    Frames(3);  // would write through a dangling pointer if the tween outlived the label
    EXPECT_FALSE(Tweens::IsTweening(label));
}

}  // namespace
}  // namespace mm
