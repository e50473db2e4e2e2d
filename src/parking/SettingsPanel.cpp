/*
 * Connects the settings buttons and switches to the settings store, the audio and the vibration.
 * `Start` registers the listeners and hides the panel; `Open` then loads the stored state into the
 * switches before showing it. From there a click on a switch runs `SetSound` or `SetVibration`,
 * which store the value first and then give feedback.
 */
#include "src/parking/SettingsPanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "src/parking/GameAudioController.h"
#include "src/parking/OrvaneToggle.h"
#include "src/parkingdata/SettingsStore.h"

namespace mm {

using Orvane::SettingsKey;
using Orvane::SettingsStore;

void SettingsPanel::Start() {
    if (Button* button = openButton.Get()) button->OnClick.Add([this] { Open(); });
    // The close button and the shade share one handler, and either may be absent.
    for (const Ref<Button>& button : {closeButton, outsideButton})
        if (button) button->OnClick.Add([this] { Close(); });
    // Click-only: showing the stored state when the panel opens writes nothing back.
    if (OrvaneToggle* toggle = soundToggle.Get()) {
        toggle->clickOnly = true;
        toggle->onValueChange.Add([this](bool isOn) { SetSound(isOn); });
    }
    if (OrvaneToggle* toggle = vibrationToggle.Get()) {
        toggle->clickOnly = true;
        toggle->onValueChange.Add([this](bool isOn) { SetVibration(isOn); });
    }
    if (GameObject* root = panelRoot.Get()) root->SetActive(false);
}

bool SettingsPanel::IsOpen() const {
    // False as well when no panel is assigned.
    return panelRoot && panelRoot->ActiveSelf();
}

void SettingsPanel::Open() {
    GameAudioController::PlayButtonAudio();
    if (OrvaneToggle* toggle = soundToggle.Get()) toggle->SetValue(GameAudioController::SoundEnabled());
    if (OrvaneToggle* toggle = vibrationToggle.Get())
        toggle->SetValue(SettingsStore::GetBool(SettingsKey::Vibration));
    if (GameObject* root = panelRoot.Get()) root->SetActive(true);
}

void SettingsPanel::Close() {
    GameAudioController::PlayButtonAudio();
    if (GameObject* root = panelRoot.Get()) root->SetActive(false);
}

// The volume is stored as 1 or 0, ahead of the refresh, which is passed no value. Only switching
// on plays the button sound; switching off shows a note instead.
void SettingsPanel::SetSound(bool isOn) {
    SettingsStore::SetFloat(SettingsKey::Volume, isOn ? 1.0f : 0.0f);
    GameAudioController::RefreshVolume();
    if (isOn)
        GameAudioController::PlayButtonAudio();
    else
        ShowNote(soundOffNote);
}

void SettingsPanel::SetVibration(bool isOn) {
    SettingsStore::SetBool(SettingsKey::Vibration, isOn);
    if (isOn)
        GameAudioController::VibrateShort();
    else
        ShowNote(vibrationOffNote);
    // Played for both states, as this switch leaves the sound alone.
    GameAudioController::PlayButtonAudio();
}

// Hides both notes before showing one, so the sound and vibration notes never overlap.
void SettingsPanel::ShowNote(const Ref<GameObject>& note) const {
    for (const Ref<GameObject>& other : {soundOffNote, vibrationOffNote})
        if (other) other->SetActive(false);
    // Hidden first, so a note already up starts its time again.
    if (GameObject* shown = note.Get()) shown->SetActive(true);
}

}  // namespace mm
