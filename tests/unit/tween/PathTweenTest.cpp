/*
 * Checks the smooth curve through a list of waypoints, first as plain geometry and then as a tween
 * that drives a transform along it. Positions are asked for as shares of the curve's length, so a
 * tween with linear easing moves at constant speed. Most cases use one closed square with a lap of
 * one second, where a time in seconds is also a share of the lap and waypoint k is reached at k *
 * 0.25.
 */
#include "TweenFixture.h"

#include "engine/core/Transform.h"
#include "engine/tween/CatmullRomPath.h"

#include <vector>

using namespace mm;

namespace {

// A closed square lap: by symmetry half of its length lies at the opposite corner.
const std::vector<glm::vec3> kSquare = {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}};

// A flat lap for a car: positions are relative to the parent, the last waypoint joins the first,
// and the car turns about z only.
PathOptions TrackOptions() {
    PathOptions options;
    options.space = PathSpace::Local;
    options.resolution = 20;
    options.isClosed = true;
    options.orientation = PathOrientation::TopDown2D;
    return options;
}

// Compares by distance, so one tolerance covers all three axes. A tolerance of 0 demands the exact
// point.
void ExpectNear(const glm::vec3& a, const glm::vec3& b, float tolerance) {
    EXPECT_NEAR(glm::distance(a, b), 0, tolerance) << a.x << "," << a.y << "," << a.z;
}

}  // namespace

TEST(CatmullRomPath, PassesItsWaypointsAtTheirShares) {
    CatmullRomPath path(kSquare, true, 20);
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(path.WaypointShare(k), k * 0.25f, 1e-5f);
        ExpectNear(path.PointAt(path.WaypointShare(k)), kSquare[k], 1e-4f);
    }
    // The end of a closed path must be exactly its start, or a car would jump at the seam of each
    // lap.
    ExpectNear(path.PointAt(1), kSquare[0], 0);
    // Constant speed: equal shares cover equal lengths along the curve.
    float first = 0, last = 0;
    // Compares the first tenth of the lap, which leaves a corner, with the second, which runs
    // along the side. Stepping the raw curve parameter evenly would give different lengths here.
    for (int i = 0; i < 10; ++i) {
        first += glm::distance(path.PointAt(i * 0.01f), path.PointAt((i + 1) * 0.01f));
        last += glm::distance(path.PointAt(0.1f + i * 0.01f), path.PointAt(0.1f + (i + 1) * 0.01f));
    }
    EXPECT_NEAR(first, last, first * 0.01f);
}

TEST(CatmullRomPath, OpenPathEndsAtItsLastWaypoint) {
    CatmullRomPath path({{0, 0, 0}, {1, 0, 0}, {3, 0, 0}}, false, 8);
    ExpectNear(path.PointAt(1), {3, 0, 0}, 0);
    EXPECT_NEAR(path.Length(), 3, 1e-4f);
    // The stretches are 1 and 2 long, so the middle waypoint lies at 1 / 3 of the length and not
    // at half.
    EXPECT_NEAR(path.WaypointShare(1), 1.0f / 3, 1e-4f);
    EXPECT_EQ(path.WaypointShare(2), 1);
}

// With one waypoint the length is 0, so a share must not be worked out by dividing by it. With no
// waypoints the result is the origin.
TEST(CatmullRomPath, TooFewWaypointsStayPut) {
    CatmullRomPath one({{2, 3, 4}}, true, 20);
    ExpectNear(one.PointAt(0.5f), {2, 3, 4}, 0);
    EXPECT_EQ(one.Length(), 0);
    CatmullRomPath none({}, true, 20);
    ExpectNear(none.PointAt(0.5f), {0, 0, 0}, 0);
}

using PathTweens = TweenFixture;

