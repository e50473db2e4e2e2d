/*
 * Restarts a transform's scale from zero and tweens it to 1.
 */
#include "src/features/message/PopIn.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace mm {

void PopIn::Play(Transform* transform, bool isCompleteRunning, float duration) {
    if (!transform) return;
    // Completing comes before the zero scale, because it puts the old tween at its end value.
    if (isCompleteRunning) Tweens::Complete(transform);
    transform->SetLocalScale(glm::vec3(0));
    Tweens::Scale(transform, 1.0f, duration).SetEase(Ease::OutBack);
}

}  // namespace mm
