#pragma once
// TiltRoutine: the staged tilt of a hit body (a car's or an obstacle's). Stage k turns the
// body's local Euler angles towards `tiltAxis` (x and z tilt) turned by `axisYaw` degrees,
// times the stage's offset, plus `restAdd`; the body is put back at its saved rest angles at the
// end, and `onEnd` runs.

#include "engine/core/Routine.h"
#include "src/parking/GameConfigurations.h"

#include <glm/glm.hpp>

#include <functional>
#include <vector>

namespace mm {

class Transform;

// Stage k's target angles.
glm::vec3 TiltTarget(const glm::vec3& tiltAxis, float axisYaw, float offset, const glm::vec3& restAdd);

Routine TiltRoutine(Transform* body, glm::vec3 tiltAxis, float axisYaw, glm::vec3 restAdd,
                    std::vector<CollisionData> stages, std::function<void()> onEnd);

}  // namespace mm
