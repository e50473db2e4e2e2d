/*
 * Keeps the checkmark in step with the on/off state; listeners are told last, and setting the
 * current value again announces nothing.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"

namespace mm {

void Toggle::SetIsOn(bool isOn, bool notify) {
    if (isOn == _IsOn) return;
    _IsOn = isOn;
    ShowCheckmark();
    if (notify) OnValueChanged.Invoke(_IsOn);
}

void Toggle::SetCheckmark(Graphic* checkmark) {
    _Checkmark = checkmark;
    ShowCheckmark();
}

void Toggle::ShowCheckmark() const {
    if (_Checkmark) _Checkmark->SetEnabled(_IsOn);
}

}  // namespace mm
