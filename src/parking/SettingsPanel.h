#pragma once
// SettingsPanel: the parking HUD's settings — the gear button opens a panel with the sound and
// vibration switches, which write the settings store at once and take effect at once. Turning a
// switch off shows a short note that hides itself; turning it on plays the button sound or a
// short buzz, so the player feels the switch work. The close button or a tap outside the card
// closes the panel.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace mm {

class Button;
class GameObject;
class OrvaneToggle;

class SettingsPanel : public Component {
public:
    static constexpr float kNoteSeconds = 1.5f;

    Ref<Button> openButton;
    Ref<GameObject> panelRoot;  // shown while open
    Ref<Button> closeButton;
    Ref<Button> outsideButton;  // the shade around the card
    Ref<OrvaneToggle> soundToggle;
    Ref<OrvaneToggle> vibrationToggle;
    Ref<GameObject> soundOffNote;
    Ref<GameObject> vibrationOffNote;

    bool IsOpen() const;
    void Open();
    void Close();
    void SetSound(bool isOn);
    void SetVibration(bool isOn);

    void Start() override;
    bool WantsUpdate() const override { return false; }

private:
    void ShowNote(const Ref<GameObject>& note) const;
};

}  // namespace mm
