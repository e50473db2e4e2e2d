/*
 * Keeps one number, the scroll offset, between 0 and the height by which the content exceeds the
 * viewport, and places the content by it. Drag events set the offset directly; Step, run each
 * frame, lays out the list again, reads a speed from the offset's change while dragging and glides
 * on that speed after the release.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

namespace mm {

void ScrollView::SetContent(RectTransform* content) {
    _Content = content;
    if (!content) return;
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, content->SizeDelta().y});
    ApplyOffset();
}

void ScrollView::SetListLayout(bool isOn, float spacing, float padding) {
    _IsListLayout = isOn;
    _Spacing = spacing;
    _Padding = padding;
    // The list gets its new height first, because the offset is clamped against it.
    LayOutList();
    SetScrollOffset(_Offset);
}

float ScrollView::MaxScrollOffset() const {
    const RectTransform* viewport = GetComponent<RectTransform>();
    if (!_Content || !viewport) return 0;
    return std::max(0.f, _Content->Size().y - viewport->Size().y);
}

void ScrollView::SetScrollOffset(float offset) {
    _Offset = std::clamp(offset, 0.f, MaxScrollOffset());
    // Keeps a jump made by code from counting as finger speed in the next Step.
    _PreviousOffset = _Offset;
    ApplyOffset();
}

float ScrollView::LocalY(glm::vec2 canvasPoint) const {
    const RectTransform* viewport = GetComponent<RectTransform>();
    return viewport ? viewport->CanvasToLocal(canvasPoint).y : canvasPoint.y;
}

void ScrollView::OnBeginDrag(glm::vec2 canvasPoint) {
    _IsDragging = true;
    _Velocity = 0;
    _DragStartY = LocalY(canvasPoint);
    _DragStartOffset = _Offset;
    _PreviousOffset = _Offset;
}

void ScrollView::OnDrag(glm::vec2 canvasPoint) {
    if (!_IsDragging) return;
    // Measured from the start of the drag, not frame by frame: a start offset of 30 and a finger
    // going from y 100 to 140 give 70.
    _Offset = std::clamp(_DragStartOffset + LocalY(canvasPoint) - _DragStartY, 0.f, MaxScrollOffset());
    ApplyOffset();
}

void ScrollView::OnEndDrag() {
    _IsDragging = false;
}

void ScrollView::Step(float deltaSeconds) {
    LayOutList();
    float max = MaxScrollOffset();
    if (deltaSeconds <= 0) return;
    if (_IsDragging) {
        // The finger's speed, smoothed over a few frames so one jittery frame does not fling.
        float speed = (_Offset - _PreviousOffset) / deltaSeconds;
        _Velocity = glm::mix(_Velocity, speed, std::min(1.f, deltaSeconds * 10));
    } else if (_Velocity != 0) {
        _Offset += _Velocity * deltaSeconds;
        // Depends on time, not on the frame count: at a rate of 0.135 a speed of 1000 is down to
        // about 367 after half a second.
        _Velocity *= std::pow(_DecelerationRate, deltaSeconds);
        if (std::abs(_Velocity) < 1) _Velocity = 0;
    }
    // An edge ends the glide, and content that has shrunk pulls the offset back into range.
    if (_Offset <= 0 || _Offset >= max) {
        if (!_IsDragging) _Velocity = 0;
        _Offset = std::clamp(_Offset, 0.f, max);
    }
    _PreviousOffset = _Offset;
    ApplyOffset();
}

void ScrollView::Update() {
    Step(Time::UnscaledDeltaTime());
}

void ScrollView::OnDisable() {
    _IsDragging = false;
    _Velocity = 0;
}

void ScrollView::LayOutList() {
    if (!_IsListLayout || !_Content) return;
    // With padding 10, spacing 5 and two items 40 high, the items sit at -10 and -55 and the
    // content becomes 105 high.
    float y = _Padding;
    bool isFirst = true;
    for (Transform* child : _Content->GetTransform()->Children()) {
        RectTransform* item = child->GetGameObject()->GetComponent<RectTransform>();
        if (!item || !child->GetGameObject()->ActiveSelf()) continue;
        if (!isFirst) y += _Spacing;
        isFirst = false;
        item->SetAnchors({0, 1}, {1, 1});
        item->SetPivot({0.5f, 1});
        item->SetAnchoredPosition({0, -y});
        y += item->SizeDelta().y;
    }
    _Content->SetSizeDelta({_Content->SizeDelta().x, y + _Padding});
}

void ScrollView::ApplyOffset() {
    if (_Content) _Content->SetAnchoredPosition({_Content->AnchoredPosition().x, _Offset});
}

}  // namespace mm
