#pragma once
// RectTransform: the rectangle of a UI element, laid out in its parent's rectangle. Anchors
// (min, max, 0..1 of the parent) give the reference region; the size delta is added to its size
// and the anchored position moves the pivot from its reference point. Anchors at the parent's
// corners with a zero size delta stretch the element over the whole parent.
//
// The object's Transform adds to that layout, so move, scale and rotation tweens work on UI:
// its local x/y offset the pivot, its scale and its rotation about z (degrees, counter-clockwise)
// apply about the pivot. Canvas units: origin at the lower left, y up.

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/render/Rect.h"

#include <glm/glm.hpp>

namespace mm {

class Canvas;

class RectTransform : public Component {
public:
    glm::vec2 AnchorMin() const { return _AnchorMin; }
    glm::vec2 AnchorMax() const { return _AnchorMax; }
    void SetAnchorMin(glm::vec2 anchor) { _AnchorMin = anchor, Transform::NoteChange(); }
    void SetAnchorMax(glm::vec2 anchor) { _AnchorMax = anchor, Transform::NoteChange(); }
    void SetAnchors(glm::vec2 min, glm::vec2 max) {
        _AnchorMin = min, _AnchorMax = max, Transform::NoteChange();
    }
    glm::vec2 Pivot() const { return _Pivot; }
    void SetPivot(glm::vec2 pivot) { _Pivot = pivot, Transform::NoteChange(); }
    glm::vec2 AnchoredPosition() const { return _AnchoredPosition; }
    void SetAnchoredPosition(glm::vec2 position) { _AnchoredPosition = position, Transform::NoteChange(); }
    glm::vec2 SizeDelta() const { return _SizeDelta; }
    void SetSizeDelta(glm::vec2 size) { _SizeDelta = size, Transform::NoteChange(); }
    // Anchors at the parent's corners, no size delta, no offset.
    void StretchToParent();

    // A panel directly under its canvas that lays out inside the canvas's safe area.
    bool IsSafeArea() const { return _IsSafeArea; }
    void SetSafeArea(bool isSafeArea) { _IsSafeArea = isSafeArea, Transform::NoteChange(); }

    // The root canvas this element belongs to (null outside a canvas).
    Canvas* GetCanvas() const;
    // The nearest RectTransform above this one (null for the canvas's own).
    RectTransform* ParentRect() const;

    glm::vec2 Size() const { return LocalRect().Size(); }
    // The rectangle in the element's own frame, where the pivot is the origin.
    Rect LocalRect() const;
    // Own frame to canvas units.
    glm::mat4 LocalToCanvas() const;
    glm::vec2 CanvasToLocal(glm::vec2 canvasPoint) const;
    // Bounds of the rectangle in canvas units (the rectangle itself unless rotated).
    Rect CanvasRect() const;
    bool ContainsCanvasPoint(glm::vec2 canvasPoint) const;
    // The pivot in window pixels (origin top left): where flying effects aim.
    glm::vec2 ScreenPosition() const;

    bool WantsUpdate() const override { return false; }

private:
    struct Layout {
        Rect local;
        glm::mat4 toCanvas{1};
        const Canvas* ownCanvas = nullptr;  // set for the rectangle of a root canvas
    };
    // The layout, computed again when the hierarchy's change stamp or this transform's version
    // moved on.
    const Layout& CurrentLayout() const;
    Layout ComputeLayout() const;
    // The root canvas on this element's own object, if any.
    const Canvas* RootCanvasOwned() const;

    glm::vec2 _AnchorMin{0.5f};
    glm::vec2 _AnchorMax{0.5f};
    glm::vec2 _Pivot{0.5f};
    glm::vec2 _AnchoredPosition{0};
    glm::vec2 _SizeDelta{100, 100};
    bool _IsSafeArea = false;
    mutable Layout _Layout;
    mutable uint64_t _LayoutStamp = ~uint64_t(0);
    mutable uint64_t _LayoutVersion = 0;
};

}  // namespace mm
