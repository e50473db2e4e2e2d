/*
 * Builds the flag buttons once, in Awake, and afterwards only moves the selection between them. A
 * press goes from the button's handler to OnPressLanguage, which passes the code to
 * ApplicationLanguage, then refreshes the buttons and the label. SetParts has to run before Awake,
 * and ApplicationLanguage must have filled its language list by then, because InitButton reads
 * both just once. EnableHud and DisableHud take and return the dialog slot, board touch and HUD
 * bar as a pair.
 */
#include "src/settingsui/UILanguageManager.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/board/GameManager.h"
#include "src/data/PlayerData.h"
#include "src/features/hud/UIGameManager.h"
#include "src/features/message/PopIn.h"
#include "src/settings/ApplicationLanguage.h"
#include "src/sound/SoundManagerExtension.h"
#include "src/startup/ApplicationManager.h"

namespace mm {

void UILanguageManager::SetParts(Parts parts) {
    _Parts = std::move(parts);
    if (!_Parts.Panel) _Parts.Panel = _Parts._TransformHub;
    if (_Parts._TransformHub) _Parts._TransformHub->SetActive(false);
}

void UILanguageManager::Awake() {
    Singleton::Awake();
    if (!IsInstance()) return;
    InitButton();
}

void UILanguageManager::InitButton() {
    const ApplicationLanguage* language = ApplicationLanguage::Instance();
    // Without the language list, the button factory or the container, the popup simply has no
    // flags.
    if (language && _Parts.makeButton && _Parts._GroupButtonLanguage) {
        for (const std::string& code : language->GetSupportLanguage()) {
            Button* button = _Parts.makeButton(_Parts._GroupButtonLanguage);
            if (!button) continue;
            // The identity stands for the button in the handler and in SelectedInstanceId, so
            // comparing selections needs no pointer to a live button.
            const uint64_t id = button->InstanceId();
            _ListLanguages.push_back({code, button});
            if (_Parts.showPicture)
                _Parts.showPicture(button->GetGameObject(),
                                   _Parts._LanguageIcon.GetIcon(LanguageEnums::GetLanguageId(code)));
            // The Ref is tested on each press, so a press after the manager is gone does nothing.
            // The code is captured by copy, since the loop variable refers into another object's
            // list.
            button->OnClick.Add([self = Ref<UILanguageManager>(this), code, id] {
                if (UILanguageManager* manager = self.Get()) manager->OnPressLanguage(code, id);
            });
            if (code == PlayerData::DefaultLanguage) SelectedInstanceId = id;
        }
    }
    // The template is hidden after the copies are made, and also when none could be made.
    if (GameObject* prefab = _Parts._TransformButtonLanguage) prefab->SetActive(false);
    RefreshButtons();
}

void UILanguageManager::OnPressLanguage(const std::string& code, uint64_t id) {
    // A press that slipped through on the selected flag changes nothing.
    if (id == SelectedInstanceId) return;
    // Comes before RefreshLabel, which shows the static text that the language switch reloads.
    if (ApplicationLanguage* language = ApplicationLanguage::Instance()) language->ChangeLanguage(code);
    SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::TapOnButton);
    SelectedInstanceId = id;
    RefreshButtons();
    RefreshLabel();
}

void UILanguageManager::RefreshButtons() {
    // With buttons 5, 6 and 7 and 6 selected, 5 and 7 can be pressed and 6 cannot. Every entry is
    // set again, which frees the flag selected before. Buttons that no longer exist are skipped.
    for (const LanguageButton& entry : _ListLanguages)
        if (Button* button = entry.button.Get())
            button->SetInteractable(button->InstanceId() != SelectedInstanceId);
}

void UILanguageManager::RefreshLabel() {
    if (Text* label = _Parts._LabelLanguage) label->SetText(ApplicationLanguage::Text_label_language);
}

void UILanguageManager::EnableHud() {
    if (ApplicationManager* app = ApplicationManager::Instance()) app->SetDialog(this);
    if (GameObject* hub = _Parts._TransformHub) hub->SetActive(true);
    if (GameObject* panel = _Parts.Panel) PopIn::Play(panel->GetTransform());
    if (GameManager* board = GameManager::Instance()) board->DisableTouch();
    if (UIGameManager* hud = UIGameManager::Instance()) hud->EnableHubCoins();
    // The label is read again on each opening, so it also follows a language change made while the
    // popup was closed.
    RefreshLabel();
}

void UILanguageManager::DisableHud() {
    if (GameObject* hub = _Parts._TransformHub) hub->SetActive(false);
    if (GameManager* board = GameManager::Instance()) board->EnableTouch();
    if (UIGameManager* hud = UIGameManager::Instance()) hud->EnableHubLevel();
    if (ApplicationManager* app = ApplicationManager::Instance()) app->UnSetDialog(this);
}

void UILanguageManager::Close() {
    // DisableHud itself is silent; the tap sound belongs to this path alone, so closing the popup
    // from code can stay quiet.
    DisableHud();
    SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::TapOnButton);
}

}  // namespace mm
