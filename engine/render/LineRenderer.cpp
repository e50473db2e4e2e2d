/*
 * Turns a list of points into a flat ribbon of triangles. Collect brings the points to world
 * space, measures the distance along them, places two vertices at each point and hands the batch
 * the triangles in pieces. The geometry is rebuilt from _Points on each Collect, so an edited
 * point needs no change notice.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/Batch2D.h"

#include <algorithm>

namespace mm {

// A negative count empties the list.
void LineRenderer::SetPositionCount(int count) {
    glm::vec3 fill = _Points.empty() ? glm::vec3(0) : _Points.back();
    _Points.resize(std::max(0, count), fill);
}

// Measures the points as stored, so for local points the transform's scale is not counted.
float LineRenderer::Length() const {
    float length = 0;
    for (size_t i = 1; i < _Points.size(); ++i) length += glm::distance(_Points[i - 1], _Points[i]);
    return length;
}

void LineRenderer::Collect(RenderContext& context) {
    if (_Points.size() < 2) return;
    const glm::mat4& model = GetTransform()->LocalToWorldMatrix();
    std::vector<glm::vec3> points(_Points.size());
    std::vector<float> along(_Points.size(), 0.f);
    for (size_t i = 0; i < _Points.size(); ++i) {
        points[i] = useWorldSpace ? _Points[i] : glm::vec3(model * glm::vec4(_Points[i], 1));
        if (i > 0) along[i] = along[i - 1] + glm::distance(points[i - 1], points[i]);
    }
    // When all points coincide, 1 avoids a division by zero and leaves t at 0, the start width and
    // colour.
    float total = along.back() > 0 ? along.back() : 1.f;
    glm::vec3 planeNormal = GetTransform()->Forward();

    std::vector<Vertex2D> vertices;
    vertices.reserve(points.size() * 2);
    for (size_t i = 0; i < points.size(); ++i) {
        // The tangent runs between both neighbours, which evens out corners; an end point uses its
        // single neighbour.
        glm::vec3 tangent = points[std::min(i + 1, points.size() - 1)] - points[i > 0 ? i - 1 : 0];
        glm::vec3 facing =
            alignment == LineAlignment::View ? context.cameraPosition - points[i] : planeNormal;
        glm::vec3 side = glm::cross(tangent, facing);
        float sideLength = glm::length(side);
        // A tangent that is zero or parallel to the facing has no sideways direction, so the
        // ribbon pinches to no width there.
        side = sideLength > 1e-6f ? side / sideLength : glm::vec3(0);
        float t = along[i] / total;
        float half = (startWidth + (endWidth - startWidth) * t) / 2;
        Color color = Color::Lerp(startColor, endColor, t);
        vertices.push_back({points[i] - side * half, {0, 0}, color});
        vertices.push_back({points[i] + side * half, {0, 1}, color});
    }
    // The batch takes 16-bit indices: long lines go in pieces that share their end points.
    constexpr size_t kPointsPerPiece = 16000;
    Batch2D& batch = context.batch;
    batch.SetSortingOrder(sortingOrder);
    batch.SetTransform(glm::mat4(1));
    std::vector<uint16_t> indices;
    // With 20000 points the pieces start at 0 and 15999 and hold 16000 and 4001 points. The
    // highest index in a piece is 31999, within 16 bits.
    for (size_t first = 0; first + 1 < points.size(); first += kPointsPerPiece - 1) {
        size_t count = std::min(kPointsPerPiece, points.size() - first);
        indices.clear();
        for (size_t i = 0; i + 1 < count; ++i) {
            auto a = static_cast<uint16_t>(2 * i);
            indices.insert(indices.end(),
                           {a, uint16_t(a + 1), uint16_t(a + 3), a, uint16_t(a + 3), uint16_t(a + 2)});
        }
        batch.DrawTriangles(std::span(vertices).subspan(first * 2, count * 2), indices);
    }
}

}  // namespace mm
