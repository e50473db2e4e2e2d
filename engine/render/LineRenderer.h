#pragma once
// LineRenderer: a ribbon through a list of points, its width and colour blended from start to
// end along its length. Points can be appended one at a time (a path being drawn with a finger).

#include "engine/render/Color.h"
#include "engine/render/Renderer.h"

#include <glm/glm.hpp>

#include <vector>

namespace mm {

enum class LineAlignment {
    View,        // the ribbon turns to face the camera
    TransformZ,  // the ribbon lies in its transform's XY plane (flat on the ground when rotated so)
};

class LineRenderer : public Renderer {
public:
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = Color::White();
    Color endColor = Color::White();
    bool useWorldSpace = true;  // otherwise points are in the object's local space
    LineAlignment alignment = LineAlignment::View;

    int PositionCount() const { return static_cast<int>(_Points.size()); }
    const std::vector<glm::vec3>& Positions() const { return _Points; }
    glm::vec3 GetPosition(int index) const { return _Points.at(index); }
    void SetPosition(int index, const glm::vec3& point) { _Points.at(index) = point; }
    void SetPositions(std::vector<glm::vec3> points) { _Points = std::move(points); }
    void AddPoint(const glm::vec3& point) { _Points.push_back(point); }
    // Shrinks or grows the list; new points repeat the last one (or the origin).
    void SetPositionCount(int count);
    void Clear() { _Points.clear(); }
    float Length() const;

    void Collect(RenderContext& context) override;

private:
    std::vector<glm::vec3> _Points;
};

}  // namespace mm
