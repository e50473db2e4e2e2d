#include "src/boardview/BoardCameraFit.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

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
    const float pixelsPerUnit = spanRows / span;
    // Rows from the screen's top to the span's top: the designed ones plus the top inset.
    const float rowsAbove = rows / 2 - (spanTop - _DesignedPosition.y) * designedPixelsPerUnit + top;
    const float size = rows / (2 * pixelsPerUnit);
    const float viewTop = spanTop + rowsAbove / pixelsPerUnit;
    _Camera->orthographicSize = size;
    GetTransform()->SetPosition({_DesignedPosition.x, viewTop - size, _DesignedPosition.z});
}

}  // namespace mm
