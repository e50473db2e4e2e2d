#include "src/art/MeshBuilder.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace mm {

namespace {

glm::vec3 Centroid(std::span<const glm::vec3> points) {
    glm::vec3 sum(0);
    for (const glm::vec3& p : points) sum += p;
    return sum / static_cast<float>(std::max<size_t>(points.size(), 1));
}

// Any unit vector at right angles to `axis`.
glm::vec3 Perpendicular(const glm::vec3& axis) {
    glm::vec3 other = std::abs(axis.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
    return glm::normalize(glm::cross(axis, other));
}

// The board's camera looks down at 55 degrees whichever way the art is turned: a face turned more
// than 35 degrees below the horizon always has its back to it.
constexpr float kBoardHiddenBelow = -0.58f;
// About a pixel of a unit shown 80 pixels wide.
constexpr float kBoardNarrowest = 0.0125f;
constexpr float kBoardFacingUp = 0.7f;
// Round parts under about four pixels across read the same with four sides, wheels and pipes
// under about thirty with six; larger ones (a bin) keep theirs.
constexpr float kBoardSmallRadius = 0.025f;
constexpr float kBoardLargeRadius = 0.2f;

// How narrow a convex polygon is: the least distance across it, measured from each of its edges.
float Narrowness(std::span<const glm::vec3> polygon) {
    float narrowest = std::numeric_limits<float>::max();
    for (size_t i = 0; i < polygon.size(); ++i) {
        glm::vec3 a = polygon[i], edge = polygon[(i + 1) % polygon.size()] - a;
        float length = glm::length(edge);
        if (length < 1e-9f) continue;
        edge /= length;
        float across = 0;
        for (const glm::vec3& p : polygon) across = std::max(across, glm::length(glm::cross(edge, p - a)));
        narrowest = std::min(narrowest, across);
    }
    return narrowest;
}

// Twice the polygon's area along its normal, whichever way round its corners run.
glm::vec3 AreaNormal(std::span<const glm::vec3> polygon) {
    glm::vec3 normal(0);
    for (size_t i = 0; i < polygon.size(); ++i)
        normal += glm::cross(polygon[i], polygon[(i + 1) % polygon.size()]);
    return normal;
}

// Whether a polygon lies in one plane and turns the same way at every corner: then a fan from
// any corner covers it exactly.
bool IsFlatAndConvex(std::span<const glm::vec3> polygon) {
    glm::vec3 normal = AreaNormal(polygon);
    float length = glm::length(normal);
    if (length < 1e-9f) return false;
    normal /= length;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const glm::vec3 &a = polygon[i], &b = polygon[(i + 1) % polygon.size()],
                        &c = polygon[(i + 2) % polygon.size()];
        if (std::abs(glm::dot(a - polygon[0], normal)) > 1e-5f) return false;
        if (glm::dot(glm::cross(b - a, c - b), normal) < 0) return false;
    }
    return true;
}

}  // namespace

bool MeshBuilder::IsHidden(std::span<const glm::vec3> polygon, const glm::vec3& inside) const {
    if (_Detail == MeshDetail::Full || Narrowness(polygon) >= kBoardNarrowest) return false;
    // A thin face turned up still lights a line of pixels seen from above (the top of a trim
    // strip along a car's side); thin edges turned sideways do not.
    glm::vec3 normal = AreaNormal(polygon);
    if (glm::dot(normal, polygon[0] - inside) < 0) normal = -normal;
    return glm::length(normal) < 1e-12f || glm::normalize(normal).y < kBoardFacingUp;
}

int MeshBuilder::Sides(int sides, float radius) const {
    if (_Detail == MeshDetail::Full || radius >= kBoardLargeRadius) return sides;
    return radius < kBoardSmallRadius ? std::min(sides, 4) : std::max(std::min(sides, 6), sides * 3 / 4);
}

void MeshBuilder::SetHeightShading(float bottom, float top, float bottomFactor) {
    _IsShaded = true;
    _ShadeBottom = bottom;
    _ShadeTop = std::max(top, bottom + 1e-4f);
    _ShadeFactor = bottomFactor;
}

