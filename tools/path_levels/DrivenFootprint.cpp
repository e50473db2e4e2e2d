/*
 * Replays routes as timed drives and looks for overlapping rectangles on the ground. DrivenCar
 * turns a route into points, legs and turns and tells where the car may be at a given moment.
 * DrivenTrack asks it once per time step in its constructor, ends with the parked footprint and
 * then works from the stored samples alone. CheckDrivenFootprints builds a track per car and
 * compares them by sample index, which needs one common sample interval.
 */
#include "tools/path_levels/DrivenFootprint.h"

#include "src/pathlevels/data/PathLevelGeometry.h"

#include <fmt/format.h>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include <algorithm>
#include <array>
#include <cmath>

namespace mm {

namespace {

using Geometry = PathLevelGeometry;

// Bullet reports a contact a little before two boxes meet.
constexpr float kContactMargin = 0.05f;

// A rectangle on the ground (x, z): centre, unit axis along it, half sizes along and across.
struct GroundBox {
    glm::vec2 centre;
    glm::vec2 along;
    float halfAlong, halfAcross;

    glm::vec2 Across() const { return {-along.y, along.x}; }
    std::array<glm::vec2, 4> Corners() const {
        glm::vec2 a = along * halfAlong, c = Across() * halfAcross;
        return {centre + a + c, centre + a - c, centre - a - c, centre - a + c};
    }
};

// Half the box's extent along `axis`.
float Reach(const GroundBox& box, glm::vec2 axis) {
    // Both half sizes are projected onto the axis, which must have length 1. A box with half sizes
    // 2 and 1 seen along a diagonal reaches (2 + 1) * 0.707, about 2.12.
    return box.halfAlong * std::abs(glm::dot(box.along, axis)) +
           box.halfAcross * std::abs(glm::dot(box.Across(), axis));
}

// Separating axes: two rectangles overlap unless one of their four edge directions parts them.
bool Overlap(const GroundBox& a, const GroundBox& b) {
    glm::vec2 between = b.centre - a.centre;
    for (glm::vec2 axis : {a.along, a.Across(), b.along, b.Across()})
        if (std::abs(glm::dot(between, axis)) > Reach(a, axis) + Reach(b, axis)) return false;
    return true;
}

// World z ends up in the y of the result, so .y of a ground point means z.
glm::vec2 Ground(const glm::vec3& point) {
    return {point.x, point.z};
}

glm::vec2 HeadingAxis(int degrees) {
    float radians = glm::radians(static_cast<float>(degrees));
    return {std::sin(radians), std::cos(radians)};  // 0 faces +Z, 90 faces +X
}

GroundBox CarBox(glm::vec2 centre, glm::vec2 along) {
    return {centre, along, Geometry::kCarFootprintLength / 2 + kContactMargin,
            Geometry::kCarFootprintWidth / 2 + kContactMargin};
}

// One car driving its route: legs between the cell centres where the heading changes.
class DrivenCar {
public:
    // Needs a route of two or more cells without repeats in a row: normalize has no direction for
    // a zero step, and ParkedFootprint reads the last leg.
    DrivenCar(const PathLevelData& level, const PathLevelCar& car, const PathRoute& route) {
        _Points.push_back(Ground(level.CellCentre(route.front())));
        glm::vec2 heading = HeadingAxis(car.heading);
        _Turns.push_back({0, heading, heading});
        for (size_t i = 1; i < route.size(); ++i) {
            glm::vec2 point = Ground(level.CellCentre(route[i]));
            glm::vec2 direction = glm::normalize(point - _Points.back());
            // _Length does not include this step yet, so the quotient is the time at which the car
            // passes the corner. The first step gets an entry at time 0 even if the car already
            // faces that way; testing i first also keeps _Legs.back() from being read while the
            // list is empty.
            if (i == 1 || direction != _Legs.back())
                _Turns.push_back({_Length / Geometry::kDriveSpeed, _Turns.back().to, direction});
            _Legs.push_back(direction);
            _Length += glm::distance(point, _Points.back());
            _Points.push_back(point);
        }
    }

