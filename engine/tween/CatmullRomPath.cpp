/*
 * Builds a table of running chord lengths along a Catmull-Rom spline once, in the constructor, and
 * answers later queries from it. A share of the length is looked up in the table by Locate, which
 * turns it into a segment and a curve parameter for Evaluate or Derivative. Waypoints and table
 * don't change afterwards, so the two stay in step.
 */
#include "engine/tween/CatmullRomPath.h"

#include <algorithm>

namespace mm {

// The resolution is raised to at least 1 because it is a divisor here and in Locate. With fewer
// than two waypoints the table stays empty and Length is 0.
CatmullRomPath::CatmullRomPath(std::vector<glm::vec3> waypoints, bool isClosed, int resolution)
    : _Points(std::move(waypoints)), _IsClosed(isClosed), _Resolution(std::max(resolution, 1)) {
    int segments = SegmentCount();
    if (segments == 0) return;
    _Cumulative.reserve(segments * _Resolution + 1);
    _Cumulative.push_back(0);
    for (int s = 0; s < segments; ++s) {
        glm::vec3 previous = Evaluate(s, 0);
        for (int i = 1; i <= _Resolution; ++i) {
            glm::vec3 point = Evaluate(s, static_cast<float>(i) / _Resolution);
            _Cumulative.push_back(_Cumulative.back() + glm::distance(previous, point));
            previous = point;
        }
    }
}

int CatmullRomPath::SegmentCount() const {
    int count = WaypointCount();
    if (count < 2) return 0;
    // A closed path has one more segment, from the last waypoint back to the first.
    return _IsClosed ? count : count - 1;
}

const glm::vec3& CatmullRomPath::Control(int index) const {
    int count = WaypointCount();
    // The double modulo keeps negative indices in range: with 4 waypoints, -1 becomes 3. An open
    // path repeats its end waypoints instead.
    if (_IsClosed) return _Points[((index % count) + count) % count];
    return _Points[std::clamp(index, 0, count - 1)];
}

// Runs from waypoint `segment` at t = 0 to the next at t = 1; the outer two controls only shape
// the bend.
glm::vec3 CatmullRomPath::Evaluate(int segment, float t) const {
    const glm::vec3& p0 = Control(segment - 1);
    const glm::vec3& p1 = Control(segment);
    const glm::vec3& p2 = Control(segment + 1);
    const glm::vec3& p3 = Control(segment + 2);
    float t2 = t * t;
    float t3 = t2 * t;
    return 0.5f * (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
}

glm::vec3 CatmullRomPath::Derivative(int segment, float t) const {
    const glm::vec3& p0 = Control(segment - 1);
    const glm::vec3& p1 = Control(segment);
    const glm::vec3& p2 = Control(segment + 1);
    const glm::vec3& p3 = Control(segment + 2);
    return 0.5f * ((p2 - p0) + 2.0f * (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t +
                   3.0f * (3.0f * p1 - p0 - 3.0f * p2 + p3) * t * t);
}

// Needs at least one segment, which callers check first. With resolution 4, halfway between
// samples 6 and 7 gives segment 1 and t = (2 + 0.5) / 4 = 0.625.
void CatmullRomPath::Locate(float share, int& segment, float& t) const {
    int samples = static_cast<int>(_Cumulative.size()) - 1;
    float distance = std::clamp(share, 0.0f, 1.0f) * Length();
    // The last sample whose length does not exceed the distance.
    auto upper = std::upper_bound(_Cumulative.begin(), _Cumulative.end(), distance);
    // At the full length upper_bound returns the end; the clamp leaves a following sample to read,
    // and `within` then becomes 1.
    int sample = std::clamp(static_cast<int>(upper - _Cumulative.begin()) - 1, 0, samples - 1);
    float span = _Cumulative[sample + 1] - _Cumulative[sample];
    // Coinciding samples have no span to divide by.
    float within = span > 0 ? std::clamp((distance - _Cumulative[sample]) / span, 0.0f, 1.0f) : 0;
    segment = sample / _Resolution;
    t = (static_cast<float>(sample % _Resolution) + within) / _Resolution;
}

glm::vec3 CatmullRomPath::PointAt(float share) const {
    if (_Points.empty()) return glm::vec3(0);
    if (SegmentCount() == 0 || share <= 0) return _Points.front();
    if (share >= 1) return _IsClosed ? _Points.front() : _Points.back();
    int segment;
    float t;
    Locate(share, segment, t);
    return Evaluate(segment, t);
}

glm::vec3 CatmullRomPath::TangentAt(float share) const {
    if (SegmentCount() == 0) return glm::vec3(0);
    int segment;
    float t;
    Locate(share, segment, t);
    return Derivative(segment, t);
}

float CatmullRomPath::WaypointShare(int index) const {
    float length = Length();
    int segments = SegmentCount();
    if (length <= 0 || index <= 0) return 0;
    // On a closed path an index equal to the waypoint count wraps to 0 and so yields share 0, not
    // 1.
    if (_IsClosed) index %= WaypointCount();
    if (index >= segments) return 1;
    return _Cumulative[index * _Resolution] / length;
}

}  // namespace mm
