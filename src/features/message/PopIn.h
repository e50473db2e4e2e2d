#pragma once
// PopIn: how popups appear — from nothing to full size with a small overshoot.

namespace mm {

class Transform;

struct PopIn {
    static constexpr float kDuration = 0.2f;

    // Finishes a scale animation still running on `transform` first (unless told not to), so a
    // popup reopened mid-animation starts again from nothing.
    static void Play(Transform* transform, bool isCompleteRunning = true, float duration = kDuration);
};

}  // namespace mm
