#include "src/pathlevels/LotCameraFit.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

#include <glm/glm.hpp>

#include <algorithm>
#include <cmath>
#include <optional>

namespace mm {

void LotCameraFit::Awake() {
    _Camera = GetComponent<Camera>();
    if (_Camera) _DesignedFieldOfView = _Camera->fieldOfView;
}

// After every update, so the level has placed the camera before the first frame is drawn.
void LotCameraFit::LateUpdate() {
    const Rect band = FreeBand();
    const glm::vec3 position = GetTransform()->Position();
    if (band == _FittedBand && position == _FittedPosition) return;
    _FittedPosition = position;
    Fit(band);
}

Rect LotCameraFit::FreeBand() const {
    if (!_Camera) return {};
    const Rect screen = _Camera->PixelRect();
    float low = screen.y, high = screen.YMax(), scale = 1;
    // A bar in screen pixels, and the pixels per canvas unit of its canvas.
    auto pixelsOf = [&scale](const Ref<RectTransform>& part) -> std::optional<Rect> {
        const RectTransform* bar = part.Get();
        if (!bar || !bar->GetGameObject()->ActiveInHierarchy()) return std::nullopt;
        if (const Canvas* canvas = bar->GetCanvas()) scale = canvas->ScaleFactor();
        const Rect box = bar->CanvasRect();
        return Rect{box.x * scale, box.y * scale, box.width * scale, box.height * scale};
    };
    if (std::optional<Rect> bar = pixelsOf(topBar)) high = std::min(high, bar->y);
    for (const Ref<RectTransform>& part : bottomBar)
        if (std::optional<Rect> bar = pixelsOf(part)) low = std::max(low, bar->YMax());
    const float gap = margin * scale;
    return {screen.x + gap, low + gap, screen.width - 2 * gap, high - low - 2 * gap};
}

void LotCameraFit::Fit(const Rect& band) {
    _FittedBand = band;
    if (!_Camera) return;
    _Camera->fieldOfView = _DesignedFieldOfView;
    _Camera->lensShift = glm::vec2(0);
    const Rect screen = _Camera->PixelRect();
    if (band.IsEmpty() || screen.IsEmpty()) return;
    // The lot's outline as the designed view shows it, in the viewport's -1..1 coordinates.
    glm::vec2 lowest(1e9f), highest(-1e9f);
    for (float x : {-0.5f, 0.5f})
        for (float z : {-0.5f, 0.5f})
            for (float y : {0.f, lotHeight}) {
                const glm::vec3 corner = lotCentre + glm::vec3(x * lotSize.x, y, z * lotSize.y);
                const glm::vec3 viewport = _Camera->WorldToViewportPoint(corner);
                if (viewport.z <= 0) return;  // behind the camera: nothing sensible to fit
                const glm::vec2 ndc = glm::vec2(viewport) * 2.f - 1.f;
                lowest = glm::min(lowest, ndc), highest = glm::max(highest, ndc);
            }
    const glm::vec2 bandLow = (band.Min() - screen.Min()) / screen.Size() * 2.f - 1.f;
    const glm::vec2 bandHigh = (band.Max() - screen.Min()) / screen.Size() * 2.f - 1.f;
    const glm::vec2 room = (bandHigh - bandLow) / glm::max(highest - lowest, glm::vec2(1e-6f));
    // A wider view shrinks the picture about the viewport's centre by the ratio of the tangents.
    const float scale = std::min({1.f, room.x, room.y});
    lowest *= scale, highest *= scale;
    // Then the least shift that brings the outline into the band.
    glm::vec2 shift(0);
    for (int axis = 0; axis < 2; ++axis) {
        if (lowest[axis] < bandLow[axis]) shift[axis] = bandLow[axis] - lowest[axis];
        if (highest[axis] + shift[axis] > bandHigh[axis]) shift[axis] = bandHigh[axis] - highest[axis];
    }
    const float halfTangent = std::tan(glm::radians(_DesignedFieldOfView) / 2) / scale;
    _Camera->fieldOfView = glm::degrees(2 * std::atan(halfTangent));
    _Camera->lensShift = shift;
}

}  // namespace mm
