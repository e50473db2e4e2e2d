#pragma once
// Button: a Selectable that announces clicks.

#include "engine/core/Delegate.h"
#include "engine/ui/Selectable.h"

namespace mm {

class Button : public Selectable {
public:
    Event<> OnClick;

    void OnPointerClick() override { OnClick.Invoke(); }
};

}  // namespace mm
