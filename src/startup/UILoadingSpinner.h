#pragma once
// UILoadingSpinner: the loading screen's turning arc, so a long wait visibly progresses. It turns
// in steps, a few a second: that reads as alive, and the frames between two steps look the
// same, so the renderer does not draw them again.

#include "engine/core/Component.h"

namespace mm {

class UILoadingSpinner : public Component {
public:
    void SetDegreesPerSecond(float speed) { _DegreesPerSecond = speed; }
    void Update() override;

    static constexpr float kStepDegrees = 30;

private:
    float _DegreesPerSecond = -270;
    float _Degrees = 0;  // turned so far, within one turn
    int _Step = 0;       // the step shown
};

}  // namespace mm
