#pragma once
// CoinsRain: the win's coins, falling from above the roads around the field onto the floor.

#include "engine/core/GameObject.h"

#include <glm/glm.hpp>

#include <string>

namespace mm {

class CoinsRain {
public:
    enum class Road { Left = 0, Top = 1, Right = 2, Bottom = 3 };
    static constexpr const char* kPoolName = "coins";

    // The strip above which coin `index` falls: x and z ranges on a field of `size`.
    struct Strip {
        glm::vec2 x, z;
    };
    static Strip StripOf(Road road, glm::ivec2 size);

    // `count` coins from the "coins" pool onto the current level's field.
    static void RainCoins(int count);
    // Builds one coin for the pool (gold disc, falling body, pull force).
    static GameObject* MakeCoin(Transform* parent);
};

}  // namespace mm
