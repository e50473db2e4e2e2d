#include "src/startup/UILoadingSpinner.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <cmath>

namespace mm {

void UILoadingSpinner::Update() {
    // Unscaled: the spinner keeps turning while the game's time is frozen.
    _Degrees = std::fmod(_Degrees + _DegreesPerSecond * Time::UnscaledDeltaTime(), 360.0f);
    int step = static_cast<int>(_Degrees / kStepDegrees);
    if (step == _Step) return;
    GetTransform()->Rotate({0, 0, (step - _Step) * kStepDegrees});
    _Step = step;
}

}  // namespace mm
