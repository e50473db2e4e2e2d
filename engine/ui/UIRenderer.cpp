/*
 * Turns canvases into batch draw calls. The overlay pass callback refreshes the canvases' screen
 * size and calls Draw, which hands every canvas to DrawCanvas. There one matrix from canvas units
 * to window pixels is picked, and UITree::Walk calls back with graphics and clip rectangles that
 * are both mapped through it. The pass id is kept between Install and Uninstall.
 */
#include "engine/ui/UIRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/Batch2D.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITree.h"

namespace mm {
namespace {

// Negative means no pass is registered. A second Install returns early and keeps the first order,
// and Uninstall resets the id so that Install can run again.
int g_PassId = -1;

// Canvas units to window pixels (y up) for a world-space canvas, as an affine map taken at the
// canvas centre; none when the centre is behind the camera.
std::optional<glm::mat4> FlattenWorldCanvas(const Canvas& canvas) {
    glm::mat4 toClip = canvas.ViewProjection() * canvas.CanvasToPass();
    glm::vec2 screen = Canvas::ScreenSize();
    glm::vec2 centre = canvas.Size() * 0.5f;
    auto project = [&](glm::vec2 p) -> std::optional<glm::vec2> {
        glm::vec4 clip = toClip * glm::vec4(p, 0, 1);
        // At w <= 0 the divide below would mirror the point or blow up, so the canvas is given up,
        // even when only a neighbour one unit away fails.
        if (clip.w <= 0) return std::nullopt;
        return (glm::vec2(clip) / clip.w + 1.f) * 0.5f * screen;
    };
    auto origin = project(centre), right = project(centre + glm::vec2(1, 0)),
         up = project(centre + glm::vec2(0, 1));
    if (!origin || !right || !up) return std::nullopt;
    glm::mat4 flat(1);
    flat[0] = glm::vec4(*right - *origin, 0, 0);
    flat[1] = glm::vec4(*up - *origin, 0, 0);
    // Shifts the map so that the centre lands on its projected pixel. With centre (360, 640),
    // origin (500, 300) and half a pixel per unit, the shift is (320, -20), and 320 + 180 = 500,
    // -20 + 320 = 300.
    flat[3] = glm::vec4(*origin - (*right - *origin) * centre.x - (*up - *origin) * centre.y, 0, 1);
    return flat;
}

Rect ToPass(const glm::mat4& canvasToPass, const Rect& rect) {
    glm::vec2 a(canvasToPass * glm::vec4(rect.Min(), 0, 1)), b(canvasToPass * glm::vec4(rect.Max(), 0, 1));
    // Sorting the corners keeps width and height non-negative when the map flips an axis.
    glm::vec2 lo = glm::min(a, b), hi = glm::max(a, b);
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

}  // namespace

void UIRenderer::Install(int overlayOrder) {
    if (g_PassId >= 0) return;
    g_PassId = RenderSystem::AddOverlayPass(overlayOrder, [](Batch2D& batch) {
        // Must precede Draw: FlattenWorldCanvas scales by this size.
        Canvas::SetScreenSize(glm::vec2(RenderSystem::ScreenSize()));
        Draw(batch);
    });
}

void UIRenderer::Uninstall() {
    if (g_PassId < 0) return;
    RenderSystem::RemoveOverlayPass(g_PassId);
    g_PassId = -1;
}

void UIRenderer::Draw(Batch2D& batch) {
    for (Canvas* canvas : Canvas::All()) DrawCanvas(batch, *canvas);
}

void UIRenderer::DrawCanvas(Batch2D& batch, Canvas& canvas) {
    glm::mat4 canvasToPass = canvas.CanvasToPass();
    if (canvas.RenderMode() == CanvasRenderMode::WorldSpace) {
        std::optional<glm::mat4> flat = FlattenWorldCanvas(canvas);
        if (!flat) return;
        canvasToPass = *flat;
    }
    glm::mat4 savedTransform = batch.GetTransform();
    int savedOrder = batch.SortingOrder();
    batch.SetSortingOrder(canvas.SortOrder());
    UITree::Visitor visitor;
    visitor.onGraphic = [&](Graphic& graphic, const UIWalkState& state) {
        const RectTransform* rect = graphic.GetRectTransform();
        if (!rect) return;
        Color color = graphic.GetColor() * graphic.Tint();
        color.a *= state.group.alpha;
        // Skips only this graphic; its children are still walked.
        if (color.a <= 0) return;
        batch.SetTransform(canvasToPass * rect->LocalToCanvas());
        graphic.Draw(batch, color);
    };
    visitor.onPushClip = [&](const Rect& clip) { batch.PushClip(ToPass(canvasToPass, clip)); };
    visitor.onPopClip = [&] { batch.PopClip(); };
    UITree::Walk(canvas, visitor);
    batch.SetTransform(savedTransform);
    batch.SetSortingOrder(savedOrder);
}

}  // namespace mm
