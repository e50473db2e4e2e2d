#pragma once
// GameConfigurations: the shared tilt stages that every hit car and obstacle plays in order.

#include "engine/tween/Ease.h"

#include <vector>

namespace mm {

struct CollisionData {
    Ease easeFunction = Ease::OutQuad;
    float duration = 0.1f;  // seconds
    float offset = 0;       // tilt amplitude, degrees
};

struct GameConfigurations {
    std::vector<CollisionData> collisionData;

    // A knock, a smaller swing back, a settle.
    static GameConfigurations Default() {
        return {{{Ease::OutQuad, 0.08f, 9},
                 {Ease::InOutSine, 0.12f, -4},
                 {Ease::InOutSine, 0.1f, 1.5f},
                 {Ease::OutSine, 0.08f, 0}}};
    }
};

}  // namespace mm
