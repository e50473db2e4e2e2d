#pragma once
// PathTween: moves a Transform along a Catmull-Rom curve through waypoints at constant speed,
// optionally turning it to face along the path. The track's cars run on it: closed path,
// endless restarting loops, a lap reported by OnStepComplete, a start at any waypoint.

#include "engine/core/Transform.h"
#include "engine/tween/CatmullRomPath.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenCore.h"

#include <glm/glm.hpp>

#include <memory>
#include <vector>

namespace mm {

enum class PathSpace { World, Local };

enum class PathOrientation {
    None,
    // Turns about Z only, so that the object's up axis (+Y) points along the path in the X/Y
    // plane: a top-down picture drives nose first.
    TopDown2D,
};

struct PathOptions {
    PathSpace space = PathSpace::World;
    int resolution = 20;  // samples per segment for the constant-speed measure
    bool isClosed = true;
    PathOrientation orientation = PathOrientation::None;
    // Face the point this share of the path ahead; 0 faces along the path's tangent.
    float lookAhead = 0;
};

class PathTweenCore final : public TweenCore {
public:
    PathTweenCore(Transform* transform, std::vector<glm::vec3> waypoints, float duration,
                  const PathOptions& options);

    const CatmullRomPath& Path() const { return _Path; }

protected:
    void Render(float eased, bool callbacks) override;

private:
    void Face(float share);

    Transform* _Transform;
    CatmullRomPath _Path;
    PathOptions _Options;
};

class PathTween : public Tween {
public:
    PathTween() = default;
    explicit PathTween(const Tween& tween) : Tween(tween) {}

    // Moves to the moment the path passes waypoint `index`, within the first loop (exact for
    // the linear ease a track uses).
    PathTween& GotoWaypoint(int index, bool andPlay = false);
};

}  // namespace mm
