#pragma once
// UITouchHandler: the parking mode's one-finger input, behind the HUD's buttons. On the win panel
// a press presses the tripled-reward button or continues; under the start panel the first press
// starts the level; in play a press picks a car and a drag of more than 50 pixels sends it along
// its own axis; a release over a prop taps the prop.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <glm/glm.hpp>

namespace mm {

class MovableController;

class UITouchHandler : public Component {
public:
    struct DragData {
        Ref<MovableController> Movable;
        glm::vec2 PressPosition{0};  // screen pixels, origin at the lower left
    };
    static constexpr float kSwipeThreshold = 50;
    static constexpr float kCarRayLength = 200;

    static inline bool Enabled = false;
    static inline bool CanReplay = false;

    bool isMouseDown = false;
    DragData dragData;

    // Whether a drag of `delta` (press − current) is long enough to send a car.
    static bool IsSwipe(glm::vec2 delta) { return glm::length(delta) > kSwipeThreshold; }

    // The events, in screen pixels with the origin at the lower left.
    void OnPress(glm::vec2 position);
    void OnDrag(glm::vec2 position);
    void OnRelease(glm::vec2 position);

    void Awake() override;
    void Update() override;

private:
    bool _IsPressOnField = false;
};

}  // namespace mm
