/*
 * Drives the win screen in stages: Show sizes the canvas to the field and plays the entrance with
 * the buttons hidden, SetCollected and BounceCoin follow the arriving coins, ShowButtons brings in
 * the button and later the hint, and HideWinCanvas fades it all out. Layout takes the field size
 * as its one input, so CopyFrom can rebuild the same picture from another panel's canvas size. The
 * button is only an image; what can be hit is a separate box collider, placed from the finished
 * layout and switched on and off separately.
 */
#include "src/parking/EnvironmentWinPanel.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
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

#include <string>

namespace mm {
namespace {

constexpr float kFadeSeconds = 0.5f;
// Counted from ShowButtons, so the hint begins to appear 1.5 - 0.5 = 1 second after the button has
// fully faded in.
constexpr float kNoThanksDelay = 1.5f;
// A collider needs some depth to be hit by a ray; a sliver of a canvas unit is enough.
constexpr float kButtonColliderDepth = 1;
// The panel's layout unit as a share of the screen's width ("perfect" spans ten of them).
constexpr float kUnitPerScreenWidth = 0.064f;

void Place(Graphic* graphic, glm::vec2 size, glm::vec2 position) {
    if (!graphic) return;
    graphic->GetRectTransform()->SetSizeDelta(size);
    graphic->GetRectTransform()->SetAnchoredPosition(position);
}

void SetActive(const Component* component, bool active) {
    if (component) component->GetGameObject()->SetActive(active);
}

}  // namespace

void EnvironmentWinPanel::Layout(glm::ivec2 fieldSize) {
    // Sized by the screen, not the lot: the same share of the screen's width on every level.
    const float u =
        kUnitPerScreenWidth * kFieldCanvasUnitsPerCell * CameraController::MenuScreenWidth(fieldSize);
    // All sizes are multiples of u: for a MenuScreenWidth of 10 it is 0.064 * 100 * 10 = 64 canvas
    // units, which makes this text 640 by 128 with a font of 80 (80.64 cut to an int).
    Place(perfectText.Get(), {10 * u, 2 * u}, {0, -u});
    if (perfectText) perfectText->SetFontSize(static_cast<int>(0.63f * 2 * u));
    Place(coinImage.Get(), {1.2f * u, 1.2f * u}, {-u, -4 * u});
    Place(coinsText.Get(), {3 * u, 1.4f * u}, {1.4f * u, -4 * u});
    if (coinsText) coinsText->SetFontSize(static_cast<int>(0.875f * u));
    Place(getX3Button.Get(), {5 * u, 2 * u}, {0, 2 * u});
    Place(videoImage.Get(), {1.6f * u, 1.6f * u}, {-1.3f * u, 0});
    Place(getX3ButtonText.Get(), {3.5f * u, 2.5f * u}, {1.3f * u, 0});
    if (getX3ButtonText) getX3ButtonText->SetFontSize(static_cast<int>(0.8f * u));
    if (Text* text = noThanksText.Get()) {
        // The font size is set first because the position reads it back: with u at 64 it becomes
        // 50, which puts the text at a height of about 34.7.
        text->SetFontSize(static_cast<int>(0.72f * 1.1f * u));
        Place(text, {10 * u, 1.1f * u}, {0, 0.6944444f * text->FontSize()});
    }
}

void EnvironmentWinPanel::PlaceButtonCollider() {
    BoxCollider* collider = buttonCollider.Get();
    Canvas* canvas = winCanvas.Get();
    Image* button = getX3Button.Get();
    if (!collider || !canvas || !button) return;
    // The collider's object hangs under the canvas, whose transform centres the canvas on itself.
    const Rect rect = button->GetRectTransform()->CanvasRect();
    // CanvasRect counts from the canvas's lower left corner while the collider's parent has its
    // origin in the middle, hence the half size taken off: on a 600 by 800 canvas a button centred
    // at (300, 128) puts the collider at (0, -272).
    const glm::vec2 center = rect.Center() - canvas->Size() * 0.5f;
    collider->GetTransform()->SetLocalPosition({center.x, center.y, 0});
    collider->SetSize({rect.width, rect.height, kButtonColliderDepth});
}

void EnvironmentWinPanel::Show(const Orvane::Level& level) {
    Canvas* canvas = winCanvas.Get();
    if (!canvas) return;
    // Whatever an earlier win left on is switched off before the canvas appears, the collider
    // included, so the button cannot be hit before ShowButtons.
    SetActive(getX3Button.Get(), false);
    SetActive(getX3ButtonText.Get(), false);
    SetActive(noThanksText.Get(), false);
    SetActive(buttonCollider.Get(), false);
    if (Text* text = coinsText.Get()) text->SetText("");
    FitCanvasToField(canvas, level.size);
    Layout(level.size);
    canvas->GetGameObject()->SetActive(true);
    if (CanvasGroup* group = winCanvasGroup.Get()) {
        group->SetAlpha(0);
        UITweens::Fade(group, 1, kFadeSeconds);
    }
    if (Text* text = perfectText.Get()) {
        text->GetTransform()->SetLocalScale(glm::vec3(0));
        Tweens::Scale(text->GetTransform(), 1.0f, 1.0f).SetEase(Ease::OutBack);
    }
    if (Image* coin = coinImage.Get()) {
        Transform* transform = coin->GetTransform();
        transform->SetLocalScale(glm::vec3(0));
        Tweens::Scale(transform, 1.0f, 1.0f).SetEase(Ease::OutBack).SetDelay(0.3f);
    }
}

// Stays true while HideWinCanvas fades, because the object is switched off only when the fade
// ends.
bool EnvironmentWinPanel::IsShown() const {
    return winCanvas && winCanvas->GetGameObject()->ActiveSelf();
}

bool EnvironmentWinPanel::AreButtonsShown() const {
    return getX3Button && getX3Button->GetGameObject()->ActiveSelf();
}

glm::vec3 EnvironmentWinPanel::CoinGatherPoint() const {
    Canvas* canvas = winCanvas.Get();
    Image* coin = coinImage.Get();
    if (!canvas || !coin) return glm::vec3(0);
    const Rect rect = coin->GetRectTransform()->CanvasRect();
    return FieldCanvasToWorld(canvas, rect.Center());
}

// Calls during a bounce are dropped, so a burst of coins gives whole pulses of 0.2 s (0.1 s up to
// 1.2, 0.1 s back to 1) instead of a restart on each coin.
void EnvironmentWinPanel::BounceCoin() {
    if (isBouncingCoin) return;
    isBouncingCoin = true;
    Ref<EnvironmentWinPanel> self = this;
    for (Component* part :
         {static_cast<Component*>(coinsText.Get()), static_cast<Component*>(coinImage.Get())}) {
        if (!part) continue;
        Transform* transform = part->GetTransform();
        // The entrance tween from Show may still be writing this scale, so it is stopped first;
        // the bounce ends at 1 and still leaves the part at full size.
        Tweens::Kill(transform);
        Tweens::Scale(transform, 1.2f, 0.1f).OnComplete([transform, self] {
            Tweens::Scale(transform, 1.0f, 0.1f).OnComplete([self] {
                if (EnvironmentWinPanel* panel = self.Get()) panel->isBouncingCoin = false;
            });
        });
    }
}

void EnvironmentWinPanel::SetCollected(int amount) {
    if (Text* text = coinsText.Get()) text->SetText("+" + std::to_string(amount));
}

void EnvironmentWinPanel::ShowButtons() {
    Image* button = getX3Button.Get();
    if (!button) return;
    SetActive(button, true);
    SetActive(getX3ButtonText.Get(), true);
    // Reads the rectangle that Layout set, so Show or CopyFrom must have run. Placing comes before
    // switching on, so the collider does not answer at a spot from an earlier field.
    PlaceButtonCollider();
    SetActive(buttonCollider.Get(), true);
    button->SetAlpha(0);
    UITweens::Fade(button, 1, kFadeSeconds).OnComplete([] { UITouchHandler::Enabled = true; });
    if (Text* text = getX3ButtonText.Get()) {
        text->SetAlpha(0);
        UITweens::Fade(text, 1, kFadeSeconds);
    }
    if (Image* video = videoImage.Get()) {
        video->SetAlpha(0);
        UITweens::Fade(video, 1, kFadeSeconds);
    }
    Ref<Text> noThanks = noThanksText;
    Invoke(
        [noThanks] {
            // The text may be destroyed during the delay, so the Ref is resolved here and not when
            // the call is scheduled.
            Text* text = noThanks.Get();
            if (!text) return;
            text->GetGameObject()->SetActive(true);
            text->SetAlpha(0);
            UITweens::Fade(text, 1, kFadeSeconds);
        },
        kNoThanksDelay);
}

void EnvironmentWinPanel::HideWinCanvas() {
    // Switched off at once and not after the fade, so a button that is fading away can no longer
    // be pressed.
    SetActive(buttonCollider.Get(), false);
    CanvasGroup* group = winCanvasGroup.Get();
    Ref<Canvas> canvas = winCanvas;
    if (!group) return;
    UITweens::Fade(group, 0, kFadeSeconds).OnComplete([canvas] {
        if (Canvas* c = canvas.Get()) c->GetGameObject()->SetActive(false);
    });
}

void EnvironmentWinPanel::CopyFrom(const EnvironmentWinPanel& other) {
    Canvas* canvas = winCanvas.Get();
    Canvas* from = other.winCanvas.Get();
    if (!canvas || !from) return;
    // Recovers the field from the canvas: 600 by 800 units gives 6 by 8 cells. Without the
    // rounding, the conversion to int would cut a 5.9999 down to 5.
    const glm::ivec2 field = glm::ivec2(glm::round(from->Size() / kFieldCanvasUnitsPerCell));
    FitCanvasToField(canvas, field);
    Layout(field);
    if (CanvasGroup* group = winCanvasGroup.Get(); group && other.winCanvasGroup)
        group->SetAlpha(other.winCanvasGroup->Alpha());
    if (coinsText && other.coinsText) coinsText->SetText(other.coinsText->GetText());
    SetActive(getX3Button.Get(), other.AreButtonsShown());
    SetActive(getX3ButtonText.Get(), other.AreButtonsShown());
    SetActive(noThanksText.Get(), other.noThanksText && other.noThanksText->GetGameObject()->ActiveSelf());
    canvas->GetGameObject()->SetActive(other.IsShown());
    if (other.AreButtonsShown()) {
        PlaceButtonCollider();
        SetActive(buttonCollider.Get(), true);
    }
    isBouncingCoin = false;
}

}  // namespace mm
