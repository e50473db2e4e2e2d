#pragma once
// UITree: walks a canvas the way it is drawn — depth first, parents before children, siblings
// in order — through active objects, handing each enabled graphic over with the cascaded
// canvas-group state and the clip rectangle of the scroll views around it. Drawing and hit
// testing share it, so what is on top is what gets the press.

#include "engine/render/Rect.h"
#include "engine/ui/CanvasGroup.h"

#include <functional>
#include <optional>

namespace mm {

class Canvas;
class Graphic;

struct UIWalkState {
    Canvas* canvas = nullptr;
    CanvasGroup::Cascade group;
    std::optional<Rect> clip;  // canvas units
};

class UITree {
public:
    struct Visitor {
        std::function<void(Graphic&, const UIWalkState&)> onGraphic;
        // Around the children of a clipping element; `clip` already cut to the enclosing one.
        std::function<void(const Rect& clip)> onPushClip;
        std::function<void()> onPopClip;
    };

    static void Walk(Canvas& canvas, const Visitor& visitor);
};

}  // namespace mm
