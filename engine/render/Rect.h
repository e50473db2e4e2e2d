/*
 * Stores a corner and a size and works out the far edges, centre and overlap from them on each
 * call, so changing a field needs no other update.
 */
#pragma once
// Rect: an axis-aligned rectangle, x/y at its lower-left corner (y grows upwards).

#include <glm/glm.hpp>

#include <algorithm>

namespace mm {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
    static constexpr Rect FromCenter(glm::vec2 center, glm::vec2 size) {
        return {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
    }

    constexpr float XMax() const { return x + width; }
    constexpr float YMax() const { return y + height; }
    constexpr glm::vec2 Min() const { return {x, y}; }
    constexpr glm::vec2 Max() const { return {x + width, y + height}; }
    constexpr glm::vec2 Size() const { return {width, height}; }
    constexpr glm::vec2 Center() const { return {x + width / 2, y + height / 2}; }
    // Half-open: with x 0 and width 10, p.x 0 is inside and 10 is not, so an empty rectangle
    // contains no point.
    constexpr bool Contains(glm::vec2 p) const {
        return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
    }
    constexpr bool IsEmpty() const { return width <= 0 || height <= 0; }
    constexpr bool operator==(const Rect&) const = default;

    // The overlap of two rectangles (empty when they do not meet).
    static constexpr Rect Intersect(const Rect& a, const Rect& b) {
        float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
        float x1 = std::min(a.XMax(), b.XMax()), y1 = std::min(a.YMax(), b.YMax());
        // The clamp turns a gap into zero size: x spans 0 to 4 and 6 to 9 give x0 6, x1 4 and
        // width 0, not -2.
        return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
    }
};

}  // namespace mm