uint32_t MeshBuilder::Shade(const Color& color, float y) const {
    if (!_IsShaded) return color.ToRgba8();
    float t = std::clamp((y - _ShadeBottom) / (_ShadeTop - _ShadeBottom), 0.f, 1.f);
    float f = _ShadeFactor + (1 - _ShadeFactor) * std::sqrt(t);
    return Color(color.r * f, color.g * f, color.b * f, color.a).ToRgba8();
}

void MeshBuilder::Triangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c,
                           const glm::vec3& inside, const Color& color) {
    glm::vec3 n = glm::cross(b - a, c - a);
    float length = glm::length(n);
    if (length < 1e-9f) return;
    n /= length;
    // Wound counter-clockwise seen from outside, as the normal points: the side facing away
    // from the camera can be culled.
    bool isOutward = glm::dot(n, a - inside) >= 0;
    if (!isOutward) n = -n;
    if (_Detail == MeshDetail::Board && n.y < kBoardHiddenBelow) return;
    auto first = static_cast<uint32_t>(_Mesh.vertices.size());
    for (const glm::vec3* p : {&a, isOutward ? &b : &c, isOutward ? &c : &b})
        _Mesh.vertices.push_back({*p, n, Shade(color, p->y)});
    _Mesh.indices.insert(_Mesh.indices.end(), {first, first + 1, first + 2});
}

void MeshBuilder::Face(std::span<const glm::vec3> polygon, const glm::vec3& inside, const Color& color) {
    // Each triangle keeps its own normal so slightly bent faces (a cabin leaning in) still shade
    // as facets.
    if (IsHidden(polygon, inside)) return;
    for (size_t i = 1; i + 1 < polygon.size(); ++i)
        Triangle(polygon[0], polygon[i], polygon[i + 1], inside, color);
    _Mesh.MarkChanged();
}

void MeshBuilder::Loft(std::span<const glm::vec3> ringA, std::span<const glm::vec3> ringB, const Color& color,
                       bool isStarShaped) {
    Solid(ringA, ringB, color, isStarShaped, kBothCaps);
}

void MeshBuilder::Solid(std::span<const glm::vec3> ringA, std::span<const glm::vec3> ringB,
                        const Color& color, bool isStarShaped, int caps) {
    size_t n = std::min(ringA.size(), ringB.size());
    if (n < 3) return;
    glm::vec3 inside = (Centroid(ringA.first(n)) + Centroid(ringB.first(n))) * 0.5f;
    for (size_t i = 0; i < n; ++i) {
        size_t j = (i + 1) % n;
        const glm::vec3 quad[4] = {ringA[i], ringA[j], ringB[j], ringB[i]};
        Face(quad, inside, color);
    }
    for (int cap : {kStartCap, kEndCap}) {
        if (!(caps & cap)) continue;
        std::span<const glm::vec3> ring = (cap == kStartCap ? ringA : ringB).first(n);
        // A fan from a corner needs two triangles fewer; the full detail keeps its fans as they
        // were built.
        if (!isStarShaped || (_Detail != MeshDetail::Full && IsFlatAndConvex(ring))) {
            Face(ring, inside, color);
            continue;
        }
        glm::vec3 centre = Centroid(ring);
        for (size_t i = 0; i < n; ++i) Triangle(centre, ring[i], ring[(i + 1) % n], inside, color);
    }
    _Mesh.MarkChanged();
}

void MeshBuilder::Slab(std::span<const ProfilePoint> profile, const Color& color, float x) {
    std::vector<glm::vec3> left, right;
    for (const ProfilePoint& p : profile) {
        left.push_back({x - p.halfWidth, p.y, p.z});
        right.push_back({x + p.halfWidth, p.y, p.z});
    }
    Loft(left, right, color, true);
}

