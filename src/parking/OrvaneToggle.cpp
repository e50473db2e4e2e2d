/*
 * Keeps the value, its event and the two pictures in step; `clickOnly` decides whether `SetValue`
 * or `Click` raises the event, so a click reports once either way.
 */
#include "src/parking/OrvaneToggle.h"

#include "engine/core/GameObject.h"

namespace mm {

void OrvaneToggle::SetValue(bool value) {
    _Value = value;
    if (!clickOnly) onValueChange.Invoke(value);
    ShowPicture();
}

void OrvaneToggle::Click() {
    if (!IsInteractable()) return;
    SetValue(!_Value);
    if (clickOnly) onValueChange.Invoke(_Value);
}

void OrvaneToggle::ShowPicture() const {
    if (GameObject* on = trueSprite.Get()) on->SetActive(_Value);
    if (GameObject* off = falseSprite.Get()) off->SetActive(!_Value);
}

}  // namespace mm
