/*
 * Keeps a registry of enabled canvases and converts between window pixels, canvas units and the
 * coordinates of the drawing pass. Screen-space conversions are a scale and a vertical flip, all
 * resting on ScaleFactor. World-space ones go through the Transform and the view-projection, and
 * picking intersects a ray with the canvas plane.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

namespace mm {
namespace {

// Holds plain pointers without owning them; OnDisable must run before a canvas is destroyed, or
// All would follow a dangling one.
std::vector<Canvas*>& Registry() {
    static std::vector<Canvas*> registry;
    return registry;
}

uint64_t NextSequence() {
    static uint64_t sequence = 0;
    return ++sequence;
}

}  // namespace

std::vector<Canvas*> Canvas::All() {
    std::vector<Canvas*> roots;
    for (Canvas* canvas : Registry())
        if (canvas->IsRoot()) roots.push_back(canvas);
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        if (a->_SortOrder != b->_SortOrder) return a->_SortOrder < b->_SortOrder;
        return a->_EnableSequence < b->_EnableSequence;
    });
    return roots;
}

void Canvas::OnEnable() {
    // A fresh number on each enabling puts a re-enabled canvas behind the others of its sort order
    // in the list, so it draws last among them.
    _EnableSequence = NextSequence();
    Registry().push_back(this);
}

void Canvas::OnDisable() {
    std::erase(Registry(), this);
}

bool Canvas::IsRoot() const {
    for (const Transform* t = GetTransform()->GetParent(); t; t = t->GetParent())
        if (t->GetGameObject()->GetComponent<Canvas>()) return false;
    return true;
}

float Canvas::ScaleFactor() const {
    if (_RenderMode == CanvasRenderMode::WorldSpace) return 1;
    glm::vec2 ratio = _ScreenSize / _ReferenceResolution;
    // The logarithm needs positive ratios; a window of zero size falls back to 1, which also keeps
    // Size from dividing by zero.
    if (ratio.x <= 0 || ratio.y <= 0) return 1;
    // Blending in log space keeps a 2x-wide and a 2x-tall screen symmetric around match 0.5.
    return std::exp2(glm::mix(std::log2(ratio.x), std::log2(ratio.y), _Match));
}

glm::vec2 Canvas::Size() const {
    if (_RenderMode == CanvasRenderMode::WorldSpace) return _WorldSize;
    // A 1440 x 1280 window with a 720 x 1280 reference and match 0 has scale 2, giving 720 x 640
    // units; match 0.5 gives a scale of about 1.41.
    return _ScreenSize / ScaleFactor();
}

Rect Canvas::SafeRect() const {
    glm::vec2 size = Size();
    if (_RenderMode == CanvasRenderMode::WorldSpace) return {0, 0, size.x, size.y};
    float scale = ScaleFactor();
    const EdgeInsets insets = SafeAreaInsets();
    // Insets are window pixels, so they shrink with the scale: 100 pixels at scale 2 take 50
    // units.
    float left = insets.left / scale, right = insets.right / scale;
    float top = insets.top / scale, bottom = insets.bottom / scale;
    return {left, bottom, std::max(0.f, size.x - left - right), std::max(0.f, size.y - top - bottom)};
}

glm::mat4 Canvas::ViewProjection() const {
    if (_ViewProjection) return *_ViewProjection;
    const Camera* camera = Camera::Main();
    return camera ? camera->ViewProjectionMatrix() : glm::mat4(1);
}

glm::mat4 Canvas::CanvasToPass() const {
    if (_RenderMode == CanvasRenderMode::ScreenSpace) {
        float scale = ScaleFactor();
        return glm::mat4(glm::vec4(scale, 0, 0, 0), glm::vec4(0, scale, 0, 0), glm::vec4(0, 0, 1, 0),
                         glm::vec4(0, 0, 0, 1));
    }
    // Centred on the Transform.
    glm::mat4 centre(1);
    // Moves the lower-left origin so that the middle, (360, 640) at the default size, lands on the
    // Transform's position.
    centre[3] = glm::vec4(-_WorldSize * 0.5f, 0, 1);
    return GetTransform()->LocalToWorldMatrix() * centre;
}

std::optional<glm::vec2> Canvas::ScreenToCanvas(glm::vec2 windowPixels) const {
    if (_RenderMode == CanvasRenderMode::ScreenSpace)
        return glm::vec2(windowPixels.x, _ScreenSize.y - windowPixels.y) / ScaleFactor();
    glm::mat4 inverse = glm::inverse(ViewProjection() * CanvasToPass());
    // Maps pixels to -1..1 with y flipped: the top row, y = 0, becomes 1.
    glm::vec2 ndc(2 * windowPixels.x / _ScreenSize.x - 1, 1 - 2 * windowPixels.y / _ScreenSize.y);
    // Unprojects the pixel at both ends of the depth range, giving a ray in canvas space, where
    // the canvas is the plane z = 0.
    glm::vec4 nearPoint = inverse * glm::vec4(ndc, -1, 1);
    glm::vec4 farPoint = inverse * glm::vec4(ndc, 1, 1);
    if (nearPoint.w == 0 || farPoint.w == 0) return std::nullopt;
    glm::vec3 a = glm::vec3(nearPoint) / nearPoint.w, b = glm::vec3(farPoint) / farPoint.w;
    // Equal z at both ends means the ray runs parallel to the canvas, and the division below would
    // blow up.
    if (std::abs(a.z - b.z) < 1e-6f) return std::nullopt;
    // With a.z = 2 and b.z = -6, t is 2 / 8 = 0.25, a quarter of the way along. Outside 0..1 the
    // plane is not crossed between the two ends.
    float t = a.z / (a.z - b.z);
    if (t < 0 || t > 1) return std::nullopt;
    return glm::vec2(a + (b - a) * t);
}

glm::vec2 Canvas::CanvasToScreen(glm::vec2 canvasPoint) const {
    if (_RenderMode == CanvasRenderMode::ScreenSpace) {
        glm::vec2 pixels = canvasPoint * ScaleFactor();
        return {pixels.x, _ScreenSize.y - pixels.y};
    }
    glm::vec4 clip = ViewProjection() * CanvasToPass() * glm::vec4(canvasPoint, 0, 1);
    // Avoids dividing by zero for a point that has no projection.
    if (clip.w == 0) return glm::vec2(0);
    glm::vec2 ndc = glm::vec2(clip) / clip.w;
    return {(ndc.x + 1) * 0.5f * _ScreenSize.x, (1 - ndc.y) * 0.5f * _ScreenSize.y};
}

}  // namespace mm