TEST_F(PathTweens, EndlessLapsReportEachLoopOnWaypointZero) {
    Transform* car = NewTransform("car");
    int laps = 0;
    PathTween lap = Tweens::Path(car, kSquare, 1, TrackOptions());
    lap.SetLoops(-1, LoopType::Restart).SetEase(Ease::Linear).OnStepComplete([&] {
        ++laps;
        // A frame can run past the end of a lap, so the callback must see the car on waypoint zero
        // itself, not where the leftover time takes it.
        ExpectNear(car->LocalPosition(), kSquare[0], 1e-5f);
    });
    Run(3.5f, 1.0f / 60);
    EXPECT_EQ(laps, 3);
    EXPECT_TRUE(lap.IsPlaying());
    // After 3.5 laps the car is half a lap on, at the opposite corner.
    ExpectNear(car->LocalPosition(), kSquare[2], 1e-2f);
}

TEST_F(PathTweens, FacesAlongThePathAboutZ) {
    Transform* car = NewTransform("car");
    PathTween lap = Tweens::Path(car, kSquare, 1, TrackOptions());
    struct Case {
        float at;
        glm::vec3 heading;
    };
    // Middles of the sides, where the curve runs parallel to them.
    const Case cases[] = {
        {0.125f, {1, 0, 0}}, {0.375f, {0, 1, 0}}, {0.625f, {-1, 0, 0}}, {0.875f, {0, -1, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at);
        lap.Goto(c.at);
        // The car's up axis is its nose and its forward axis stays on +z, as for a flat sprite
        // seen from above.
        ExpectNear(car->Up(), c.heading, 1e-3f);
        ExpectNear(car->Forward(), {0, 0, 1}, 1e-5f);
    }
    PathOptions ahead = TrackOptions();
    // A quarter of the lap ahead of (0, 0) is (4, 0), so the heading is straight along x. The
    // curve's own direction at that corner would be diagonal.
    ahead.lookAhead = 0.25f;  // from the start, look at the next corner
    Transform* other = NewTransform("other");
    Tweens::Path(other, kSquare, 1, ahead).Goto(0);
    ExpectNear(other->Up(), {1, 0, 0}, 1e-3f);
}

TEST_F(PathTweens, StartsAtAnyWaypointAfterADelay) {
    Transform* car = NewTransform("car");
    PathTween lap = Tweens::Path(car, kSquare, 1, TrackOptions());
    lap.SetLoops(-1).SetDelay(0.5f);
    lap.GotoWaypoint(1, true);
    ExpectNear(car->LocalPosition(), kSquare[1], 1e-4f);
    // Elapsed time leaves out the delay: waypoint 1 is at 0.25 of a one-second lap, and the half
    // second of waiting is still to come.
    EXPECT_NEAR(lap.Elapsed(), 0.25, 1e-5);
    Run(0.25f);
    ExpectNear(car->LocalPosition(), kSquare[1], 1e-4f);  // still waiting
    // Of this half second, 0.25 uses up the rest of the delay and 0.25 moves the car one waypoint
    // on.
    Run(0.5f);
    ExpectNear(car->LocalPosition(), kSquare[2], 1e-3f);
    lap.GotoWaypoint(7);  // wraps: waypoint 3
    ExpectNear(car->LocalPosition(), kSquare[3], 1e-4f);
}

TEST_F(PathTweens, WorldSpacePathIgnoresTheParent) {
    Transform* parent = NewTransform("track");
    parent->SetPosition({100, 0, 0});
    Transform* car = NewTransform("car");
    // With false the car keeps its local position, so it starts at world x 100, away from the
    // path. A path taken as local would end up at x 104 instead of 4.
    car->SetParent(parent, false);
    PathOptions options;  // world space, no turning
    Tweens::Path(car, kSquare, 1, options).SetEase(Ease::Linear);
    Run(0.5f);
    ExpectNear(car->Position(), kSquare[2], 1e-2f);
    // The default options leave the rotation untouched, hence the exact comparison.
    ExpectNear(car->LocalEulerAngles(), {0, 0, 0}, 0);
}
