/*
 * Shows the lucky wheel popup, turns the wheel and plays the reward animation. SetRotation sets a
 * target, Update moves the stored angle towards it, and LateUpdate copies that angle to the wheel
 * and reports the end of the turn to WheelLuckyManager. EnableAnimationReward then runs a timed
 * routine whose last step tells the manager that the reward may be taken. SetParts must run before
 * the rest, since it also records the scale and alpha the animation returns to.
 */
#include "src/features/wheel/UIWheelLucky.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "src/data/GameConfig.h"
#include "src/data/PlayerData.h"
#include "src/data/WheelLuckyData.h"
#include "src/features/bonus/UIRewardPicture.h"
#include "src/features/message/PopIn.h"
#include "src/features/wheel/WheelLuckyManager.h"
#include "src/settings/ApplicationLanguage.h"
#include "src/sound/SoundManagerExtension.h"
#include "src/startup/ApplicationManager.h"

#include <fmt/format.h>

#include <cmath>

namespace mm {

void UIWheelLucky::SetParts(const Parts& parts) {
    _Parts = parts;
    // The reward animation sets the glow's scale and the panel's alpha to zero, so their resting
    // values are saved here first.
    if (_Parts._FxTransformReward) _FxScale = _Parts._FxTransformReward->LocalScale();
    if (_Parts._PanelImageReward) _PanelAlpha = _Parts._PanelImageReward->GetColor().a;
    if (_Parts._TransformLuckyWheel) _AngleRotation = _Parts._TransformLuckyWheel->LocalEulerAngles();
}

void UIWheelLucky::InitIcons(const WheelLuckyData& data) {
    ApplicationManager* application = ApplicationManager::Instance();
    for (int i = 0; i < data.GetSize(); ++i) {
        const size_t at = static_cast<size_t>(i);
        // Both lists must have a slot for the entry. With 8 entries but only 6 icons, entries 0 to
        // 5 are filled, then the warning is logged and the loop ends.
        if (_Parts._ImageIcons.size() <= at || _Parts._TextRenderer.size() <= at) {
            Log::Warning("[UIWheelLucky] The Icons size Is smaller than data size");
            return;
        }
        if (UIRewardPicture* icon = _Parts._ImageIcons[at]) icon->SetPicture(data.GetIcon(i));
        if (Text* text = _Parts._TextRenderer[at])
            text->SetText(application ? application->AppendFromUnit(data.GetQuantity(i), 0)
                                      : std::to_string(data.GetQuantity(i)));
    }
}

void UIWheelLucky::EnableHud() {
    // Takes the angle from the wheel only while it rests; during a turn the stored angle is the
    // one that leads, and reading it back could disturb the motion.
    if (_Parts._TransformLuckyWheel && !IsReadyRotation)
        _AngleRotation = _Parts._TransformLuckyWheel->LocalEulerAngles();
    if (Transform* root = _Parts._TransformWheelLuckyHud) root->GetGameObject()->SetActive(true);
    PopIn::Play(_Parts.Panel, true, kPopInSeconds);
    RefreshLanguage();
}

void UIWheelLucky::Close() {
    if (Transform* root = _Parts._TransformWheelLuckyHud) root->GetGameObject()->SetActive(false);
}

void UIWheelLucky::CloseReward() {
    // A routine stopped before its last step no longer sets IsReadyToGetReward.
    if (_AnimationReward) StopRoutine(_AnimationReward);
    if (Transform* reward = _Parts._TransformReward) reward->GetGameObject()->SetActive(false);
}

void UIWheelLucky::RefreshLanguage() {
    auto write = [](Text* label, const std::string& text) {
        if (label) label->SetText(text);
    };
    write(_Parts._LabelFree, ApplicationLanguage::Text_label_free);
    write(_Parts._LabelWheelLucky, ApplicationLanguage::Text_label_wheel_lucky);
    write(_Parts._LabelTapClose, ApplicationLanguage::Text_label_tap_to_close);
    write(_Parts._LabelWatchAds, ApplicationLanguage::Text_label_watch_ads);
}

void UIWheelLucky::RefreshUINumberSpin() {
    if (Text* text = _Parts._TextNumberSpin)
        text->SetText(
            fmt::format("{0}/{1}", PlayerData::_LastNumberTurnSpin, GameConfig::MaxNumberTurnForSpin));
}

void UIWheelLucky::RefreshTimeSpin(bool state) {
    // Touches the object only when its state differs, so repeated calls with the same state cost
    // little.
    if (Text* text = _Parts._TextNextTime; text && text->GetGameObject()->ActiveSelf() != state)
        text->GetGameObject()->SetActive(state);
}

void UIWheelLucky::UpdateTimeNextSpin(const std::string& text) {
    if (_Parts._TextNextTime) _Parts._TextNextTime->SetText(text);
}

void UIWheelLucky::EnableAnimationReward(const Picture& picture) {
    if (Transform* reward = _Parts._TransformReward) reward->GetGameObject()->SetActive(true);
    if (_Parts._SpriteReward) _Parts._SpriteReward->SetPicture(picture);
    // Stops an earlier run first, or two routines would animate the same objects with different
    // timing.
    if (_AnimationReward) StopRoutine(_AnimationReward);
    _AnimationReward = StartRoutine(AnimationReward());
}

// Plays in steps: the panel fades in, the tap hint pops up, then the picture and glow appear with
// the sound. The reward is released after kPanelFadeSeconds + kPopSeconds + kReadySeconds in
// total. Every part is optional, and the waits run even when a part is missing, so the timing
// stays the same.
Routine UIWheelLucky::AnimationReward() {
    Image* panel = _Parts._PanelImageReward;
    Transform* picture = _Parts._SpriteReward ? _Parts._SpriteReward->GetTransform() : nullptr;
    Transform* glow = _Parts._FxTransformReward;
    Transform* tapHint = _Parts._TransformTapCloseReward;
    // Finishes tweens left from an earlier showing before the start values are set; otherwise they
    // could overwrite the zeros below. The casts let targets of different types share one list.
    for (const void* target : {static_cast<const void*>(panel), static_cast<const void*>(picture),
                               static_cast<const void*>(glow), static_cast<const void*>(tapHint)})
        if (target) Tweens::Complete(target);
    if (panel) {
        Color faded = panel->GetColor();
        faded.a = 0;
        panel->SetColor(faded);
    }
    for (Transform* part : {picture, glow, tapHint})
        if (part) part->SetLocalScale(glm::vec3(0));

    if (panel) UITweens::Fade(panel, _PanelAlpha, kPanelFadeSeconds);
    co_await WaitForSeconds{kPanelFadeSeconds};
    if (tapHint) Tweens::Scale(tapHint, 1.0f, kPopSeconds).SetEase(Ease::OutBack);
    co_await WaitForSeconds{kPopSeconds};
    SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::LuckyRewardAppear);
    if (picture) Tweens::Scale(picture, 1.0f, kPopSeconds).SetEase(Ease::OutBack);
    // The glow returns to its recorded scale, while the picture and the hint go to 1.
    if (glow) Tweens::Scale(glow, _FxScale, kPopSeconds).SetEase(Ease::OutBack);
    co_await WaitForSeconds{kReadySeconds};
    if (WheelLuckyManager* wheel = WheelLuckyManager::Instance()) wheel->IsReadyToGetReward = true;
}