    // The look time is added because a turn begun late may still be going on when the car arrives.
    float DriveSeconds() const { return _Length / Geometry::kDriveSpeed + Geometry::kLookSeconds; }

    // The footprints the car may cover at `seconds` after the finger lifts: while it turns, the
    // heading it leaves, the one it takes and the one between (the turn's easing is the game's).
    std::vector<GroundBox> FootprintsAt(float seconds) const {
        glm::vec2 centre = PositionAt(seconds * Geometry::kDriveSpeed);
        const Turn* turn = &_Turns.front();
        // _Turns is in time order, so the last entry that has begun wins. At time 0 that is the
        // first step's turn, not the starting entry before it.
        for (const Turn& next : _Turns)
            if (next.seconds <= seconds) turn = &next;
        if (seconds - turn->seconds >= Geometry::kLookSeconds || turn->from == turn->to)
            return {CarBox(centre, turn->to)};
        glm::vec2 between = turn->from + turn->to;
        std::vector<GroundBox> boxes{CarBox(centre, turn->from), CarBox(centre, turn->to)};
        // The sum of two unit vectors points halfway: headings 0 and 90 give (1, 1), or 45
        // degrees. For opposite headings it is near zero and cannot be normalized, so only the two
        // end positions are used.
        if (glm::length(between) > 1e-3f) boxes.push_back(CarBox(centre, glm::normalize(between)));
        return boxes;
    }

    GroundBox ParkedFootprint() const { return CarBox(_Points.back(), _Legs.back()); }

private:
    struct Turn {
        float seconds;  // when the car passes the point where the heading changes
        glm::vec2 from, to;
    };

    glm::vec2 PositionAt(float distance) const {
        for (size_t i = 1; i < _Points.size(); ++i) {
            float leg = glm::distance(_Points[i - 1], _Points[i]);
            // What is left of distance after the earlier legs is the way into this one: 3 along
            // legs of 2 and 2 ends 1 into the second.
            if (distance <= leg) return _Points[i - 1] + _Legs[i - 1] * distance;
            distance -= leg;
        }
        return _Points.back();
    }

