#pragma once
// PointerState: what the UI needs to know of the primary pointer in one frame. The app fills it
// from the platform input each frame and hands it to UIInput::Process.

#include <glm/vec2.hpp>

namespace mm {

struct PointerState {
    glm::vec2 position{0};  // window pixels, origin at the top left
    bool isDown = false;    // pressed during this frame
    bool isHeld = false;    // held at the end of this frame
    bool isUp = false;      // released during this frame (a tap may press and release in one frame)
};

}  // namespace mm