// Starts a turn towards an absolute angle, not by an added amount. With the wheel at 1090, the
// angle is first reduced to 10, so a target of 1800 makes it travel 1790 degrees. The target has
// to lie above the reduced angle, as Update only turns upwards and otherwise jumps straight to it.
void UIWheelLucky::SetRotation(float angle, float speed) {
    // Dropping whole turns leaves the wheel looking the same and keeps the angle from growing with
    // each spin.
    _AngleRotation.z = std::fmod(_AngleRotation.z, 360.0f);
    _TargetAngleRotation = _AngleRotation;
    _TargetAngleRotation.z = angle;
    _TargetSpeedRotation = speed;
    IsReadyRotation = true;
    IsReadyRenderer = true;
    // Arms the completion report in LateUpdate for this turn.
    IsReadyToClose = false;
}

void UIWheelLucky::Update() {
    if (!IsReadyRotation) return;
    // A wheel without speed would never stop and keep the popup busy for good.
    if (_AngleRotation.z < _TargetAngleRotation.z && _TargetSpeedRotation > 0) {
        // The speed is added once per Update call. From 350 with speed 7 and target 360 the angle
        // goes to 357, then 364, and the next call sets it to exactly 360 and ends the turn.
        _AngleRotation.z += _TargetSpeedRotation;
    } else {
        _AngleRotation.z = _TargetAngleRotation.z;
        IsReadyRotation = false;
    }
    IsReadyRenderer = true;
}

void UIWheelLucky::LateUpdate() {
    // Applies the angle before the completion check, so the wheel already stands at its final
    // angle when the manager is told.
    if (IsReadyRenderer) {
        IsReadyRenderer = false;
        if (Transform* wheel = _Parts._TransformLuckyWheel) wheel->SetLocalEulerAngles(_AngleRotation);
    }
    if (!IsReadyRotation && !IsReadyToClose) {
        // Set before the call, so the report comes once per turn and a new SetRotation made inside
        // the callback is not marked as finished.
        IsReadyToClose = true;
        if (WheelLuckyManager* wheel = WheelLuckyManager::Instance()) wheel->OnCompletedRotation();
    }
}

}  // namespace mm
