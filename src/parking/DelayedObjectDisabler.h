#pragma once
// DelayedObjectDisabler: hides its object `delay` seconds after each time it is shown — a note
// that goes away by itself. Hiding it earlier cancels the wait; showing it again starts anew.

#include "engine/core/Component.h"

namespace mm {

class DelayedObjectDisabler : public Component {
public:
    float delay = 1;  // seconds of game time

    void OnEnable() override;
    bool WantsUpdate() const override { return false; }
};

}  // namespace mm
