#include "src/startup/TopSafeArea.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace mm {

void TopSafeArea::OnEnable() {
    if (!_TransformArea) return;
    // Screen height − safe-area height − safe-area bottom edge is the top inset.
    glm::vec2 screen = Canvas::ScreenSize();
    const EdgeInsets& insets = Canvas::SafeAreaInsets();
    float safeHeight = screen.y - insets.top - insets.bottom;
    float topInset = std::abs(screen.y - safeHeight - insets.bottom);
    // Interface elements are laid out in canvas units, which are window pixels only on the
    // designed screen.
    const RectTransform* rect = _TransformArea->GetGameObject()->GetComponent<RectTransform>();
    if (const Canvas* canvas = rect ? rect->GetCanvas() : nullptr) topInset /= canvas->ScaleFactor();
    glm::vec3 p = _TransformArea->LocalPosition();
    _TransformArea->SetLocalPosition({p.x, p.y - topInset, 0});
}

}  // namespace mm
