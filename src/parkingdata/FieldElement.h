#pragma once
// FieldElement: the footprint of a car or obstacle type in cells and its picture for the level
// tool. x is the width across the element, y its length along its heading.
//
// Namespace note: the records of the parking mode's level data and skin store live in
// mm::Orvane; the car and obstacle types and the skin products live in mm itself.

#include "engine/render/Rect.h"

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace mm::Orvane {

class FieldElement {
public:
    FieldElement() = default;
    // `texture` names the element's picture in the level tool; the game never draws it.
    FieldElement(std::string texture, float horizontalOffset, float verticalOffset, glm::ivec2 size);

    const std::string& Texture() const { return texture; }
    glm::ivec2 Size() const { return size; }

    // The cells covered by an element anchored at `position` (its front-left cell) with heading
    // `angle` (0, 90, 180 or 270). Any other angle logs an error and gives no cells.
    std::vector<glm::ivec2> GetGridCells(glm::ivec2 position, int angle) const;

    // Level-tool drawing helpers.
    float GetWidth(float cellSize) const;
    float GetHeight(float cellSize) const;
    Rect GetFullRect(float startX, float startY, float cellSize) const;
    Rect GetRect(float startX, float startY, float cellSize) const;
    static glm::vec2 GetOffset(float cellSize, int angle);

    std::string texture;
    float horizontalOffset = 0;
    float verticalOffset = 0;
    glm::ivec2 size{1, 1};
};

}  // namespace mm::Orvane
