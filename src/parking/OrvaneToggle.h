#pragma once
// OrvaneToggle: an on/off control that shows one of two pictures. A click flips the value. An
// ordinary toggle reports every change of its value, also those made by code; a click-only one
// reports clicks only, so code can show a stored state without echoing it back.

#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"

namespace mm {

class GameObject;

using OrvaneToggleEvent = Event<bool>;

class OrvaneToggle : public Selectable {
public:
    // The pictures shown while on and while off. Pictures are built from shapes, so each is an
    // object of its own (usually a child) that the toggle shows or hides.
    Ref<GameObject> trueSprite;
    Ref<GameObject> falseSprite;
    bool clickOnly = false;
    OrvaneToggleEvent onValueChange;

    bool Value() const { return _Value; }
    void SetValue(bool value);
    // What a press released on the toggle does; nothing while it is not interactable.
    void Click();

    void OnPointerClick() override { Click(); }
    void Start() override { ShowPicture(); }

private:
    void ShowPicture() const;

    bool _Value = true;
};

}  // namespace mm
