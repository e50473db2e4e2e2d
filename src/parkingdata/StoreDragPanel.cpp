/*
 * Turns a horizontal drag into a page change. Show sets the pages and the starting position;
 * Update then follows the pointer from press to release, and PageAfterDrag picks the page that
 * SlideTo moves to. All pages are active during a drag and the slide after it, and ShowPages hides
 * the others once the slide completes.
 */
#include "src/parkingdata/StoreDragPanel.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Input.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"

#include <cmath>

namespace mm::Orvane {

// A positive d means the finger moved left, towards the next page. On a 720-wide canvas, a press
// at 500 and release at 380 gives d = 120 / 720 = 0.167, which passes a threshold of 0.15. At the
// first or last page the result stays on the current one.
int StoreDragPanel::PageAfterDrag(int current, int pageCount, float d, float threshold) {
    if (std::abs(d) < threshold) return current;
    const int next = d >= 0 ? current + 1 : current - 1;
    return next >= 0 && next < pageCount ? next : current;
}

void StoreDragPanel::Show(int index, std::vector<GameObject*> pages) {
    _Pages.assign(pages.begin(), pages.end());
    // The inner max keeps the upper bound at 0 for an empty list, since std::clamp needs low <=
    // high.
    _CurrentPage = std::clamp(index, 0, std::max(static_cast<int>(_Pages.size()) - 1, 0));
    _IsDragging = false;
    if (content) {
        Tweens::Kill(content.Get());
        content->SetAnchoredPosition({-PageWidth() * static_cast<float>(_CurrentPage), 0});
        ShowPages(false);
    }
    OnPageChanged.Invoke(_CurrentPage);
}

float StoreDragPanel::PageWidth() const {
    const Canvas* canvas = content ? content->GetCanvas() : nullptr;
    return canvas ? canvas->Size().x : 720.f;
}

void StoreDragPanel::SlideTo(int index) {
    _CurrentPage = index;
    UITweens::MoveAnchored(content.Get(), {-PageWidth() * static_cast<float>(index), 0}, kSlideSeconds)
        .SetEase(Ease::OutCubic)
        .OnComplete([this] { ShowPages(false); });
    // Raised as the slide starts, and also when the pages merely slide back to the same index.
    OnPageChanged.Invoke(_CurrentPage);
}

void StoreDragPanel::ShowPages(bool isAll) {
    for (size_t i = 0; i < _Pages.size(); ++i)
        if (_Pages[i]) _Pages[i]->SetActive(isAll || static_cast<int>(i) == _CurrentPage);
}

void StoreDragPanel::Update() {
    auto* rect = GetComponent<RectTransform>();
    const Canvas* canvas = rect ? rect->GetCanvas() : nullptr;
    if (!content || !canvas) return;
    const std::optional<glm::vec2> pointer = canvas->ScreenToCanvas(Input::PointerPosition());
    if (!pointer) return;
    // The lock is checked only at the press, so a drag already under way still finishes.
    if (Input::GetPointerDown() && !isLocked && rect->ContainsCanvasPoint(*pointer)) {
        _IsDragging = true;
        _PressX = pointer->x;
        // A slide still running would pull against the finger. The drag then starts from wherever
        // the content had got to.
        Tweens::Kill(content.Get());
        _ContentStartX = content->AnchoredPosition().x;
        ShowPages(true);
    }
    if (!_IsDragging) return;
    content->SetAnchoredPosition({_ContentStartX + pointer->x - _PressX, 0});
    // The second test ends the drag even if the frame with the release was missed.
    if (Input::GetPointerUp() || !Input::GetPointer()) {
        _IsDragging = false;
        const float d = (_PressX - pointer->x) / canvas->Size().x;
        SlideTo(PageAfterDrag(_CurrentPage, static_cast<int>(_Pages.size()), d, swipeThereshold));
    }
}

}  // namespace mm::Orvane
