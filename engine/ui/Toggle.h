#pragma once
// Toggle: a Selectable with an on/off state that flips on each click. The checkmark graphic, if
// set, is shown only while on.

#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace mm {

class Toggle : public Selectable {
public:
    bool IsOn() const { return _IsOn; }
    // Announces the change through OnValueChanged unless `notify` is false (restoring a saved state).
    void SetIsOn(bool isOn, bool notify = true);
    void SetCheckmark(Graphic* checkmark);

    Event<bool> OnValueChanged;

    void OnPointerClick() override { SetIsOn(!_IsOn); }

private:
    void ShowCheckmark() const;

    bool _IsOn = false;
    Ref<Graphic> _Checkmark;
};

}  // namespace mm
