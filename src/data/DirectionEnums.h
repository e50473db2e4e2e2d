#pragma once
// Directions of a drag or a scroll.

#include <array>
#include <string_view>

namespace mm {

struct DirectionEnums {
    enum class DirectionId : int { None = 0, Left = 1, Right = 2, Down = 3, Up = 4 };
    static constexpr std::array<std::string_view, 5> Names{"None", "Left", "Right", "Down", "Up"};
};

}  // namespace mm