void MeshBuilder::Block(const glm::vec3& center, const glm::vec3& size, const Color& color) {
    glm::vec3 h = size * 0.5f;
    const glm::vec3 bottom[4] = {center + glm::vec3(-h.x, -h.y, -h.z), center + glm::vec3(h.x, -h.y, -h.z),
                                 center + glm::vec3(h.x, -h.y, h.z), center + glm::vec3(-h.x, -h.y, h.z)};
    glm::vec3 top[4];
    for (int i = 0; i < 4; ++i) top[i] = bottom[i] + glm::vec3(0, size.y, 0);
    Loft(bottom, top, color);
}

void MeshBuilder::Beam(const glm::vec3& a, const glm::vec3& b, float thickness, float width,
                       const Color& color) {
    glm::vec3 along = b - a;
    if (glm::length(along) < 1e-6f) return;
    glm::vec3 across = glm::normalize(glm::cross(glm::vec3(1, 0, 0), along)) * (thickness * 0.5f);
    glm::vec3 side(width * 0.5f, 0, 0);
    const glm::vec3 start[4] = {a - across - side, a + across - side, a + across + side, a - across + side};
    glm::vec3 end[4];
    for (int i = 0; i < 4; ++i) end[i] = start[i] + along;
    Loft(start, end, color);
}

void MeshBuilder::Rod(const glm::vec3& center, const glm::vec3& axis, float radius, float length, int sides,
                      const Color& color) {
    Prism(center, axis, radius, length, sides, color, kBothCaps);
}

void MeshBuilder::Prism(const glm::vec3& center, const glm::vec3& axis, float radius, float length, int sides,
                        const Color& color, int caps) {
    sides = Sides(sides, radius);
    glm::vec3 u = Perpendicular(axis), v = glm::cross(axis, u);
    std::vector<glm::vec3> start, end;
    for (int i = 0; i < sides; ++i) {
        float angle = glm::two_pi<float>() * i / sides;
        glm::vec3 p = center + (u * std::cos(angle) + v * std::sin(angle)) * radius;
        start.push_back(p - axis * (length * 0.5f));
        end.push_back(p + axis * (length * 0.5f));
    }
    Solid(start, end, color, false, caps);
}

void MeshBuilder::Wheel(const glm::vec3& center, float radius, float width, const Color& tyre,
                        const Color& hub) {
    constexpr int kSides = 8;
    float outward = center.x >= 0 ? 1.f : -1.f;
    // The board looks down on a car: the face turned to the car's middle lies under its body.
    int outerCap = outward > 0 ? kEndCap : kStartCap;
    Prism(center, {1, 0, 0}, radius, width, kSides, tyre,
          _Detail == MeshDetail::Board ? outerCap : kBothCaps);
    const int hubSides = Sides(6, radius * 0.55f);
    // The hub sits just outside the tyre's outer face.
    float x = center.x + outward * (width * 0.5f + 0.004f);
    std::vector<glm::vec3> disc;
    for (int i = 0; i < hubSides; ++i) {
        float angle = glm::two_pi<float>() * (i + 0.5f) / hubSides;
        disc.push_back(
            {x, center.y + std::cos(angle) * radius * 0.55f, center.z + std::sin(angle) * radius * 0.55f});
    }
    Face(disc, {x - outward, center.y, center.z}, hub);
}

void MeshBuilder::Disc(const glm::vec3& center, float radius, int sides, const Color& color) {
    std::vector<glm::vec3> points;
    for (int i = 0; i < sides; ++i) {
        float angle = glm::two_pi<float>() * (i + 0.5f) / sides;
        points.push_back(center + glm::vec3(std::cos(angle) * radius, 0, std::sin(angle) * radius));
    }
    Face(points, center - glm::vec3(0, 1, 0), color);
}

void MeshBuilder::Floor(std::span<const glm::vec2> outline, float y, const Color& color) {
    std::vector<glm::vec3> points;
    for (const glm::vec2& p : outline) points.push_back({p.x, y, p.y});
    Face(points, Centroid(points) - glm::vec3(0, 1, 0), color);
}

}  // namespace mm
