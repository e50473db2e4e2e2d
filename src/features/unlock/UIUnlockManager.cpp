/*
 * Drives the new-car popup: Bind stores the widgets and hides the root, Init and SetLevel fill in
 * one car, and EnableHud shows the root, starts the animations and plays a sound. Close stops the
 * rays and hides the root again. The reading methods take their answers from the widgets, so they
 * report what the popup currently holds.
 */
#include "src/features/unlock/UIUnlockManager.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/features/message/PopIn.h"
#include "src/features/unlock/UICarPicture.h"
#include "src/settings/ApplicationLanguage.h"
#include "src/settings/StringExtensions.h"
#include "src/sound/SoundManagerExtension.h"

#include <algorithm>
#include <memory>

namespace mm {

void UIUnlockManager::Bind(const Parts& parts) {
    _TransformUnlockHud = parts.root;
    // Without a separate panel the root itself pops in.
    _Panel = parts.panel ? parts.panel : parts.root;
    _IconItem = parts.icon;
    _ProcessBarEarning = parts.earningBar;
    _ProcessBarSpeed = parts.speedBar;
    _NameItem = parts.name;
    _LabelLevel = parts.level;
    _LabelUnlocked = parts.unlocked;
    _LabelSpeed = parts.speed;
    _LabelEarning = parts.earning;
    ShareButton = parts.share;
    _Rays = parts.rays;
    if (parts.root) parts.root->SetActive(false);
}

void UIUnlockManager::Init(const Picture& icon, float speed, float earning, const std::string& name_item,
                           bool isShare) {
    if (UICarPicture* picture = _IconItem.Get()) picture->SetPicture(icon);
    // Both fills are limited to a bar's range: an earning of 1.3 shows a full bar and -0.2 an
    // empty one.
    if (Image* bar = _ProcessBarEarning.Get()) bar->SetFillAmount(std::clamp(earning, 0.0f, 1.0f));
    if (Image* bar = _ProcessBarSpeed.Get()) bar->SetFillAmount(std::clamp(speed, 0.0f, 1.0f));
    if (Text* label = _NameItem.Get()) label->SetText(name_item);
    // Sharing is not offered in this game, whatever the caller asks.
    HideShareButton();
}

void UIUnlockManager::SetLevel(int level) {
    if (Text* label = _LabelLevel.Get())
        label->SetText(StringExtensions::WithNumber(ApplicationLanguage::Text_label_level, level));
}

void UIUnlockManager::EnableHud() {
    GameObject* root = _TransformUnlockHud.Get();
    if (!root) return;
    root->SetActive(true);
    if (GameObject* panel = _Panel.Get()) PopIn::Play(panel->GetTransform());
    if (UICarPicture* picture = _IconItem.Get()) PopIn::Play(picture->GetTransform());
    if (GameObject* rays = _Rays.Get()) {
        Transform* turning = rays->GetTransform();
        // Opening twice without Close in between would otherwise leave two tweens turning the same
        // rays.
        Tweens::Kill(turning);
        // The getter and the setter share this value, and both outlive the function, so a local
        // variable would not do.
        auto angle = std::make_shared<float>(0.0f);
        // Linear easing over a full turn hides the seam between loops, as 360 degrees looks the
        // same as 0. The setter holds a raw Transform pointer, so the tween is linked to the rays
        // object that owns it.
        Tweens::To(
            turning, [angle] { return *angle; },
            [angle, turning](float degrees) {
                *angle = degrees;
                // The sign is reversed: a tween value of 90 sets z to -90.
                turning->SetLocalEulerAngles({0, 0, -degrees});
            },
            360.0f, 12)
            .SetEase(Ease::Linear)
            .SetLoops(-1)
            .SetLink(rays);
    }
    RefreshLanguage();
    SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::LuckyRewardAppear);
}

void UIUnlockManager::Close() {
    if (GameObject* rays = _Rays.Get()) Tweens::Kill(rays->GetTransform());
    if (GameObject* root = _TransformUnlockHud.Get()) root->SetActive(false);
}

// Separate from EnableHud so the fixed labels can be rewritten without replaying the animations
// and sound. The level text is not among them; SetLevel writes it.
void UIUnlockManager::RefreshLanguage() {
    if (Text* label = _LabelEarning.Get()) label->SetTextKey("Text_label_earning");
    if (Text* label = _LabelSpeed.Get()) label->SetTextKey("Text_label_speed");
    if (Text* label = _LabelUnlocked.Get()) label->SetTextKey("Text_label_unlocked");
}

void UIUnlockManager::HideShareButton() {
    if (GameObject* share = ShareButton.Get()) share->SetActive(false);
}

bool UIUnlockManager::IsOpen() const {
    GameObject* root = _TransformUnlockHud.Get();
    return root && root->ActiveSelf();
}

const std::string& UIUnlockManager::NameText() const {
    // Static, so the returned reference stays valid when there is no label.
    static const std::string none;
    Text* label = _NameItem.Get();
    return label ? label->GetText() : none;
}

float UIUnlockManager::SpeedFill() const {
    Image* bar = _ProcessBarSpeed.Get();
    return bar ? bar->FillAmount() : 0;
}

float UIUnlockManager::EarningFill() const {
    Image* bar = _ProcessBarEarning.Get();
    return bar ? bar->FillAmount() : 0;
}

}  // namespace mm
