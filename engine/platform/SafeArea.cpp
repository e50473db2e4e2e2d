#include "engine/platform/SafeArea.h"

#include <algorithm>

namespace mm {

void SafeArea::SetInsets(const SafeAreaInsets& insets) {
    _Insets = {std::max(insets.top, 0), std::max(insets.bottom, 0), std::max(insets.left, 0),
               std::max(insets.right, 0)};
}

SafeAreaRect SafeArea::Area(int screenWidth, int screenHeight) {
    // Insets that do not fit are cut back (right and top give way first) so the area stays on screen.
    int left = std::clamp(_Insets.left, 0, std::max(screenWidth, 0));
    int right = std::clamp(_Insets.right, 0, std::max(screenWidth - left, 0));
    int bottom = std::clamp(_Insets.bottom, 0, std::max(screenHeight, 0));
    int top = std::clamp(_Insets.top, 0, std::max(screenHeight - bottom, 0));
    return {left, bottom, std::max(screenWidth - left - right, 0), std::max(screenHeight - bottom - top, 0)};
}

}  // namespace mm
