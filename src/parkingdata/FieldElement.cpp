/*
 * Works out which grid cells a footprint covers under a heading, and the rectangles for drawing
 * its picture. Rows grow downwards here, so GetGridCells and GetOffset both turn clockwise in a
 * frame with y pointing down. Both log an error for an angle other than the four quarter turns.
 */
#include "src/parkingdata/FieldElement.h"

#include "engine/core/Log.h"

namespace mm::Orvane {

FieldElement::FieldElement(std::string texture_, float horizontalOffset_, float verticalOffset_,
                           glm::ivec2 size_)
    : texture(std::move(texture_)),
      horizontalOffset(horizontalOffset_),
      verticalOffset(verticalOffset_),
      size(size_) {}

std::vector<glm::ivec2> FieldElement::GetGridCells(glm::ivec2 position, int angle) const {
    if (angle != 0 && angle != 90 && angle != 180 && angle != 270) {
        Log::Error("Incorect angle in GetGridCells");
        return {};
    }
    std::vector<glm::ivec2> cells;
    // The clamp keeps a negative product from turning into a huge size_t.
    cells.reserve(static_cast<size_t>(std::max(0, size.x * size.y)));
    const int x = position.x, y = position.y;
    // i steps across the width and j from the front towards the back. A 1 x 3 element at (4, 2)
    // with angle 90 covers (4, 2), (3, 2) and (2, 2).
    for (int i = 0; i < size.x; ++i) {
        for (int j = 0; j < size.y; ++j) {
            switch (angle) {
                case 0:
                    cells.emplace_back(x + i, y + j);
                    break;
                case 90:
                    cells.emplace_back(x - j, y + i);
                    break;
                case 180:
                    cells.emplace_back(x - i, y - j);
                    break;
                // Only 270 gets here, because the check at the top rejects other angles.
                default:
                    cells.emplace_back(x + j, y - i);
                    break;
            }
        }
    }
    return cells;
}

// The offset is a margin on both sides: 2 cells of 50 with an offset of 5 give 90. Nothing clamps
// the result, so a large offset makes it negative.
float FieldElement::GetWidth(float cellSize) const {
    return static_cast<float>(size.x) * cellSize - 2 * horizontalOffset;
}

float FieldElement::GetHeight(float cellSize) const {
    return static_cast<float>(size.y) * cellSize - 2 * verticalOffset;
}

Rect FieldElement::GetFullRect(float startX, float startY, float cellSize) const {
    return {startX, startY, static_cast<float>(size.x) * cellSize, static_cast<float>(size.y) * cellSize};
}

Rect FieldElement::GetRect(float startX, float startY, float cellSize) const {
    return {startX + horizontalOffset, startY + verticalOffset, GetWidth(cellSize), GetHeight(cellSize)};
}

// Turning a cell about its top-left corner swings it out of place; this shift brings it back. At
// 90 the cell lands one cellSize to the left, hence (cellSize, 0).
glm::vec2 FieldElement::GetOffset(float cellSize, int angle) {
    switch (angle) {
        case 0:
            return {0, 0};
        case 90:
            return {cellSize, 0};
        case 180:
            return {cellSize, cellSize};
        case 270:
            return {0, cellSize};
        default:
            Log::Error("Incorect angle in GetOffset");
            return {0, 0};
    }
}

}  // namespace mm::Orvane
