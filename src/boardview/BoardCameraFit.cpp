#include "src/boardview/BoardCameraFit.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

#include <algorithm>

namespace mm {

void BoardCameraFit::Awake() {
    _Camera = GetComponent<Camera>();
    if (!_Camera) return;
    _DesignedSize = _Camera->orthographicSize;
    _DesignedPosition = GetTransform()->Position();
}

void BoardCameraFit::Start() {
    Fit();
}

void BoardCameraFit::LateUpdate() {
    const EdgeInsets& insets = Canvas::SafeAreaInsets();
    if (insets.top != _FittedInsets.top || insets.bottom != _FittedInsets.bottom ||
        Canvas::ScreenSize() != _FittedScreen)
        Fit();
}

void BoardCameraFit::Fit() {
    _FittedInsets = Canvas::SafeAreaInsets();
    _FittedScreen = Canvas::ScreenSize();
    if (!_Camera) return;
    const float rows = _FittedScreen.y, top = _FittedInsets.top, bottom = _FittedInsets.bottom;
    const float span = spanTop - spanBottom;
    const float designedPixelsPerUnit = rows / (2 * _DesignedSize);
    const float spanRows = span * designedPixelsPerUnit - top - bottom;
    // With (almost) no rows left there is nothing to fit into: keep the designed view.
    if (rows <= 0 || span <= 0 || spanRows <= span * designedPixelsPerUnit * 0.25f) return;
    float pixelsPerUnit = spanRows / span;
    // Rows from the screen's top to the span's top: the designed ones plus the top inset.
    float rowsAbove = rows / 2 - (spanTop - _DesignedPosition.y) * designedPixelsPerUnit + top;
    if (const Canvas* canvas = hud.Get()) {
        const glm::vec2 reference = canvas->ReferenceResolution();
        const float scale = canvas->ScaleFactor();
        const float gapShare =
            (_FittedScreen.x / scale - 2 * hudSideColumns) / (reference.x - 2 * hudSideColumns);
        const float referencePixelsPerUnit = reference.y / (2 * _DesignedSize);
        const float narrowed = referencePixelsPerUnit * scale * std::min(1.f, gapShare);
        if (gapShare > 0 && narrowed < pixelsPerUnit) {
            // The top where the interface's top rows put it, the bottom never lower than before.
            const float underTopRows =
                (reference.y / 2 - (spanTop - _DesignedPosition.y) * referencePixelsPerUnit) * scale + top;
            rowsAbove = std::min(underTopRows, rowsAbove + span * (pixelsPerUnit - narrowed));
            pixelsPerUnit = narrowed;
        }
    }
    const float size = rows / (2 * pixelsPerUnit);
    const float viewTop = spanTop + rowsAbove / pixelsPerUnit;
    _Camera->orthographicSize = size;
    GetTransform()->SetPosition({_DesignedPosition.x, viewTop - size, _DesignedPosition.z});
}

}  // namespace mm
