/*
 * Runs the title and the tap prompt shown on the field before play. Init sizes them for a level,
 * ShowStartPanel fades the title in and then allows taps, and the prompt pops up and pulses until
 * FadeOut has hidden the canvas. Each stage starts from the completion of the one before, and the
 * callbacks hold a Ref because the panel may be gone by then. CopyFrom carries the state over to
 * another skin's panel.
 */
#include "src/parking/EnvironmentStartPanel.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "src/parking/CameraController.h"
#include "src/parking/FieldCanvas.h"
#include "src/parking/UITouchHandler.h"
#include "src/parkingdata/Level.h"

namespace mm {
namespace {

// The title's width as a share of the screen's width.
constexpr float kTitleShareOfScreen = 0.62f;

}  // namespace

void EnvironmentStartPanel::Init(const Orvane::Level& level) {
    // Undoes an earlier FadeOut, which leaves the group at 0.
    if (CanvasGroup* group = startCanvasGroup.Get()) group->SetAlpha(1);
    Canvas* canvas = startCanvas.Get();
    if (!canvas) return;
    FitCanvasToField(canvas, level.size);
    // Sized by the screen, like the win panel: the same share of its width on every lot.
    const float m =
        kTitleShareOfScreen * kFieldCanvasUnitsPerCell * CameraController::MenuScreenWidth(level.size);
    if (Image* title = titleImage.Get()) {
        // All sizes derive from m. With m = 500 the title is 500 × 250 at y 125 with font size
        // 100, and the prompt is 500 × 100 at about y -167 with font size 63.
        title->GetRectTransform()->SetSizeDelta({m, m / 2});
        title->GetRectTransform()->SetAnchoredPosition({0, m / 4});
        // Two lines of the title fill the panel; longer names shrink a little.
        // The panel may still be hidden here: look among inactive children too.
        if (Text* name = title->GetGameObject()->GetComponentInChildren<Text>(true))
            name->SetFontSize(static_cast<int>(0.2f * m));
    }
    if (Text* text = tapToPlayText.Get()) {
        text->GetRectTransform()->SetSizeDelta({m, m / 5});
        text->GetRectTransform()->SetAnchoredPosition({0, -m / 3});
        text->SetFontSize(static_cast<int>(0.63f * m / 5));
    }
}

// Looks at the canvas's own switch, the one FadeOut turns off, which is what ends the pulse.
bool EnvironmentStartPanel::IsShown() const {
    Canvas* canvas = startCanvas.Get();
    return canvas && canvas->GetGameObject()->ActiveSelf();
}

void EnvironmentStartPanel::ShowStartPanel() {
    Canvas* canvas = startCanvas.Get();
    if (!canvas) return;
    canvas->GetGameObject()->SetActive(true);
    // Scaled to nothing so that the prompt stays unseen until its pop-up begins after the title's
    // fade.
    if (Text* text = tapToPlayText.Get()) text->GetTransform()->SetLocalScale(glm::vec3(0));
    Image* title = titleImage.Get();
    if (!title) return;
    title->SetAlpha(0);
    Ref<EnvironmentStartPanel> self = this;
    UITweens::Fade(title, 1, 0.5f).OnComplete([self] {
        // Set outside the check on the panel, so taps come back even if the panel was replaced
        // during the fade.
        UITouchHandler::Enabled = true;
        if (EnvironmentStartPanel* panel = self.Get()) panel->StartTapTextAnimation();
    });
}

void EnvironmentStartPanel::StartTapTextAnimation() {
    Text* text = tapToPlayText.Get();
    if (!text) return;
    Transform* transform = text->GetTransform();
    // Clears tweens still running on the prompt, which would otherwise fight over its scale.
    Tweens::Kill(transform);
    Ref<EnvironmentStartPanel> self = this;
    Tweens::Scale(transform, 1.0f, 2.0f).SetEase(Ease::OutBack).OnComplete([self, transform] {
        EnvironmentStartPanel* panel = self.Get();
        if (!panel) return;
        // Brings the prompt to the small end of the pulse in half the usual time, since Breathe
        // begins by growing.
        Tweens::Scale(transform, panel->shrinkageScale, panel->shrinkageDuration / 2)
            .SetEase(Ease::OutSine)
            .OnComplete([self] {
                if (EnvironmentStartPanel* p = self.Get()) p->_Breathing = p->StartRoutine(p->Breathe());
            });
    });
}

Routine EnvironmentStartPanel::Breathe() {
    // Checked once per cycle, so a cycle under way when the canvas is hidden still runs to its
    // end.
    while (IsShown()) {
        Text* text = tapToPlayText.Get();
        if (!text) co_return;
        Tweens::Scale(text->GetTransform(), growthScale, growthDuration).SetEase(growthEasing);
        co_await WaitForSeconds{growthDuration};
        // The text is looked up again because it may have been destroyed during the wait.
        if (!tapToPlayText) co_return;
        Tweens::Scale(tapToPlayText->GetTransform(), shrinkageScale, shrinkageDuration)
            .SetEase(shrinkageEasing);
        co_await WaitForSeconds{shrinkageDuration};
    }
}

void EnvironmentStartPanel::FadeOut(float duration) {
    CanvasGroup* group = startCanvasGroup.Get();
    if (!group) return;
    // The callback needs only the canvas, so it holds that and can finish without the panel.
    Ref<Canvas> canvas = startCanvas;
    UITweens::Fade(group, 0, duration).OnComplete([canvas] {
        // Faded out, it no longer needs drawing.
        if (Canvas* c = canvas.Get()) c->GetGameObject()->SetActive(false);
    });
}

void EnvironmentStartPanel::CopyFrom(const EnvironmentStartPanel& other) {
    Canvas* canvas = startCanvas.Get();
    Canvas* from = other.startCanvas.Get();
    if (!canvas || !from) return;
    // Turns the other canvas's size back into whole cells; rounding keeps float error from losing
    // a cell.
    FitCanvasToField(canvas, glm::ivec2(glm::round(from->Size() / kFieldCanvasUnitsPerCell)));
    if (CanvasGroup* group = startCanvasGroup.Get(); group && other.startCanvasGroup)
        group->SetAlpha(other.startCanvasGroup->Alpha());
    auto copyRect = [](Graphic* to, const Graphic* source) {
        if (!to || !source) return;
        to->GetRectTransform()->SetSizeDelta(source->GetRectTransform()->SizeDelta());
        to->GetRectTransform()->SetAnchoredPosition(source->GetRectTransform()->AnchoredPosition());
    };
    copyRect(titleImage.Get(), other.titleImage.Get());
    copyRect(tapToPlayText.Get(), other.tapToPlayText.Get());
    if (tapToPlayText && other.tapToPlayText) tapToPlayText->SetFontSize(other.tapToPlayText->FontSize());
    // Copies the shown state too, so a panel already dismissed stays hidden. The animation belongs
    // to the other panel's text and has to start afresh on this one.
    const bool isActive = from->GetGameObject()->ActiveSelf();
    canvas->GetGameObject()->SetActive(isActive);
    if (isActive) StartTapTextAnimation();
}

}  // namespace mm
