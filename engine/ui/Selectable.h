#pragma once
// Selectable: the base of controls that take presses (Button, Toggle). A press that lands on one
// of its graphics (or their children) goes to the nearest Selectable above the hit graphic; it
// shows the pressed look while the pointer is held inside, and clicks when the release is
// inside too. A control that is not interactable, or sits in a group that is not, still takes
// the press (it is in front of whatever lies behind) but shows the disabled look and never clicks.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Color.h"
#include "engine/ui/Graphic.h"

namespace mm {

class Selectable : public Component {
public:
    // Colours multiplied into the target graphic's colour.
    struct Look {
        Color normal = Color::White();
        Color pressed{0.78f, 0.78f, 0.78f, 1};
        Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
    };

    bool IsInteractable() const { return _IsInteractable; }
    void SetInteractable(bool interactable);
    // Interactable itself and allowed by every canvas group above it.
    bool IsInteractableInHierarchy() const;

    // The graphic that shows the looks: the one set, else the Graphic on this object.
    Graphic* TargetGraphic() const;
    void SetTargetGraphic(Graphic* graphic) { _TargetGraphic = graphic; }
    const Look& GetLook() const { return _Look; }
    void SetLook(const Look& look) { _Look = look; }

    // Held down and the pointer inside.
    bool IsPressed() const { return _IsPressed && _IsPointerInside; }

    // Pointer events, sent by UIInput. Overrides call the base.
    virtual void OnPointerDown();
    // The press ended: released, or taken over by a drag.
    virtual void OnPointerUp();
    // Released inside after a press inside; only sent while interactable.
    virtual void OnPointerClick() {}
    void SetPointerInside(bool isInside);

    void OnDisable() override;
    void LateUpdate() override { ApplyLook(); }

private:
    void ApplyLook() const;

    Ref<Graphic> _TargetGraphic;
    Look _Look;
    bool _IsInteractable = true;
    bool _IsPressed = false;
    bool _IsPointerInside = false;
};

}  // namespace mm
