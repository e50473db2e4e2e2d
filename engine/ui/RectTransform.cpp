#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace mm {

void RectTransform::StretchToParent() {
    _AnchorMin = glm::vec2(0);
    _AnchorMax = glm::vec2(1);
    _SizeDelta = glm::vec2(0);
    _AnchoredPosition = glm::vec2(0);
}

Canvas* RectTransform::GetCanvas() const {
    Canvas* found = nullptr;
    for (const Transform* t = GetTransform(); t; t = t->GetParent())
        if (Canvas* canvas = t->GetGameObject()->GetComponent<Canvas>()) found = canvas;
    return found;
}

bool RectTransform::IsCanvasRoot() const {
    const Canvas* canvas = GetComponent<Canvas>();
    return canvas && canvas->IsRoot();
}

RectTransform* RectTransform::ParentRect() const {
    if (IsCanvasRoot()) return nullptr;
    for (const Transform* t = GetTransform()->GetParent(); t; t = t->GetParent())
        if (RectTransform* rect = t->GetGameObject()->GetComponent<RectTransform>()) return rect;
    return nullptr;
}

Rect RectTransform::ParentLayoutRect(const RectTransform* parent) const {
    if (_IsSafeArea && parent->IsCanvasRoot()) return parent->GetComponent<Canvas>()->SafeRect();
    return parent->LocalRect();
}

Rect RectTransform::LocalRect() const {
    if (IsCanvasRoot()) return GetComponent<Canvas>()->CanvasRect();
    const RectTransform* parent = ParentRect();
    glm::vec2 parentSize = parent ? ParentLayoutRect(parent).Size() : glm::vec2(0);
    glm::vec2 size = glm::max((_AnchorMax - _AnchorMin) * parentSize + _SizeDelta, glm::vec2(0));
    return {-_Pivot.x * size.x, -_Pivot.y * size.y, size.x, size.y};
}

glm::mat4 RectTransform::LocalToCanvas() const {
    if (IsCanvasRoot()) return glm::mat4(1);
    const RectTransform* parent = ParentRect();
    glm::mat4 parentToCanvas(1);
    glm::vec2 pivot = _AnchoredPosition;
    if (parent) {
        parentToCanvas = parent->LocalToCanvas();
        Rect area = ParentLayoutRect(parent);
        pivot += area.Min() + glm::mix(_AnchorMin, _AnchorMax, _Pivot) * area.Size();
    }
    const Transform* t = GetTransform();
    glm::vec3 offset = t->LocalPosition();
    glm::mat4 local = glm::translate(glm::mat4(1), glm::vec3(pivot + glm::vec2(offset), 0));
    float angle = t->LocalEulerAngles().z;
    if (angle != 0) local = glm::rotate(local, glm::radians(angle), glm::vec3(0, 0, 1));
    glm::vec3 scale = t->LocalScale();
    return parentToCanvas * glm::scale(local, glm::vec3(scale.x, scale.y, 1));
}

glm::vec2 RectTransform::CanvasToLocal(glm::vec2 canvasPoint) const {
    return glm::vec2(glm::inverse(LocalToCanvas()) * glm::vec4(canvasPoint, 0, 1));
}

Rect RectTransform::CanvasRect() const {
    Rect local = LocalRect();
    glm::mat4 toCanvas = LocalToCanvas();
    glm::vec2 lo(1e30f), hi(-1e30f);
    for (glm::vec2 corner :
         {local.Min(), local.Max(), glm::vec2(local.x, local.YMax()), glm::vec2(local.XMax(), local.y)}) {
        glm::vec2 p(toCanvas * glm::vec4(corner, 0, 1));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

bool RectTransform::ContainsCanvasPoint(glm::vec2 canvasPoint) const {
    glm::mat4 toCanvas = LocalToCanvas();
    // A zero scale collapses the element: nothing to hit.
    if (glm::determinant(glm::mat2(toCanvas)) == 0) return false;
    glm::vec2 local(glm::inverse(toCanvas) * glm::vec4(canvasPoint, 0, 1));
    Rect rect = LocalRect();
    return local.x >= rect.x && local.x <= rect.XMax() && local.y >= rect.y && local.y <= rect.YMax();
}

glm::vec2 RectTransform::ScreenPosition() const {
    const Canvas* canvas = GetCanvas();
    glm::vec2 canvasPoint(LocalToCanvas()[3]);
    return canvas ? canvas->CanvasToScreen(canvasPoint) : canvasPoint;
}

}  // namespace mm
