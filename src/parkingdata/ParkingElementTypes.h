#pragma once
// The car and obstacle types of the parking levels: name, shop index and footprint. The level
// tool writes them into the level file, and every skin lists one model per shop index.

#include <glm/glm.hpp>

#include <array>
#include <string_view>

namespace mm {

struct ParkingElementType {
    std::string_view name;
    int shopIndex;
    glm::ivec2 size;  // width across, length along the heading
    bool isMoving = false;
};

inline constexpr std::array<ParkingElementType, 2> kParkingCarTypes = {{
    {"Car1x2", 0, {1, 2}},
    {"Truck1x3", 1, {1, 3}},
}};

inline constexpr std::array<ParkingElementType, 4> kParkingObstacleTypes = {{
    {"Cone", 0, {1, 1}},
    {"Barrier", 1, {1, 2}},
    {"Sign", 2, {1, 1}},
    {"Gate", 3, {1, 1}, true},
}};

}  // namespace mm
