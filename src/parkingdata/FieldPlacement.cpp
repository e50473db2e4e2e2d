/*
 * Converts grid anchors and headings into world positions. PlaceElement rotates half the footprint
 * with RotateHeading, adds it to the anchor corner and corrects for the heading; PlaceOnField
 * writes the result to a transform. Grid rows count downwards while world z grows upwards, so rows
 * are subtracted from the level height.
 */
#include "src/parkingdata/FieldPlacement.h"

#include "engine/core/Transform.h"

#include <cmath>

namespace mm::Orvane {

namespace {

// Sine and cosine of a heading, exact for quarter turns so placed elements sit on the grid.
glm::vec2 HeadingSinCos(float angleDegrees) {
    const float turns = angleDegrees / 90.0f;
    if (turns == std::floor(turns)) {
        static constexpr glm::vec2 kQuarter[4] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
        // The remainder of a negative number is negative in C++, so 4 is added first: -90 gives
        // -1, then 3, the same entry as 270.
        const int quarter = ((static_cast<int>(turns) % 4) + 4) % 4;
        return kQuarter[quarter];
    }
    const float radians = glm::radians(angleDegrees);
    return {std::sin(radians), std::cos(radians)};
}

}  // namespace

glm::vec3 RotateHeading(const glm::vec3& v, float angleDegrees) {
    const glm::vec2 sc = HeadingSinCos(angleDegrees);
    return {v.x * sc.y + v.z * sc.x, v.y, -v.x * sc.x + v.z * sc.y};
}

glm::vec3 HeadingForward(int angleDegrees) {
    return RotateHeading({0, 0, 1}, static_cast<float>(angleDegrees));
}

// On a field 10 rows high, cell (2, 3) gives (2.5, 0, 6.5).
glm::vec3 CellCenter(glm::ivec2 cell, int levelHeight) {
    return {cell.x + 0.5f, 0, levelHeight - cell.y - 0.5f};
}

// A 1 x 3 element anchored at (4, 2) with angle 90 and height 10 gets the offset (-1.5, 0, -0.5).
// The position is first (2.5, 0, 7.5), then the correction makes it (3.5, 0, 7.5), the middle of
// cells (2, 2) to (4, 2).
Placement PlaceElement(glm::ivec2 size, glm::ivec2 anchor, int angle, int levelHeight) {
    Placement placement;
    placement.euler = {0, static_cast<float>(angle), 0};
    placement.offset = RotateHeading({static_cast<float>(size.x), 0, static_cast<float>(-size.y)},
                                     static_cast<float>(angle)) *
                       0.5f;
    placement.position = {anchor.x + placement.offset.x, placement.offset.y,
                          static_cast<float>(levelHeight - anchor.y) + placement.offset.z};
    // The offset turns about the anchor cell's corner; these move it to the corner that the
    // front-left cell has under each heading.
    switch (angle) {
        case 90:
        case -270:
            placement.position += glm::vec3(1, 0, 0);
            break;
        case 180:
        case -180:
            placement.position += glm::vec3(1, 0, -1);
            break;
        case 270:
        case -90:
            placement.position += glm::vec3(0, 0, -1);
            break;
        default:
            break;
    }
    return placement;
}

// The returned offset lacks the corner correction, so anchor corner plus offset equals the
// position only at heading 0.
glm::vec3 PlaceOnField(Transform& transform, glm::ivec2 size, glm::ivec2 anchor, int angle, int levelHeight) {
    const Placement placement = PlaceElement(size, anchor, angle, levelHeight);
    transform.SetEulerAngles(placement.euler);
    transform.SetPosition(placement.position);
    return placement.offset;
}

}  // namespace mm::Orvane
