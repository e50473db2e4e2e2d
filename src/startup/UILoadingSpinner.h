#pragma once
// UILoadingSpinner: the loading screen's turning arc, so a long wait visibly progresses.

#include "engine/core/Component.h"

namespace mm {

class UILoadingSpinner : public Component {
public:
    void SetDegreesPerSecond(float speed) { _DegreesPerSecond = speed; }
    void Update() override;

private:
    float _DegreesPerSecond = -270;
};

}  // namespace mm
