/*
 * Moves a Transform along a waypoint curve: the eased progress that reaches Render is used
 * directly as the share of the path, first for the position and then, in top-down mode, for the
 * facing. GotoWaypoint goes the other way, turning a waypoint's share into seconds for Goto.
 */
#include "engine/tween/PathTween.h"

#include "engine/core/Log.h"

#include <glm/gtc/constants.hpp>

#include <cmath>

namespace mm {

PathTweenCore::PathTweenCore(Transform* transform, std::vector<glm::vec3> waypoints, float duration,
                             const PathOptions& options)
    : TweenCore(duration, Ease::Linear),
      _Transform(transform),
      _Path(std::move(waypoints), options.isClosed, options.resolution),
      _Options(options) {
    if (_Path.WaypointCount() < 2) Log::Warning("[Tween] a path needs at least two waypoints");
}

void PathTweenCore::Render(float eased, bool) {
    if (_Path.WaypointCount() == 0) return;
    glm::vec3 point = _Path.PointAt(eased);
    if (_Options.space == PathSpace::Local)
        _Transform->SetLocalPosition(point);
    else
        _Transform->SetPosition(point);
    if (_Options.orientation == PathOrientation::TopDown2D) Face(eased);
}

void PathTweenCore::Face(float share) {
    glm::vec3 direction;
    if (_Options.lookAhead > 0) {
        float ahead = share + _Options.lookAhead;
        // On a closed path the look-ahead point wraps past the seam: 0.98 + 0.05 becomes 0.03.
        if (_Path.IsClosed()) ahead -= std::floor(ahead);
        direction = _Path.PointAt(ahead) - _Path.PointAt(share);
    } else {
        direction = _Path.TangentAt(share);
    }
    if (direction.x * direction.x + direction.y * direction.y < 1e-12f) return;  // standing still
    // The quarter turn is taken off because +Y is the nose: direction (0, 1) gives angle 0, and
    // (1, 0) gives -90 degrees.
    float angle = std::atan2(direction.y, direction.x) - glm::half_pi<float>();
    glm::quat rotation = glm::angleAxis(angle, glm::vec3(0, 0, 1));
    if (_Options.space == PathSpace::Local)
        _Transform->SetLocalRotation(rotation);
    else
        _Transform->SetRotation(rotation);
}

PathTween& PathTween::GotoWaypoint(int index, bool andPlay) {
    if (auto core = Lock()) {
        const CatmullRomPath& path = static_cast<PathTweenCore&>(*core).Path();
        int count = path.WaypointCount();
        // The second modulo is needed because % keeps the sign in C++: of 5 waypoints, -1 becomes
        // 4 and 5 becomes 0.
        if (count > 0) index = ((index % count) + count) % count;
        Goto(path.WaypointShare(index) * core->Duration(), andPlay);
    }
    return *this;
}

}  // namespace mm
