/*
 * Looks up the element's RectTransform and leaves hit testing to it; without one, no point counts
 * as inside.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace mm {

RectTransform* Graphic::GetRectTransform() const {
    return GetComponent<RectTransform>();
}

bool Graphic::ContainsCanvasPoint(glm::vec2 canvasPoint) const {
    const RectTransform* rect = GetRectTransform();
    return rect && rect->ContainsCanvasPoint(canvasPoint);
}

}  // namespace mm