    std::vector<glm::vec2> _Points;
    std::vector<glm::vec2> _Legs;  // unit direction of each step
    std::vector<Turn> _Turns;
    float _Length = 0;
};

bool AnyOverlap(const std::vector<GroundBox>& a, const std::vector<GroundBox>& b) {
    for (const GroundBox& one : a)
        for (const GroundBox& other : b)
            if (Overlap(one, other)) return true;
    return false;
}

std::string CellText(const PathLevelData& level, glm::vec2 point) {
    glm::vec2 origin = Ground(level.CellCentre({0, 0}));
    glm::vec2 cell = glm::round((point - origin) / PathLevelData::kCellSize);
    return fmt::format("[{}, {}]", static_cast<int>(cell.x), static_cast<int>(cell.y));
}

// Farther apart than this, two car footprints cannot meet whatever their headings.
const float kApartDistance = 2 * glm::length(glm::vec2(Geometry::kCarFootprintLength / 2 + kContactMargin,
                                                       Geometry::kCarFootprintWidth / 2 + kContactMargin));

}  // namespace

struct DrivenTrack::Sample {
    glm::vec2 centre;
    std::vector<GroundBox> boxes;
};

DrivenTrack::DrivenTrack(const PathLevelData& level, size_t carIndex, const PathRoute& route,
                         float sampleSeconds)
    : _SampleSeconds(sampleSeconds), _IsTruck(level.cars[carIndex].isTruck) {
    DrivenCar car(level, level.cars[carIndex], route);
    for (float at = 0; at <= car.DriveSeconds(); at += sampleSeconds) {
        std::vector<GroundBox> boxes = car.FootprintsAt(at);
        // Braces evaluate from left to right, so the centre is read before boxes is moved from.
        _Samples.push_back({boxes.front().centre, std::move(boxes)});
    }
    // The resting place must stay the last sample: SampleAt repeats it for later moments and
    // IsParkedInside reads it from there.
    GroundBox parked = car.ParkedFootprint();
    _Samples.push_back({parked.centre, {parked}});
}

// Defaulted here, where Sample is complete, because destroying the vector of samples needs the
// full type.
DrivenTrack::~DrivenTrack() = default;
DrivenTrack::DrivenTrack(DrivenTrack&&) noexcept = default;

const DrivenTrack::Sample& DrivenTrack::SampleAt(size_t index) const {
    return _Samples[std::min(index, _Samples.size() - 1)];
}

std::optional<float> DrivenTrack::FirstContact(const DrivenTrack& other) const {
    // Runs to the end of the longer drive; the shorter track goes on as a parked car, which can
    // still be hit. Sample 40 at 0.005 s intervals is reported as 0.20 s.
    const size_t count = std::max(_Samples.size(), other._Samples.size());
    for (size_t index = 0; index < count; ++index) {
        const Sample& mine = SampleAt(index);
        const Sample& theirs = other.SampleAt(index);
        if (glm::distance(mine.centre, theirs.centre) > kApartDistance) continue;
        if (AnyOverlap(mine.boxes, theirs.boxes)) return static_cast<float>(index) * _SampleSeconds;
    }
    return std::nullopt;
}

std::optional<float> DrivenTrack::FirstObstacleContact(const PathLevelData& level) const {
    if (_IsTruck) return std::nullopt;
    constexpr float kHalfObstacle = Geometry::kObstacleSize.x / 2;
    std::vector<GroundBox> obstacles;
    // Obstacle squares line up with the world axes and are not grown, so the margin counts once
    // here but twice between two cars.
    for (PathCell cell : level.obstacles)
        obstacles.push_back({Ground(level.CellCentre(cell)), {0, 1}, kHalfObstacle, kHalfObstacle});
    for (size_t index = 0; index < _Samples.size(); ++index)
        if (AnyOverlap(_Samples[index].boxes, obstacles)) return static_cast<float>(index) * _SampleSeconds;
    return std::nullopt;
}

glm::vec2 DrivenTrack::CentreAt(float seconds) const {
    return SampleAt(static_cast<size_t>(seconds / _SampleSeconds)).centre;
}

bool DrivenTrack::IsParkedInside(glm::vec2 bay) const {
    // Inside the bars of its frame, measured without the contact margin.
    constexpr float kInside = Geometry::kBayFrameSide / 2 - Geometry::kBayFrameBar;
    GroundBox parked = _Samples.back().boxes.front();
    parked.halfAlong -= kContactMargin;
    parked.halfAcross -= kContactMargin;
    for (glm::vec2 corner : parked.Corners())
        if (std::abs(corner.x - bay.x) > kInside || std::abs(corner.y - bay.y) > kInside) return false;
    return true;
}

// The routes must follow the order of level.cars. Faults are reported in car order, not by time:
// if the first car touches the second at 3 s and the third at 1 s, the text names the second.
std::string CheckDrivenFootprints(const PathLevelData& level, const std::vector<PathRoute>& routes) {
    std::vector<DrivenTrack> tracks;
    for (size_t i = 0; i < level.cars.size(); ++i) tracks.emplace_back(level, i, routes[i]);
    for (size_t a = 0; a < tracks.size(); ++a) {
        for (size_t b = a + 1; b < tracks.size(); ++b)
            if (std::optional<float> at = tracks[a].FirstContact(tracks[b]))
                return fmt::format("cars {} and {} touch {:.2f} s after the finger lifts, near {}",
                                   level.cars[a].slot, level.cars[b].slot, *at,
                                   CellText(level, tracks[a].CentreAt(*at)));
        if (std::optional<float> at = tracks[a].FirstObstacleContact(level))
            return fmt::format("car {} touches an obstacle {:.2f} s after the finger lifts, near {}",
                               level.cars[a].slot, *at, CellText(level, tracks[a].CentreAt(*at)));
    }
    // The bay comes from the car's park cell, not from the route, so this also ties the route's
    // end to the bay meant for the car.
    for (size_t i = 0; i < tracks.size(); ++i)
        if (!tracks[i].IsParkedInside(Ground(level.CellCentre(level.cars[i].park))))
            return fmt::format("car {} does not stand wholly inside its bay", level.cars[i].slot);
    return {};
}

}  // namespace mm
