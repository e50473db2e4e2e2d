#pragma once
// The parking field's world frame and the one placement rule for cars and obstacles.
//
// One cell is one world unit on the ground plane y = 0: x grows to the right, z towards the top
// row. On a field W wide and H high, cell (cx, cy) covers x in [cx, cx + 1] and
// z in [H - cy - 1, H - cy]; row 0 is the top row. A heading of a degrees turns clockwise seen
// from above: 0 faces +z, 90 faces +x, 180 faces -z, 270 faces -x.

#include <glm/glm.hpp>

namespace mm {
class Transform;
}

namespace mm::Orvane {

// (x, 0, z) turned by `angleDegrees` about the vertical axis:
// (x cos a + z sin a, 0, -x sin a + z cos a). Quarter turns are exact.
glm::vec3 RotateHeading(const glm::vec3& v, float angleDegrees);

// The unit vector an element with this heading faces ((0, 0, 1) at 0, (1, 0, 0) at 90 ...).
glm::vec3 HeadingForward(int angleDegrees);

// The centre of cell `cell` on the ground of a field `levelHeight` rows high.
glm::vec3 CellCenter(glm::ivec2 cell, int levelHeight);

struct Placement {
    glm::vec3 position{0};  // where the element's pivot goes: the centre of its footprint
    glm::vec3 euler{0};     // (0, angle, 0)
    glm::vec3 offset{0};    // the pivot's offset from its anchor corner; cars snap with it
};

// Places an element of footprint `size` anchored at `anchor` with heading `angle` on a field
// `levelHeight` rows high. Accepts 0, 90, 180, 270 and -90, -180, -270; any other angle keeps
// the rotated offset but adds no corner correction.
Placement PlaceElement(glm::ivec2 size, glm::ivec2 anchor, int angle, int levelHeight);
// Puts `transform` where PlaceElement says and returns the placement's offset.
glm::vec3 PlaceOnField(Transform& transform, glm::ivec2 size, glm::ivec2 anchor, int angle, int levelHeight);

}  // namespace mm::Orvane
