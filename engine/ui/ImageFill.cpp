/*
 * Turns a rectangle and a fill share into indexed triangles whose uvs stay tied to the whole
 * rectangle, so a partial fill crops the picture instead of squeezing it. BuildFill clamps the
 * share, settles the empty and full cases itself, and otherwise builds one quad for a straight
 * fill or a fan around the centre for a radial one. Both helpers write into a fresh FillGeometry
 * and wind counter-clockwise, which Area needs for a positive result.
 */
#include "engine/ui/ImageFill.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace mm {
namespace {

constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;

void AddQuad(FillGeometry& geometry, const Rect& rect, const Rect& part) {
    // Divides by the full rectangle's size, so BuildFill has to turn away an empty one first.
    auto uv = [&](glm::vec2 p) { return (p - rect.Min()) / rect.Size(); };
    glm::vec2 corners[4] = {part.Min(), {part.XMax(), part.y}, part.Max(), {part.x, part.YMax()}};
    for (glm::vec2 c : corners) geometry.vertices.push_back({c, uv(c)});
    geometry.indices = {0, 1, 2, 0, 2, 3};
}

// Where the ray from the centre at `angle` leaves the rectangle.
glm::vec2 BoundaryPoint(const Rect& rect, float angle) {
    glm::vec2 half = rect.Size() * 0.5f;
    glm::vec2 dir(std::cos(angle), std::sin(angle));
    // The direction has unit length, so at least one of the two distances is finite; an axis it
    // runs parallel to gets infinity and loses the min.
    float tx = std::abs(dir.x) > 1e-6f ? half.x / std::abs(dir.x) : INFINITY;
    float ty = std::abs(dir.y) > 1e-6f ? half.y / std::abs(dir.y) : INFINITY;
    return rect.Center() + dir * std::min(tx, ty);
}

// Radians counter-clockwise from the +x axis with y up, the same measure std::atan2 gives in
// AddRadial.
float StartAngle(FillOrigin origin) {
    switch (origin) {
        case FillOrigin::Right:
            return 0;
        case FillOrigin::Top:
            return kTwoPi / 4;
        case FillOrigin::Left:
            return kTwoPi / 2;
        case FillOrigin::Bottom:
            return 3 * kTwoPi / 4;
    }
    return 0;
}

void AddRadial(FillGeometry& geometry, const Rect& rect, FillOrigin origin, bool isClockwise, float amount) {
    float start = StartAngle(origin), sweep = amount * kTwoPi, sign = isClockwise ? -1.f : 1.f;
    glm::vec2 centre = rect.Center();

    // The outline of the filled sector: start ray, the corners it sweeps past, end ray.
    std::vector<std::pair<float, glm::vec2>> rim;
    rim.push_back({0.f, BoundaryPoint(rect, start)});
    for (glm::vec2 corner :
         {rect.Min(), rect.Max(), glm::vec2(rect.x, rect.YMax()), glm::vec2(rect.XMax(), rect.y)}) {
        glm::vec2 d = corner - centre;
        // Angle from the start ray to the corner, measured in the fill direction. Two whole turns
        // are added so that fmod never sees a negative value. On a square filled clockwise from
        // Top, the start is 90 degrees and the upper right corner lies at 45, so it has travelled
        // 45; with amount 0.25 the sweep is 90 and the corner joins the rim.
        float travelled = std::fmod(sign * (std::atan2(d.y, d.x) - start) + 2 * kTwoPi, kTwoPi);
        if (travelled > 0 && travelled < sweep) rim.push_back({travelled, corner});
    }
    rim.push_back({sweep, BoundaryPoint(rect, start + sign * sweep)});
    std::sort(rim.begin(), rim.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

    auto uv = [&](glm::vec2 p) { return (p - rect.Min()) / rect.Size(); };
    geometry.vertices.push_back({centre, uv(centre)});
    for (auto& [travelled, point] : rim) geometry.vertices.push_back({point, uv(point)});
    for (size_t i = 1; i + 1 < geometry.vertices.size(); ++i) {
        auto a = static_cast<uint16_t>(i), b = static_cast<uint16_t>(i + 1);
        // A clockwise rim is listed the other way round, so swapping the outer two keeps the
        // winding counter-clockwise.
        if (isClockwise) std::swap(a, b);
        geometry.indices.insert(geometry.indices.end(), {0, a, b});
    }
}

}  // namespace

float FillGeometry::Area() const {
    float area = 0;
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        glm::vec2 a = vertices[indices[i]].position, b = vertices[indices[i + 1]].position,
                  c = vertices[indices[i + 2]].position;
        area += 0.5f * ((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
    }
    return area;
}

FillGeometry BuildFill(const Rect& rect, FillMethod method, FillOrigin origin, bool isClockwise,
                       float amount) {
    FillGeometry geometry;
    amount = std::clamp(amount, 0.f, 1.f);
    if (amount <= 0 || rect.IsEmpty()) return geometry;
    if (amount >= 1) {
        AddQuad(geometry, rect, rect);
        return geometry;
    }
    switch (method) {
        case FillMethod::Horizontal: {
            float w = rect.width * amount;
            // For a width of 200 and amount 0.25 from the right, the part is 50 wide and starts
            // 150 in, so its uv.x runs from 0.75 to 1.
            float x = origin == FillOrigin::Right ? rect.XMax() - w : rect.x;
            AddQuad(geometry, rect, {x, rect.y, w, rect.height});
            break;
        }
        case FillMethod::Vertical: {
            float h = rect.height * amount;
            float y = origin == FillOrigin::Top ? rect.YMax() - h : rect.y;
            AddQuad(geometry, rect, {rect.x, y, rect.width, h});
            break;
        }
        case FillMethod::Radial360:
            AddRadial(geometry, rect, origin, isClockwise, amount);
            break;
    }
    return geometry;
}

}  // namespace mm
