// The parking play's rules that are plain arithmetic: swipes, grid snapping, rewards, pacing,
// layout, framing, rate limits.

#include "engine/core/Transform.h"
#include "src/parking/CameraController.h"
#include "src/parking/Coin.h"
#include "src/parking/CoinsRain.h"
#include "src/parking/EnvironmentController.h"
#include "src/parking/GameAudioController.h"
#include "src/parking/GameController.h"
#include "src/parking/LevelController.h"
#include "src/parking/LevelObjectsSpawner.h"
#include "src/parking/MovableController.h"
#include "src/parking/ObstacleCollisionAnimation.h"
#include "src/parking/ObstacleController.h"
#include "src/parking/TutorialController.h"
#include "src/parking/UITouchHandler.h"
#include "src/parkingdata/LevelDatabase.h"
#include "src/parkingdata/StoreDatabase.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <set>

namespace mm {
namespace {

// Runs tables of inputs through the static rule functions of the parking controllers and compares
// the results with worked values, mostly without building any objects. Vectors go through
// ExpectNear, which checks each axis by itself so that a failure tells which one is off. Two tests
// do more than look up rows: the camera test projects the lot's corners to pixels itself, and the
// level draw is repeated until each possible level has surely come up. The last test ties the
// reward rule to the level file and the store's prices by playing through them in order.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// The rows fit one rule: only the part of delta along the car's axis counts, and zero goes to the
// positive side. So {80, 0} on a car at 0 has y = 0 and gives +z, while {80, 10} at -90 has x
// above 0 and gives -x.
TEST(SwipeDirectionTest, TheCarsHeadingPicksTheAxisAndTheSwipeTheWay) {
    // delta = press − current, y up: a finger moving right or up gives +x or +z.
    const struct {
        int angle;
        glm::vec2 delta;
        glm::vec3 direction;
    } cases[] = {
        {0, {80, 0}, {0, 0, 1}},     // a finger moving left on a car along the field: +z
        {0, {0, -80}, {0, 0, 1}},    // up
        {0, {0, 80}, {0, 0, -1}},    // down
        {180, {0, -80}, {0, 0, 1}},  // up, against its heading
        {90, {-80, 0}, {1, 0, 0}},   // right
        {90, {80, 0}, {-1, 0, 0}},   // left
        {270, {0, -80}, {1, 0, 0}},  // straight up on a car across the field: delta.x = 0 counts as right
        {-90, {80, 10}, {-1, 0, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MovableController::SwipeDirection(c.angle, c.delta), c.direction) << c.angle;
}

TEST(SnapPositionTest, ACarReturnsToItsCellUnlessItWasMostlyThrough) {
    const glm::vec3 offset{0.5f, 0, -1};  // a 1 x 2 car at angle 0
    const glm::vec3 start{3.5f, 0, 6};
    const struct {
        float travelled;
        float expectedZ;
    } cases[] = {{0.6f, 6}, {0.8f, 6}, {0.9f, 7}, {1.4f, 7}, {0, 6}};
    // The rows fit taking the offset off, pulling back a third of a cell against the travel and
    // rounding. With 0.8 travelled, z is 6.8 + 1 - 0.33 = 7.47, which rounds to 7 and gives 6 once
    // the offset is back. With 0.9 it is 7.57, which rounds to 8 and gives 7.
    for (const auto& c : cases) {
        const glm::vec3 moved = start + glm::vec3(0, 0, c.travelled);
        ExpectNear(MovableController::SnapPosition(moved, offset, {0, 0, 1}), {3.5f, 0, c.expectedZ});
    }
    // Backwards along -x the same third of a cell applies the other way.
    ExpectNear(MovableController::SnapPosition({2.4f, 0, 6.5f}, {-1, 0, -0.5f}, {-1, 0, 0}), {3, 0, 6.5f});
}

// Only the coordinate along the direction changes, to 0 or to the field's size on that axis.
// Reversing cars go 1.5 beyond it: 7 becomes 8.5 and 0 becomes -1.5.
TEST(EdgeTargetTest, LeavingCarsDriveToTheEdgeAndReversingOnesABitFurther) {
    const glm::ivec2 field{5, 7};
    const glm::vec3 at{2.5f, 0, 3};
    const struct {
        glm::vec3 direction;
        bool isBackwards;
        glm::vec3 target;
    } cases[] = {
        {{0, 0, 1}, false, {2.5f, 0, 7}},   {{0, 0, -1}, false, {2.5f, 0, 0}},
        {{1, 0, 0}, false, {5, 0, 3}},      {{-1, 0, 0}, false, {0, 0, 3}},
        {{0, 0, 1}, true, {2.5f, 0, 8.5f}}, {{0, 0, -1}, true, {2.5f, 0, -1.5f}},
        {{1, 0, 0}, true, {6.5f, 0, 3}},    {{-1, 0, 0}, true, {-1.5f, 0, 3}},
    };
    for (const auto& c : cases)
        ExpectNear(MovableController::EdgeTarget(at, c.direction, c.isBackwards, field), c.target);
}

TEST(ReversingTurnTest, AtSpeedTwentyTheCarBrakesWithinFiveHundredthsOfASecond) {
    const MovableController::ReversingTurnShape shape = MovableController::ReversingTurn(20);
    EXPECT_FLOAT_EQ(shape.duration, 0.05f);
    // Half of speed times duration, 20 * 0.05 / 2, as for even braking down to a stop.
    EXPECT_FLOAT_EQ(shape.distance, 0.5f);
    // The radius that lets two arcs of 0.5 make a quarter turn: 2 * 0.5 / (pi / 2) = 0.6366.
    EXPECT_NEAR(shape.radius, 0.636f, 1e-3f);
    // Two arcs of distance / radius each turn the car by a quarter.
    EXPECT_NEAR(2 * shape.distance / shape.radius, M_PI / 2, 1e-5);
}

// In these rows an odd number of completed levels pays one more than an even one: 24 cars pay 1
// after 0 and 2 after 7. Past fifty the pay is one higher, so 26 cars give 2 or 3. At 25 cars,
// where the double is exactly 50, both rows pay 50.
TEST(RewardAmountTest, TwiceTheCarsBelowFiftyPayOneOrTwo) {
    const struct {
        int cars, completed, amount;
    } cases[] = {{3, 0, 1},   {5, 0, 1},  {5, 1, 2},  {24, 0, 1}, {24, 7, 2}, {25, 0, 50},
                 {25, 1, 50}, {26, 0, 2}, {26, 1, 3}, {30, 4, 2}, {30, 5, 3}};
    for (const auto& c : cases)
        EXPECT_EQ(LevelController::RewardAmount(c.cars, c.completed), c.amount)
            << c.cars << " cars, " << c.completed;
}

TEST(NextActualLevelTest, LevelsPlayInOrderThenTheHardestFifthWithoutRepeats) {
    // Levels count from 0, so with one completed the next in order is 1. This holds while the
    // completed count is below the number of levels.
    EXPECT_EQ(GameController::NextActualLevel(1, 0, 5), 1);
    EXPECT_EQ(GameController::NextActualLevel(4, 3, 5), 4);
    const struct {
        int levels, previous, firstDrawn, kinds;
    } cases[] = {{5, 4, 3, 1}, {5, 2, 3, 2}, {200, 199, 160, 39}};
    for (const auto& c : cases) {
        std::set<int> drawn;
        // Enough draws to see each level: if 39 are equally likely, the chance that 2000 draws
        // miss one is below 1e-20, so the count of kinds can be compared exactly.
        for (int i = 0; i < 2000; ++i) {
            const int next = GameController::NextActualLevel(c.levels, c.previous, c.levels);
            EXPECT_NE(next, c.previous);
            EXPECT_GE(next, c.firstDrawn);
            EXPECT_LT(next, c.levels);
            drawn.insert(next);
        }
        EXPECT_EQ(static_cast<int>(drawn.size()), c.kinds) << c.levels << " levels";
    }
    // A database of one level has nothing else to draw (it would never end).
    EXPECT_EQ(GameController::NextActualLevel(3, 0, 1), 0);
}

// The counts sit on both sides of each change, 4 to 5 and 9 to 10. Ten steps of 0.016 add up to
// 0.16, less than the 0.2 of four steps at 0.05.
TEST(BouncePacingTest, LargerSetsBounceFasterWithARisingPitch) {
    const struct {
        int count;
        float step;
    } cases[] = {{1, 0.05f}, {4, 0.05f}, {5, 0.03f}, {9, 0.03f}, {10, 0.016f}, {12, 0.016f}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(LevelObjectsSpawner::BounceStep(c.count), c.step) << c.count;
    EXPECT_FLOAT_EQ(LevelObjectsSpawner::BouncePitch(0, 10), 0.75f);
    EXPECT_FLOAT_EQ(LevelObjectsSpawner::BouncePitch(9, 10), 1.2f);
}

// Heights 7 and 9 give the same depth and 10 gives 0.5 more. A transition adds 0.01 in either
// case.
TEST(EnvironmentLayoutTest, TheStripsKerbsAndRoadsFollowTheField) {
    const struct {
        int height;
        bool isTransition;
        float depth;
    } strips[] = {
        {7, false, 0.04f}, {7, true, 0.05f}, {9, false, 0.04f}, {10, false, 0.54f}, {10, true, 0.55f}};
    for (const auto& c : strips)
        EXPECT_FLOAT_EQ(EnvironmentController::MiddleParkingDepth(c.height, c.isTransition), c.depth)
            << c.height;

    using Kind = EnvironmentController::PieceValue::Kind;
    const std::vector<EnvironmentController::PieceValue> layout =
        EnvironmentController::Layout({5, 7}, false);
    // A piece can have entries of several kinds, so both name and kind must match. A missing piece
    // is reported as a failure and gives zero, which lets the checks after it still run.
    auto valueOf = [&](const std::string& piece, Kind kind) {
        for (const auto& entry : layout)
            if (entry.piece == piece && entry.kind == kind) return entry.value;
        ADD_FAILURE() << piece;
        return glm::vec3(0);
    };
    // Half of the field's height of 7, the middle of the left side.
    ExpectNear(valueOf("leftBorder", Kind::LocalPosition), {0, 0, 3.5f});
    ExpectNear(valueOf("topBorder", Kind::LocalScale), {3.5f, 1, 1});
    ExpectNear(valueOf("rightRoad", Kind::Position), {5.25f, 0, 7.25f});
    ExpectNear(valueOf("topParking", Kind::Position), {-0.25f, 0, 2.25f});
}

TEST(CameraFramingTest, TheLotFillsTheFreePartOfTheScreenAndTurnsTakeTheShortWay) {
    struct Case {
        glm::ivec2 lot;
        float yaw;
        glm::vec2 screen;
        Rect viewport;  // screen pixels, origin lower left
    };
    const Case cases[] = {
        {{4, 5}, 0, {720, 1280}, {10, 300, 700, 755}},       // the smallest lot, straight on
        {{9, 9}, -15, {720, 1280}, {10, 300, 700, 755}},     // the largest, turned for play
        {{7, 12}, 0, {720, 1280}, {10, 300, 700, 300}},      // a long lot in a short space
        {{8, 9}, -15, {1080, 2340}, {15, 540, 1050, 1400}},  // a tall phone
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lot.x << "x" << c.lot.y << " yaw " << c.yaw << " on "
                                        << c.screen.x << "x" << c.screen.y);
        const glm::vec3 euler{58, c.yaw, 0};
        const glm::vec3 position = CameraController::FramingPosition(c.lot, euler, c.viewport, c.screen, 50);
        // The inverse of the camera's rotation takes world offsets into the camera's own axes,
        // where z is the distance ahead.
        const glm::quat toView = glm::inverse(Transform::FromEuler(euler));
        // Half of the 50 degree vertical field of view. The horizontal tangent follows from the
        // aspect: on 720 x 1280 it is 0.466 * 0.5625 = 0.262.
        const float ty = std::tan(glm::radians(25.0f)), tx = ty * c.screen.x / c.screen.y;
        glm::vec2 low(1e9f), high(-1e9f);
        const float m = CameraController::kKerbMargin;
        // The four corners, moved out by the kerb margin, are enough: a flat rectangle wholly in
        // front of the camera projects to a shape that its corners bound.
        for (float x : {-m, c.lot.x + m})
            for (float z : {-m, c.lot.y + m}) {
                const glm::vec3 q = toView * (glm::vec3(x, 0, z) - position);
                // A corner at or behind the camera would make the division below meaningless, so
                // the test stops here.
                ASSERT_GT(q.z, 0);
                // Dividing by depth and tangent gives -1 to 1 across the screen, which is then
                // mapped to 0 to 1 and to pixels. A point straight ahead gives 0, then 0.5, then
                // pixel 360 on a 720 wide screen.
                const glm::vec2 pixel =
                    (glm::vec2(q.x / (q.z * tx), q.y / (q.z * ty)) * 0.5f + 0.5f) * c.screen;
                low = glm::min(low, pixel), high = glm::max(high, pixel);
            }
        // Half a pixel of slack on each side for rounding.
        EXPECT_GE(low.x, c.viewport.x - 0.5f);
        EXPECT_GE(low.y, c.viewport.y - 0.5f);
        EXPECT_LE(high.x, c.viewport.XMax() + 0.5f);
        EXPECT_LE(high.y, c.viewport.YMax() + 0.5f);
        // Tight along one axis: the lot meets both of its edges (the roofs may take a little).
        const glm::vec2 share = (high - low) / c.viewport.Size();
        // Without this lower bound, a camera placed much too far away would still pass the four
        // checks above.
        EXPECT_GT(std::max(share.x, share.y), 0.93f);
    }
    // From the game framing (read back as 345°) the menu framing turns by +15°.
    const glm::vec3 start = CameraController::ShortWayStart({58, 345, 0});
    // 345 is taken as -15, so going to 0 is a turn of +15 and not one of 345 degrees the other
    // way. An angle of 10 stays as it is.
    EXPECT_FLOAT_EQ(0 - start.y, 15);
    EXPECT_FLOAT_EQ(CameraController::ShortWayStart({58, 10, 0}).y, 10);
}

// The function keeps the time of the last sound played in last, and a refused request must not
// move it. 1.05 is refused, 1.10 passes because it is 100 ms after 1.00, and 1.16 fails at 60 ms
// after 1.10. Had 1.05 been stored, 1.10 would have been refused too.
TEST(RateLimitTest, BurstsPlayAtMostOnceEverySeventyMilliseconds) {
    double last = 0;
    const struct {
        double now;
        bool isPlayed;
    } requests[] = {{1.00, true}, {1.05, false}, {1.10, true}, {1.16, false}, {1.30, true}};
    for (const auto& r : requests)
        EXPECT_EQ(GameAudioController::PassRateLimit(last, r.now), r.isPlayed) << r.now;
}

// The direction is turned into the obstacle's own frame before the side is picked. Moving along +x
// against an obstacle at yaw 90 is the same as moving along +z against one at yaw 0, so both rows
// expect the same trigger.
TEST(ObstacleHitTest, TheSideHitPicksTheAnimationTrigger) {
    const struct {
        glm::vec3 direction;
        float yaw;
        const char* trigger;
    } cases[] = {
        {{0, 0, 1}, 0, ObstacleCollisionAnimation::kCollided180Trigger},
        {{0, 0, 1}, 180, ObstacleCollisionAnimation::kCollidedTrigger},
        {{1, 0, 0}, 0, ObstacleCollisionAnimation::kCollided90Trigger},
        {{-1, 0, 0}, 0, ObstacleCollisionAnimation::kCollided270Trigger},
        {{0, 0, -1}, 0, ObstacleCollisionAnimation::kCollidedTrigger},
        {{1, 0, 0}, 90, ObstacleCollisionAnimation::kCollided180Trigger},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ObstacleCollisionAnimation::TriggerFor(ObstacleController::HitSide(c.direction, c.yaw)),
                  c.trigger)
            << c.yaw;
    EXPECT_EQ(ObstacleCollisionAnimation::TriggerFor({0.7f, 0, 0.7f}), "");
}

TEST(SwipeClassificationTest, TiesCountAsVerticalAndFiftyPixelsIsNotYetASwipe) {
    using Direction = TutorialInfo::SwipeDirection;
    const struct {
        glm::vec2 delta;
        Direction direction;
    } cases[] = {{{80, 10}, Direction::Left}, {{-80, 10}, Direction::Right}, {{10, 80}, Direction::Down},
                 {{10, -80}, Direction::Top}, {{60, 60}, Direction::Down},   {{-60, -60}, Direction::Top}};
    // Delta is press minus current, so a positive x means that the finger went left. The axis is
    // horizontal only when x is strictly the larger: {60, 60} falls to the vertical side and gives
    // Down.
    for (const auto& c : cases) EXPECT_EQ(TutorialController::Classify(c.delta), c.direction);
    EXPECT_FALSE(UITouchHandler::IsSwipe({50, 0}));
    // The length is what counts, not either part: 30 and 40 make exactly 50, and the limit itself
    // is not yet a swipe.
    EXPECT_FALSE(UITouchHandler::IsSwipe({30, 40}));
    EXPECT_TRUE(UITouchHandler::IsSwipe({50.5f, 0}));
}

TEST(CoinsRainTest, CoinsFallAroundTheFieldAndArePulledHarderOverTime) {
    const glm::ivec2 field{5, 7};
    const struct {
        CoinsRain::Road road;
        glm::vec2 x, z;
    } cases[] = {{CoinsRain::Road::Left, {-3, 2}, {-3, 10}},
                 {CoinsRain::Road::Top, {-3, 8}, {5, 10}},
                 {CoinsRain::Road::Right, {3, 8}, {-3, 10}},
                 {CoinsRain::Road::Bottom, {-3, 8}, {-3, 2}}};
    // Each strip reaches 3 outside the field and 2 inside, and runs 3 past both ends of its side.
    // For the right road on a field 5 wide, x goes from 5 - 2 = 3 to 5 + 3 = 8.
    for (const auto& c : cases) {
        const CoinsRain::Strip strip = CoinsRain::StripOf(c.road, field);
        EXPECT_EQ(strip.x, c.x);
        EXPECT_EQ(strip.z, c.z);
    }
    // The distance does not scale the force: 4 away at time 0 gives 20, and 3 away at time 2 gives
    // 50. A coin already at its target gets zero, where normalising a zero vector would give NaN.
    ExpectNear(Coin::PullForce({0, 0, 0}, {0, 0, 4}, 0), {0, 0, 20});
    ExpectNear(Coin::PullForce({0, 0, 0}, {3, 0, 0}, 2), {50, 0, 0});
    ExpectNear(Coin::PullForce({1, 1, 1}, {1, 1, 1}, 1), {0, 0, 0});
}

// The economy measured on the committed levels: a player who wins every level in order, without
// any tripled reward, and always buys the cheapest skin left.
TEST(ParkingEconomyTest, TheFirstSkinComesWithinTenWinsAndTheLastWithinTheLevels) {
    std::string error;
    const auto levels = Orvane::LevelDatabase::LoadFile(MM_SOURCE_DIR "/assets/parking/levels.json", error);
    ASSERT_TRUE(levels) << error;
    const auto store = Orvane::StoreDatabase::CreateDefault();
    std::vector<int> prices;
    // Skins owned from the start and those that cannot be unlocked are no goal for coins, so they
    // stay out of the price list.
    for (const auto& product : store->products)
        if (product->CanBeUnlocked() && !product->isDefault)
            prices.push_back(store->GetProductPrice(product->type));
    // In ascending order, the cheapest skin left is the one at index bought.
    std::sort(prices.begin(), prices.end());
    ASSERT_FALSE(prices.empty());
    int coins = 0, bought = 0, firstSkinWin = 0, lastSkinWin = 0;
    for (int win = 1; win <= levels->LevelsCount() && bought < static_cast<int>(prices.size()); ++win) {
        const auto& level = *levels->GetLevel(win - 1);
        coins += LevelController::RewardAmount(static_cast<int>(level.movableObjects.size()), win - 1);
        // A loop and not a single check, since one large reward can pay for several skins. Coins
        // left over carry on to the next win.
        while (bought < static_cast<int>(prices.size()) && coins >= prices[static_cast<size_t>(bought)]) {
            coins -= prices[static_cast<size_t>(bought++)];
            if (bought == 1) firstSkinWin = win;
            lastSkinWin = win;
        }
    }
    // Zero means that no skin was bought, and it would slip through the upper bound below.
    EXPECT_GT(firstSkinWin, 0);
    EXPECT_LE(firstSkinWin, 10);
    EXPECT_EQ(bought, static_cast<int>(prices.size())) << "skins left when the levels ran out";
    EXPECT_LE(lastSkinWin, levels->LevelsCount());
}

}  // namespace
}  // namespace mm
