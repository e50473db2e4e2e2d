/*
 * Turns the enabled, interactable and pressed states into a tint on the target graphic. The
 * pointer events change the state and apply the look at once; LateUpdate applies it again each
 * frame, which picks up changes in the canvas groups above.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace mm {

void Selectable::SetInteractable(bool interactable) {
    _IsInteractable = interactable;
    ApplyLook();
}

bool Selectable::IsInteractableInHierarchy() const {
    return _IsInteractable && IsActiveAndEnabled() && CanvasGroup::CascadeAt(GetGameObject()).isInteractable;
}

Graphic* Selectable::TargetGraphic() const {
    return _TargetGraphic ? _TargetGraphic.Get() : GetComponent<Graphic>();
}

void Selectable::OnPointerDown() {
    _IsPressed = true;
    _IsPointerInside = true;
    ApplyLook();
}

void Selectable::OnPointerUp() {
    _IsPressed = false;
    ApplyLook();
}

void Selectable::SetPointerInside(bool isInside) {
    _IsPointerInside = isInside;
    ApplyLook();
}

void Selectable::OnDisable() {
    // Drops the press, so the control does not come back looking held.
    _IsPressed = false;
    ApplyLook();
}

void Selectable::ApplyLook() const {
    Graphic* graphic = TargetGraphic();
    if (!graphic) return;
    // A component that is switched off leaves the graphic untinted instead of showing the disabled
    // look.
    if (!Enabled())
        graphic->SetTint(Color::White());
    else if (!IsInteractableInHierarchy())
        graphic->SetTint(_Look.disabled);
    else
        graphic->SetTint(IsPressed() ? _Look.pressed : _Look.normal);
}

}  // namespace mm
