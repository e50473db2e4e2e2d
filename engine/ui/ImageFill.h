#pragma once
// ImageFill: the triangles that cover the filled share of an image's rectangle, for horizontal,
// vertical and radial (360 degree) fills. Progress bars and countdown rings are drawn this way.

#include "engine/render/Rect.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

namespace mm {

enum class FillMethod { Horizontal, Vertical, Radial360 };
// Where the fill starts: an edge for the straight fills (Left/Right horizontal, Bottom/Top
// vertical), the direction from the centre where the sweep begins for the radial fill.
enum class FillOrigin { Left, Right, Bottom, Top };

struct FillGeometry {
    struct Vertex {
        glm::vec2 position;
        glm::vec2 uv;  // 0..1 across the rectangle, (0, 0) at its lower-left corner
    };
    std::vector<Vertex> vertices;
    std::vector<uint16_t> indices;  // triangles, counter-clockwise

    // Area covered by the triangles.
    float Area() const;
};

// `amount` is clamped to 0..1; `isClockwise` applies to the radial fill only.
FillGeometry BuildFill(const Rect& rect, FillMethod method, FillOrigin origin, bool isClockwise,
                       float amount);

}  // namespace mm
