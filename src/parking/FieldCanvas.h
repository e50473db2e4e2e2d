#pragma once
// FieldCanvas: the panels that lie on the parking field are world-space canvases of 100 canvas
// units per cell, flat on the ground over the field and facing up.

#include <glm/glm.hpp>

namespace mm {

class Canvas;

inline constexpr float kFieldCanvasUnitsPerCell = 100;

// Sizes `canvas` to a field of `size` cells and lays it over the field.
void FitCanvasToField(Canvas* canvas, glm::ivec2 size);
// The scene position of a point of the canvas (canvas units, origin at the lower left).
glm::vec3 FieldCanvasToWorld(const Canvas* canvas, glm::vec2 canvasPoint);

}  // namespace mm
