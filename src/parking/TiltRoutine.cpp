/*
 * Runs a body through its tilt stages, one step per frame, then restores its angles and reports
 * the end. Arguments other than the body are taken by value because the coroutine outlives the
 * call; `body` must stay alive until it finishes.
 */
#include "src/parking/TiltRoutine.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "src/parkingdata/FieldPlacement.h"

namespace mm {

glm::vec3 TiltTarget(const glm::vec3& tiltAxis, float axisYaw, float offset, const glm::vec3& restAdd) {
    return Orvane::RotateHeading(tiltAxis, axisYaw) * offset + restAdd;
}

Routine TiltRoutine(Transform* body, glm::vec3 tiltAxis, float axisYaw, glm::vec3 restAdd,
                    std::vector<CollisionData> stages, std::function<void()> onEnd) {
    const glm::vec3 rest = body->LocalEulerAngles();
    // The angles are tracked here rather than read back, which could come back as another
    // triple for the same rotation.
    glm::vec3 start = restAdd;
    glm::vec3 current = start;
    for (const CollisionData& stage : stages) {
        const glm::vec3 target = TiltTarget(tiltAxis, axisYaw, stage.offset, restAdd);
        // A stage of zero duration is skipped, which also avoids dividing by zero.
        for (float t = 0; t < stage.duration;) {
            co_await NextFrame{};
            t += Time::DeltaTime();
            current = start + (target - start) * EaseValue(stage.easeFunction, t / stage.duration);
            body->SetLocalEulerAngles(current);
        }
        // The next stage starts from the angles reached, without a jump.
        start = current;
    }
    body->SetLocalEulerAngles(rest);
    if (onEnd) onEnd();
}

}  // namespace mm
