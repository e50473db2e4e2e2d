/*
 * Shows the settings popup and turns its presses into stored switches. SetSound and SetMusic flip
 * the value kept by Contains, redraw from it and then pass it to the sound manager, so the stored
 * value decides both what is seen and what is heard. RefreshSwitch does the drawing for both
 * switches. Opening redraws everything without animation, and closing by the player goes through
 * SettingManager, which calls back into DisableHud here.
 */
#include "src/settingsui/UISettingManager.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/data/PlayerData.h"
#include "src/features/message/PopIn.h"
#include "src/settings/ApplicationLanguage.h"
#include "src/settingsui/SettingManager.h"
#include "src/settingsui/UILanguageManager.h"
#include "src/shell/Contains.h"
#include "src/sound/SoundManagerExtension.h"

namespace mm {
namespace {

// The track is green while on, grey while off.
constexpr Color kTrackOn = Color::Hex(0x4CC26B);
constexpr Color kTrackOff = Color::Hex(0xB9BFC9);

// Labels are optional parts, so a null one is passed over.
void SetLabel(Text* label, const std::string& text) {
    if (label) label->SetText(text);
}

}  // namespace

void UISettingManager::SetParts(Parts parts) {
    _Parts = std::move(parts);
    if (!_Parts.Panel) _Parts.Panel = _Parts._TransformSettingHud;
    if (_Parts._TransformSettingHud) _Parts._TransformSettingHud->SetActive(false);
}

void UISettingManager::EnableHud() {
    if (GameObject* hud = _Parts._TransformSettingHud) hud->SetActive(true);
    if (GameObject* panel = _Parts.Panel) PopIn::Play(panel->GetTransform());
    _IsEnable = true;
    // False places the knobs at once: the popup opens with its switches already in position
    // instead of sliding there.
    RefreshMusicUI(false);
    RefreshSoundUI(false);
    if (_Parts.showPicture && _Parts._IconLanguage)
        _Parts.showPicture(
            _Parts._IconLanguage,
            _Parts._LanguageIcon.GetIcon(LanguageEnums::GetLanguageId(PlayerData::DefaultLanguage)));
    // Labels and flag are set on each opening, which picks up a language changed while the popup
    // was closed.
    SetLabel(_Parts._LabelLanguage, ApplicationLanguage::Text_label_language);
    SetLabel(_Parts._LabelMusic, ApplicationLanguage::Text_label_music);
    SetLabel(_Parts._LabelSettings, ApplicationLanguage::Text_label_settings);
    SetLabel(_Parts._LabelSound, ApplicationLanguage::Text_label_sound);
}

void UISettingManager::DisableHud() {
    if (GameObject* hud = _Parts._TransformSettingHud) hud->SetActive(false);
    _IsEnable = false;
}

void UISettingManager::SetSound() {
    // The tap is requested before the setting flips, so the press that turns sound off is still
    // requested under the old state.
    SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::TapOnButton);
    Contains::SetIsSoundOn(!Contains::IsSoundOn());
    RefreshSoundUI(true);
    // Reads the value back from Contains rather than keeping a local copy, so the sound manager
    // gets what was stored.
    SoundManagerExtension::SetStateSound(Contains::IsSoundOn());
}

void UISettingManager::SetMusic() {
    SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::TapOnButton);
    Contains::SetIsMusicOn(!Contains::IsMusicOn());
    RefreshMusicUI(true);
    // Applied after the redraw, as in SetSound; a change to the order of one method should be made
    // in both.
    SoundManagerExtension::SetStateMusic(Contains::IsMusicOn());
}

void UISettingManager::OpenLanguage() {
    SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::TapOnButton);
    if (UILanguageManager* language = UILanguageManager::Instance()) language->EnableHud();
}

void UISettingManager::CloseHud() {
    SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::TapOnButton);
    // Calling DisableHud here directly would hide the popup but leave the board's touch disabled
    // and the dialog slot taken; SettingManager releases those as well.
    if (SettingManager* settings = SettingManager::Instance()) settings->DisableHud();
}

void UISettingManager::RefreshSoundUI(bool isAnimated) {
    RefreshSwitch(_Parts._TransformSound, _Parts._TransformPanelSound, _Parts._ImagePanelSound,
                  Contains::IsSoundOn(), isAnimated);
}

void UISettingManager::RefreshMusicUI(bool isAnimated) {
    RefreshSwitch(_Parts._TransformMusic, _Parts._TransformPanelMusic, _Parts._ImagePanelMusic,
                  Contains::IsMusicOn(), isAnimated);
}

void UISettingManager::RefreshSwitch(RectTransform* knob, RectTransform* track, Image* trackImage, bool isOn,
                                     bool isAnimated) {
    // The colour is set before the test below, so a switch without a knob or track still shows its
    // state.
    if (trackImage) trackImage->SetColor(isOn ? kTrackOn : kTrackOff);
    if (!knob || !track) return;
    const float w = track->Size().x;
    const float k = knob->Size().x;
    // Positions are measured from the track's centre, and half the knob's width keeps it inside
    // the ends. With a track of 100 and a knob of 40, on gives 50 - 20 = 30 and off gives 20 - 50
    // = -30.
    const float x = isOn ? w / 2 - k / 2 : k / 2 - w / 2;
    Transform* transform = knob->GetTransform();
    if (!isAnimated) {
        // A slide still running would go on moving the knob after it was placed, so it is dropped
        // first.
        Tweens::Kill(transform);
        transform->SetLocalPosition({x, 0, 0});
        return;
    }
    // A quick second press first finishes the running slide, so the new one starts from that
    // slide's end and not from halfway.
    Tweens::Complete(transform);
    const glm::vec3 from = transform->LocalPosition();
    // Only x changes; y and z keep their current values, whereas the direct placement above sets
    // them to 0.
    Tweens::LocalMove(transform, {x, from.y, from.z}, kKnobSeconds);
}

}  // namespace mm
