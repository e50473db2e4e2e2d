#pragma once
// UIInput: routes the primary pointer to the UI once per frame. A press lands on the topmost
// raycast-target graphic under the pointer (the last drawn); the nearest interactable
// Selectable above it takes the press and clicks when the release is inside it too, and a drag
// past the threshold inside a ScrollView scrolls it instead. A press that lands on the UI is
// captured: world input (the board, the parking field) asks IsPointerCaptured and leaves it be.

#include "engine/ui/PointerState.h"

#include <glm/glm.hpp>

#include <functional>
#include <optional>

namespace mm {

class Canvas;
class Graphic;

struct UIHit {
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
    glm::vec2 canvasPoint{0};

    explicit operator bool() const { return graphic != nullptr; }
};

class UIInput {
public:
    using PointerSource = std::function<PointerState()>;
    // Registers on the Input frame phase (after whatever registered before, i.e. the platform's
    // input roll): each frame it takes the window size from the renderer and processes the
    // pointer `source` reports. Once; a second call only replaces the source.
    static void Install(PointerSource source);
    static void Uninstall();
    // Feeds this frame's pointer; once per frame, after the platform input was read.
    static void Process(const PointerState& pointer);

    // The pointer is over a UI graphic that blocks raycasts (as of the last Process that moved,
    // pressed or released it).
    static bool IsPointerOverUI() { return _IsOverUI; }
    // The current press began on the UI: true from its press frame through its release frame.
    static bool IsPointerCaptured() { return _IsCaptured; }

    // The topmost graphic that takes presses at a window position.
    static UIHit Raycast(glm::vec2 windowPixels);

    // Window pixels the pointer must travel before a press becomes a drag.
    static void SetDragThreshold(float pixels) { _DragThreshold = pixels; }
    // Forgets the current press (between tests, on scene changes).
    static void Reset();

private:
    static void BeginPress(const PointerState& pointer, const UIHit& hit);
    // `hasMoved`: the pointer is not where the last frame left it.
    static void MovePress(const PointerState& pointer, bool hasMoved);
    static void EndPress(const PointerState& pointer);

    static inline bool _IsOverUI = false;
    static inline bool _IsCaptured = false;
    static inline bool _IsReleased = false;
    static inline bool _IsDragging = false;
    static inline glm::vec2 _PressPosition{0};
    static inline std::optional<glm::vec2> _LastPosition;
    static inline float _DragThreshold = 10;
};

}  // namespace mm
