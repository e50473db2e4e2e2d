#pragma once
// StoreDragPanel: flips the store's pages with a horizontal drag. Pages lie side by side one
// canvas width apart in `content`; the content follows the finger, and on release the next or
// previous page slides in when the drag went far enough that way, else the pages slide back.
// Pages out of view are hidden, so their cells take no presses.

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Object.h"

#include <vector>

namespace mm {
class RectTransform;
}

namespace mm::Orvane {

class StoreDragPanel : public Component {
public:
    static constexpr float kSlideSeconds = 0.25f;

    Ref<RectTransform> content;     // holds the pages
    float swipeThereshold = 0.15f;  // share of the canvas width a drag must cover
    bool isLocked = false;          // no drags (the roulette runs)

    Event<int> OnPageChanged;

    // Takes the pages now in `content` and shows page `index` at once.
    void Show(int index, std::vector<GameObject*> pages);
    int CurrentPage() const { return _CurrentPage; }
    // What a release decides: the page to slide to for a drag share d = (press x - release x) /
    // canvas width.
    static int PageAfterDrag(int current, int pageCount, float d, float threshold);

    void Update() override;

private:
    void SlideTo(int index);
    float PageWidth() const;
    // Only the page on view is shown, except while pages move under the finger.
    void ShowPages(bool isAll);

    std::vector<Ref<GameObject>> _Pages;
    int _CurrentPage = 0;
    bool _IsDragging = false;
    float _PressX = 0;
    float _ContentStartX = 0;
};

}  // namespace mm::Orvane
