// The footprint cells and the placement rule that put cars and obstacles on the field.

#include "engine/core/Log.h"
#include "src/parkingdata/FieldElement.h"
#include "src/parkingdata/FieldPlacement.h"

#include <gtest/gtest.h>

#include <vector>

namespace mm::Orvane {
namespace {

using Cells = std::vector<glm::ivec2>;

// Pins the footprint arithmetic with literal cases first and derived properties later.
// GetGridCells says which cells an element covers, PlaceElement says where its pivot stands, and
// the later tests compare the two through CellCenter. A change to how one of them turns a
// footprint therefore has to be matched in the other. Each test builds its own elements, so the
// tests can run in any order.
struct GridCase {
    glm::ivec2 size, anchor;
    int angle;
    Cells cells;
};

TEST(FieldGeometryTest, GridCellsFollowTheHeadingInLoopOrder) {
    const GridCase cases[] = {
        {{2, 3}, {5, 5}, 0, {{5, 5}, {5, 6}, {5, 7}, {6, 5}, {6, 6}, {6, 7}}},
        {{2, 3}, {5, 5}, 90, {{5, 5}, {4, 5}, {3, 5}, {5, 6}, {4, 6}, {3, 6}}},
        {{2, 3}, {5, 5}, 180, {{5, 5}, {5, 4}, {5, 3}, {4, 5}, {4, 4}, {4, 3}}},
        {{2, 3}, {5, 5}, 270, {{5, 5}, {6, 5}, {7, 5}, {5, 4}, {6, 4}, {7, 4}}},
        {{1, 2}, {3, 1}, 0, {{3, 1}, {3, 2}}},
        {{1, 2}, {3, 1}, 90, {{3, 1}, {2, 1}}},
    };
    for (const GridCase& c : cases) {
        const FieldElement element("car", 0, 0, c.size);
        // Vectors are compared, so order counts as well as content: the length runs inside the
        // width. At 90 degrees a step (x, y) turns into (-y, x), so for size 2 x 3 at (5, 5) the
        // second cell is (4, 5) and the fourth is (5, 6).
        EXPECT_EQ(element.GetGridCells(c.anchor, c.angle), c.cells) << "angle " << c.angle;
    }
}

TEST(FieldGeometryTest, OtherAnglesGiveNoCellsAndAnError) {
    LogCapture log;
    const FieldElement element("car", 0, 0, {2, 3});
    EXPECT_TRUE(element.GetGridCells({5, 5}, 45).empty());
    // GetGridCells takes no negative headings, although PlaceElement does; a caller has to bring
    // -90 to 270 first.
    EXPECT_TRUE(element.GetGridCells({5, 5}, -90).empty());
    EXPECT_EQ(log.Count("Incorect angle in GetGridCells"), 2);
    EXPECT_EQ(FieldElement::GetOffset(10, 45), glm::vec2(0, 0));
    EXPECT_TRUE(log.Contains("Incorect angle in GetOffset"));
}

TEST(FieldGeometryTest, WorkedExampleOfThePlacementRule) {
    const Placement upright = PlaceElement({1, 2}, {3, 1}, 0, 8);
    EXPECT_EQ(upright.offset, glm::vec3(0.5f, 0, -1));
    // The car covers (3, 1) and (3, 2), so its middle is x = 3.5 and two rows down. World z runs
    // against the rows, which gives 8 - 2 = 6.
    EXPECT_EQ(upright.position, glm::vec3(3.5f, 0, 6));
    EXPECT_EQ(upright.euler, glm::vec3(0, 0, 0));
    const Placement across = PlaceElement({1, 2}, {3, 1}, 90, 8);
    // This is the upright offset (0.5, 0, -1) turned by 90 degrees: x takes the old z, and z takes
    // the negated old x.
    EXPECT_EQ(across.offset, glm::vec3(-1, 0, -0.5f));
    EXPECT_EQ(across.position, glm::vec3(3, 0, 6.5f));
    EXPECT_EQ(across.euler, glm::vec3(0, 90, 0));
}

TEST(FieldGeometryTest, NegativeAnglesPlaceLikeTheirPositiveTwins) {
    const std::pair<int, int> twins[] = {{-90, 270}, {-180, 180}, {-270, 90}};
    for (glm::ivec2 size : {glm::ivec2(1, 2), glm::ivec2(1, 3), glm::ivec2(2, 3)}) {
        for (auto [negative, positive] : twins) {
            const Placement a = PlaceElement(size, {4, 4}, negative, 9);
            const Placement b = PlaceElement(size, {4, 4}, positive, 9);
            // A tolerance is used because turning by -90 and by 270 may round differently.
            EXPECT_NEAR(glm::distance(a.position, b.position), 0, 1e-5f) << negative;
            EXPECT_NEAR(glm::distance(a.offset, b.offset), 0, 1e-5f) << negative;
        }
    }
}

// Under every heading the pivot lands on the middle of the covered cells, and the anchor is the
// front-left cell: furthest along the heading, furthest to the left of it.
TEST(FieldGeometryTest, PivotIsTheFootprintCentreAndTheAnchorItsFrontLeftCell) {
    const int height = 9;
    const glm::ivec2 anchor{4, 4};
    for (glm::ivec2 size : {glm::ivec2(1, 1), glm::ivec2(1, 2), glm::ivec2(1, 3), glm::ivec2(2, 3)}) {
        for (int angle : {0, 90, 180, 270}) {
            const Cells cells = FieldElement("e", 0, 0, size).GetGridCells(anchor, angle);
            glm::vec3 centre(0);
            for (glm::ivec2 cell : cells) centre += CellCenter(cell, height);
            centre /= static_cast<float>(cells.size());
            const Placement placement = PlaceElement(size, anchor, angle, height);
            EXPECT_NEAR(glm::distance(placement.position, centre), 0, 1e-5f)
                << size.x << "x" << size.y << " at " << angle;

            const glm::vec3 forward = HeadingForward(angle);
            const glm::vec3 right = RotateHeading({1, 0, 0}, static_cast<float>(angle));
            const glm::vec3 anchorCentre = CellCenter(anchor, height);
            for (glm::ivec2 cell : cells) {
                // For size 1 x 2 at heading 0 the second cell lies at (0, 0, -1) from the anchor,
                // so its forward product is negative. The anchor itself gives zero, which both
                // bounds admit.
                EXPECT_LE(glm::dot(CellCenter(cell, height) - anchorCentre, forward), 1e-5f);
                EXPECT_GE(glm::dot(CellCenter(cell, height) - anchorCentre, right), -1e-5f);
            }
        }
    }
}

TEST(FieldGeometryTest, LevelToolRectanglesAndOffsets) {
    const FieldElement element("car", 6, 3, {1, 2});
    // The offsets are taken off both sides: 64 - 2 * 6 = 52 wide, and 2 * 64 - 2 * 3 = 122 high.
    EXPECT_FLOAT_EQ(element.GetWidth(64), 52);
    EXPECT_FLOAT_EQ(element.GetHeight(64), 122);
    EXPECT_EQ(element.GetFullRect(10, 20, 64), Rect(10, 20, 64, 128));
    EXPECT_EQ(element.GetRect(10, 20, 64), Rect(16, 23, 52, 122));
    // The offset steps round the corners of a single 64-unit cell, whatever the element's
    // footprint.
    const std::pair<int, glm::vec2> offsets[] = {{0, {0, 0}}, {90, {64, 0}}, {180, {64, 64}}, {270, {0, 64}}};
    for (auto [angle, offset] : offsets) EXPECT_EQ(FieldElement::GetOffset(64, angle), offset) << angle;
}

}  // namespace
}  // namespace mm::Orvane
