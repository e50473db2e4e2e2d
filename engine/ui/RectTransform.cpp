/*
 * Computes where a UI rectangle lies on its canvas from anchors, pivot, size delta and the
 * object's own transform. The queries for rectangles, points and matrices go through
 * CurrentLayout, which keeps the last result and calls ComputeLayout only when a stamp shows
 * something has changed. ComputeLayout asks the parent rectangle for its current layout in turn,
 * so the work climbs to the root canvas, whose rectangle and identity matrix start the chain.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace mm {

void RectTransform::StretchToParent() {
    // Moves the stamp that CurrentLayout compares; without it, this rectangle and those laid out
    // inside it would keep their old layouts.
    Transform::NoteChange();
    _AnchorMin = glm::vec2(0);
    _AnchorMax = glm::vec2(1);
    _SizeDelta = glm::vec2(0);
    _AnchoredPosition = glm::vec2(0);
}

Canvas* RectTransform::GetCanvas() const {
    Canvas* found = nullptr;
    // Keeps overwriting `found` on the way up, so with nested canvases the topmost one wins.
    for (const Transform* t = GetTransform(); t; t = t->GetParent())
        if (Canvas* canvas = t->GetGameObject()->GetComponent<Canvas>()) found = canvas;
    return found;
}

const Canvas* RectTransform::RootCanvasOwned() const {
    // A nested canvas gives null here and is laid out like an ordinary rectangle.
    const Canvas* canvas = GetComponent<Canvas>();
    return canvas && canvas->IsRoot() ? canvas : nullptr;
}

RectTransform* RectTransform::ParentRect() const {
    if (RootCanvasOwned()) return nullptr;
    // Objects without a RectTransform are passed over, and their own move, scale or rotation does
    // not enter the layout.
    for (const Transform* t = GetTransform()->GetParent(); t; t = t->GetParent())
        if (RectTransform* rect = t->GetGameObject()->GetComponent<RectTransform>()) return rect;
    return nullptr;
}

// Each level lays out in its parent's finished layout, so a chain of n rectangles costs n
// steps (every graphic asks for its layout every frame).
RectTransform::Layout RectTransform::ComputeLayout() const {
    if (const Canvas* canvas = RootCanvasOwned()) return {canvas->CanvasRect(), glm::mat4(1), canvas};
    const RectTransform* parent = ParentRect();
    Layout layout;
    glm::vec2 pivot = _AnchoredPosition;
    glm::vec2 parentSize(0);
    if (parent) {
        // ownCanvas is set only for a root canvas's rectangle, so the safe-area flag has no effect
        // deeper in the tree.
        const Layout& above = parent->CurrentLayout();
        // A safe-area panel lays out inside its canvas's safe area instead of the whole canvas.
        const Rect area = _IsSafeArea && above.ownCanvas ? above.ownCanvas->SafeRect() : above.local;
        parentSize = area.Size();
        // Reference point between the anchors, picked by the pivot. Anchors 0 and 1 with pivot 0.5
        // in an area 720 wide give 360 plus the anchored position.
        pivot += area.Min() + glm::mix(_AnchorMin, _AnchorMax, _Pivot) * area.Size();
        layout.toCanvas = above.toCanvas;
    }
    // With anchors 0 and 1 in a parent of 720, a delta of -40 gives 680; with equal anchors the
    // delta is the size itself. A negative result becomes zero.
    const glm::vec2 size = glm::max((_AnchorMax - _AnchorMin) * parentSize + _SizeDelta, glm::vec2(0));
    layout.local = {-_Pivot.x * size.x, -_Pivot.y * size.y, size.x, size.y};

    const Transform* t = GetTransform();
    const glm::vec3 offset = t->LocalPosition();
    glm::mat4 local = glm::translate(glm::mat4(1), glm::vec3(pivot + glm::vec2(offset), 0));
    const float angle = t->LocalEulerAngles().z;
    if (angle != 0) local = glm::rotate(local, glm::radians(angle), glm::vec3(0, 0, 1));
    const glm::vec3 scale = t->LocalScale();
    // Scale applies first, then rotation, both about the pivot, then the move and the parent's
    // matrix. The z scale stays 1 so that a flat z cannot make the matrix impossible to invert.
    layout.toCanvas *= glm::scale(local, glm::vec3(scale.x, scale.y, 1));
    return layout;
}

const RectTransform::Layout& RectTransform::CurrentLayout() const {
    // Own and ancestors' moves bump the transform's version; everything else notes a change.
    uint64_t version = GetTransform()->Version();
    // Both must match: either one alone would miss some changes. The returned reference shows new
    // values after the next recomputation, so copy what must last.
    if (_LayoutStamp != Transform::ChangeStamp() || _LayoutVersion != version) {
        _Layout = ComputeLayout();
        _LayoutStamp = Transform::ChangeStamp();
        _LayoutVersion = version;
    }
    return _Layout;
}

Rect RectTransform::LocalRect() const {
    return CurrentLayout().local;
}

glm::mat4 RectTransform::LocalToCanvas() const {
    return CurrentLayout().toCanvas;
}

glm::vec2 RectTransform::CanvasToLocal(glm::vec2 canvasPoint) const {
    // Needs a non-zero scale all the way up, as a collapsed matrix has no inverse.
    return glm::vec2(glm::inverse(LocalToCanvas()) * glm::vec4(canvasPoint, 0, 1));
}

Rect RectTransform::CanvasRect() const {
    const auto& [local, toCanvas, ownCanvas] = CurrentLayout();
    glm::vec2 lo(1e30f), hi(-1e30f);
    // Rotation can make any corner the outermost, so all four are tried.
    for (glm::vec2 corner :
         {local.Min(), local.Max(), glm::vec2(local.x, local.YMax()), glm::vec2(local.XMax(), local.y)}) {
        glm::vec2 p(toCanvas * glm::vec4(corner, 0, 1));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

bool RectTransform::ContainsCanvasPoint(glm::vec2 canvasPoint) const {
    const auto& [rect, toCanvas, ownCanvas] = CurrentLayout();
    // A zero scale collapses the element: nothing to hit.
    if (glm::determinant(glm::mat2(toCanvas)) == 0) return false;
    glm::vec2 local(glm::inverse(toCanvas) * glm::vec4(canvasPoint, 0, 1));
    // The edges count as inside, so a point on a shared edge hits both neighbours.
    return local.x >= rect.x && local.x <= rect.XMax() && local.y >= rect.y && local.y <= rect.YMax();
}

glm::vec2 RectTransform::ScreenPosition() const {
    const Canvas* canvas = GetCanvas();
    // The translation column is where the local origin, the pivot, lands. Without a canvas it is
    // returned unconverted.
    glm::vec2 canvasPoint(LocalToCanvas()[3]);
    return canvas ? canvas->CanvasToScreen(canvasPoint) : canvasPoint;
}

}  // namespace mm
