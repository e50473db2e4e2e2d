#pragma once
// Shared vector constants. Vector3Null is the answer of a board query that finds no position.

#include <glm/vec3.hpp>

namespace mm {

struct Vector {
    static constexpr glm::vec3 Vector3One{1, 1, 1};
    static constexpr glm::vec3 Vector3Zero{0, 0, 0};
    static constexpr glm::vec3 Vector3Null{10000, 10000, 10000};
};

}  // namespace mm
