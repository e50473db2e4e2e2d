#pragma once
// CatmullRomPath: a smooth curve through waypoints, measured by arc length so that a point
// moving along it at a constant share per second moves at a constant speed. Each segment is
// sampled `resolution` times to measure it.

#include <glm/glm.hpp>

#include <vector>

namespace mm {

class CatmullRomPath {
public:
    CatmullRomPath(std::vector<glm::vec3> waypoints, bool isClosed, int resolution);

    // The point at `share` (0..1) of the path's length; 0 is waypoint 0, 1 the end (waypoint 0
    // again on a closed path).
    glm::vec3 PointAt(float share) const;
    // The direction of travel at `share` (not normalised; zero where the path stands still).
    glm::vec3 TangentAt(float share) const;
    // The share of the length at which the path passes waypoint `index`.
    float WaypointShare(int index) const;

    float Length() const { return _Cumulative.empty() ? 0 : _Cumulative.back(); }
    int WaypointCount() const { return static_cast<int>(_Points.size()); }
    bool IsClosed() const { return _IsClosed; }

private:
    int SegmentCount() const;
    const glm::vec3& Control(int index) const;
    glm::vec3 Evaluate(int segment, float t) const;
    glm::vec3 Derivative(int segment, float t) const;
    // Segment and curve parameter of the point at `share`.
    void Locate(float share, int& segment, float& t) const;

    std::vector<glm::vec3> _Points;
    bool _IsClosed;
    int _Resolution;
    std::vector<float> _Cumulative;  // length up to each sample, SegmentCount() * _Resolution + 1
};

}  // namespace mm
