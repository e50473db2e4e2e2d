#include "src/pathlevels/LotCameraFit.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

#include <glm/glm.hpp>

#include <algorithm>
#include <cmath>

namespace mm {

namespace {

// A band of screen pixels in the viewport's -1..1 coordinates.
Rect ToViewport(const Rect& band, const Rect& screen) {
    const glm::vec2 low = (band.Min() - screen.Min()) / screen.Size() * 2.f - 1.f;
    const glm::vec2 high = (band.Max() - screen.Min()) / screen.Size() * 2.f - 1.f;
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

}  // namespace

void LotCameraFit::Awake() {
    _Camera = GetComponent<Camera>();
    if (_Camera) _DesignedFieldOfView = _Camera->fieldOfView;
}

// After every update, so the level has placed the camera before the first frame is drawn.
void LotCameraFit::LateUpdate() {
    if (!_Camera || (_IsFitted && Input::GetPointer())) return;
    const Rect band = FreeBand();
    // Insets are the interface's business here: a banner's strip is one.
    const bool isNewView =
        !_IsFitted || GetTransform()->Position() != _FittedPosition || _Camera->PixelRect() != _FittedScreen;
    if (isNewView || (band != _FittedBand && !IsLotInside(band))) Fit(band);
}

Rect LotCameraFit::FreeBand() const {
    if (!_Camera) return {};
    const Rect screen = _Camera->PixelRect();
    float low = screen.y, high = screen.YMax(), scale = 1;
    // A bar in screen pixels, and the pixels per canvas unit of its canvas. Bars hidden for now
    // count too (the first level's start menu hides them all): the view does not jump when they
    // show.
    auto pixelsOf = [&scale](const Ref<RectTransform>& part) -> std::optional<Rect> {
        const RectTransform* bar = part.Get();
        if (!bar) return std::nullopt;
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

std::optional<LotCameraFit::Outline> LotCameraFit::LotOutline() const {
    Outline outline{glm::vec2(1e9f), glm::vec2(-1e9f)};
    for (float x : {-0.5f, 0.5f})
        for (float z : {-0.5f, 0.5f})
            for (float y : {0.f, lotHeight}) {
                const glm::vec3 corner = lotCentre + glm::vec3(x * lotSize.x, y, z * lotSize.y);
                const glm::vec3 viewport = _Camera->WorldToViewportPoint(corner);
                if (viewport.z <= 0) return std::nullopt;
                const glm::vec2 ndc = glm::vec2(viewport) * 2.f - 1.f;
                outline.lowest = glm::min(outline.lowest, ndc),
                outline.highest = glm::max(outline.highest, ndc);
            }
    return outline;
}

bool LotCameraFit::IsLotInside(const Rect& band) const {
    constexpr float kSlack = 1e-4f;
    const std::optional<Outline> outline = LotOutline();
    const Rect room = ToViewport(band, _Camera->PixelRect());
    return outline && glm::all(glm::greaterThanEqual(outline->lowest, room.Min() - kSlack)) &&
           glm::all(glm::lessThanEqual(outline->highest, room.Max() + kSlack));
}

void LotCameraFit::Fit(const Rect& band) {
    _IsFitted = true;
    _FittedBand = band;
    _FittedPosition = GetTransform()->Position();
    _FittedScreen = _Camera->PixelRect();
    _Camera->fieldOfView = _DesignedFieldOfView;
    _Camera->lensShift = glm::vec2(0);
    std::optional<Outline> outline = LotOutline();  // as the designed view shows it
    if (band.IsEmpty() || _FittedScreen.IsEmpty() || !outline) return;
    const Rect room = ToViewport(band, _FittedScreen);
    const glm::vec2 share = room.Size() / glm::max(outline->highest - outline->lowest, glm::vec2(1e-6f));
    // A wider view shrinks the picture about the viewport's centre by the ratio of the tangents.
    const float scale = std::min({1.f, share.x, share.y});
    outline->lowest *= scale, outline->highest *= scale;
    // Then the least shift that brings the outline into the band.
    glm::vec2 shift(0);
    for (int axis = 0; axis < 2; ++axis) {
        if (outline->lowest[axis] < room.Min()[axis]) shift[axis] = room.Min()[axis] - outline->lowest[axis];
        if (outline->highest[axis] + shift[axis] > room.Max()[axis])
            shift[axis] = room.Max()[axis] - outline->highest[axis];
    }
    const float halfTangent = std::tan(glm::radians(_DesignedFieldOfView) / 2) / scale;
    _Camera->fieldOfView = glm::degrees(2 * std::atan(halfTangent));
    _Camera->lensShift = shift;
}

}  // namespace mm
