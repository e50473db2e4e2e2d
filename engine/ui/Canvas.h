#pragma once
// Canvas: the root of a tree of UI elements. A screen-space canvas covers the window and is
// scaled so the reference resolution (720 x 1280) fits by width, by height or in between; a
// world-space canvas is a flat rectangle placed in the 3D scene by its Transform.
//
// Canvas units have the origin at the lower-left corner and y up, like the render passes.

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/render/Rect.h"

#include <glm/glm.hpp>

#include <optional>
#include <vector>

namespace mm {

enum class CanvasRenderMode { ScreenSpace, WorldSpace };

// Distances from the window edges, in window pixels.
struct EdgeInsets {
    float left = 0, top = 0, right = 0, bottom = 0;
};

class Canvas : public Component {
public:
    // The window every screen-space canvas covers; the app sets it at start and on resize.
    static void SetScreenSize(glm::vec2 pixels) {
        if (pixels != _ScreenSize) _ScreenSize = pixels, Transform::NoteChange();
    }
    static glm::vec2 ScreenSize() { return _ScreenSize; }
    // The part of the window clear of notches and rounded corners, as the device reports it.
    static void SetSafeAreaInsets(const EdgeInsets& pixels) {
        _DeviceInsets = pixels, Transform::NoteChange();
    }
    static const EdgeInsets& DeviceInsets() { return _DeviceInsets; }
    // Strips the game keeps for itself along the edges (a banner's), on top of the device's:
    // a new report from the device keeps them.
    static void SetReservedInsets(const EdgeInsets& pixels) {
        _ReservedInsets = pixels, Transform::NoteChange();
    }
    // What the layout keeps clear: the device's insets and the reserved strips.
    static EdgeInsets SafeAreaInsets() {
        return {_DeviceInsets.left + _ReservedInsets.left, _DeviceInsets.top + _ReservedInsets.top,
                _DeviceInsets.right + _ReservedInsets.right, _DeviceInsets.bottom + _ReservedInsets.bottom};
    }

    // Enabled root canvases in drawing order: by sort order, then by order of enabling.
    static std::vector<Canvas*> All();

    CanvasRenderMode RenderMode() const { return _RenderMode; }
    void SetRenderMode(CanvasRenderMode mode) { _RenderMode = mode, Transform::NoteChange(); }
    int SortOrder() const { return _SortOrder; }
    void SetSortOrder(int order) { _SortOrder = order; }

    glm::vec2 ReferenceResolution() const { return _ReferenceResolution; }
    void SetReferenceResolution(glm::vec2 size) { _ReferenceResolution = size, Transform::NoteChange(); }
    // 0 fits the reference width, 1 the reference height; values between blend the two.
    float MatchWidthOrHeight() const { return _Match; }
    void SetMatchWidthOrHeight(float match) { _Match = glm::clamp(match, 0.f, 1.f), Transform::NoteChange(); }

    // World-space canvases: size in canvas units (the Transform's scale turns them into world
    // units) and the view-projection they are seen through: the one set, else the main
    // camera's, covering the whole screen.
    void SetWorldSize(glm::vec2 size) { _WorldSize = size, Transform::NoteChange(); }
    void SetViewProjection(std::optional<glm::mat4> viewProjection) { _ViewProjection = viewProjection; }
    glm::mat4 ViewProjection() const;

    // A canvas under another canvas is part of that one's tree.
    bool IsRoot() const;
    // Window pixels per canvas unit (screen space; 1 in world space).
    float ScaleFactor() const;
    glm::vec2 Size() const;
    Rect CanvasRect() const { return {0, 0, Size().x, Size().y}; }
    // The canvas rectangle less the safe-area insets.
    Rect SafeRect() const;

    // Canvas units to the coordinates of the pass that draws the canvas (window pixels with y
    // up for screen space, world units for world space).
    glm::mat4 CanvasToPass() const;
    // Window pixels (origin top left) to canvas units; none when a world-space canvas is seen
    // edge-on or from behind.
    std::optional<glm::vec2> ScreenToCanvas(glm::vec2 windowPixels) const;
    // Canvas units to window pixels (origin top left).
    glm::vec2 CanvasToScreen(glm::vec2 canvasPoint) const;

    void OnEnable() override;
    void OnDisable() override;
    bool WantsUpdate() const override { return false; }

private:
    static inline glm::vec2 _ScreenSize{720, 1280};
    static inline EdgeInsets _DeviceInsets{};
    static inline EdgeInsets _ReservedInsets{};

    CanvasRenderMode _RenderMode = CanvasRenderMode::ScreenSpace;
    int _SortOrder = 0;
    uint64_t _EnableSequence = 0;
    glm::vec2 _ReferenceResolution{720, 1280};
    float _Match = 0;
    glm::vec2 _WorldSize{720, 1280};
    std::optional<glm::mat4> _ViewProjection;
};

}  // namespace mm
