#include "src/startup/UILoadingSpinner.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace mm {

void UILoadingSpinner::Update() {
    // Unscaled: the spinner keeps turning while the game's time is frozen.
    GetTransform()->Rotate({0, 0, _DegreesPerSecond * Time::UnscaledDeltaTime()});
}

}  // namespace mm
