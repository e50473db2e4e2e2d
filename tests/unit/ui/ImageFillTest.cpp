#include "engine/ui/ImageFill.h"

#include <gtest/gtest.h>

namespace mm {
namespace {

// Share of the rectangle covered and the bounds of the covered part, which together pin down
// where the fill starts and which way it grows.
struct Case {
    FillMethod method;
    FillOrigin origin;
    bool isClockwise;
    float amount;
    Rect bounds;  // of the vertices; ignored when nothing is drawn
};

Rect Bounds(const FillGeometry& geometry) {
    glm::vec2 lo(1e30f), hi(-1e30f);
    for (const auto& v : geometry.vertices) {
        lo = glm::min(lo, v.position);
        hi = glm::max(hi, v.position);
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

TEST(ImageFillTest, CoversTheFilledShareFromItsOrigin) {
    using M = FillMethod;
    using O = FillOrigin;
    const Rect rect{10, 20, 100, 100};
    const Case cases[] = {
        {M::Horizontal, O::Left, true, 0, {}},
        {M::Horizontal, O::Left, true, 0.25f, {10, 20, 25, 100}},
        {M::Horizontal, O::Left, true, 0.5f, {10, 20, 50, 100}},
        {M::Horizontal, O::Right, true, 0.25f, {85, 20, 25, 100}},
        {M::Horizontal, O::Left, true, 1, {10, 20, 100, 100}},
        {M::Vertical, O::Bottom, true, 0.25f, {10, 20, 100, 25}},
        {M::Vertical, O::Top, true, 0.5f, {10, 70, 100, 50}},
        {M::Vertical, O::Bottom, true, 1, {10, 20, 100, 100}},
        {M::Radial360, O::Top, true, 0, {}},
        {M::Radial360, O::Top, true, 0.125f, {60, 70, 50, 50}},
        {M::Radial360, O::Top, true, 0.25f, {60, 70, 50, 50}},   // the top-right quarter
        {M::Radial360, O::Top, false, 0.25f, {10, 70, 50, 50}},  // the top-left quarter
        {M::Radial360, O::Top, true, 0.5f, {60, 20, 50, 100}},   // the right half
        {M::Radial360, O::Left, true, 0.5f, {10, 70, 100, 50}},  // from nine o'clock over the top
        {M::Radial360, O::Bottom, false, 0.25f, {60, 20, 50, 50}},
        {M::Radial360, O::Top, true, 0.75f, {10, 20, 100, 100}},
        {M::Radial360, O::Top, true, 1, {10, 20, 100, 100}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "method " << int(k.method) << " origin " << int(k.origin)
                                        << " clockwise " << k.isClockwise << " amount " << k.amount);
        FillGeometry geometry = BuildFill(rect, k.method, k.origin, k.isClockwise, k.amount);
        // Counter-clockwise triangles: the signed area is the covered area.
        EXPECT_NEAR(geometry.Area(), k.amount * 100 * 100, 1e-1f);
        if (k.amount == 0) {
            EXPECT_TRUE(geometry.vertices.empty());
            continue;
        }
        Rect bounds = Bounds(geometry);
        EXPECT_NEAR(bounds.x, k.bounds.x, 1e-3f);
        EXPECT_NEAR(bounds.y, k.bounds.y, 1e-3f);
        EXPECT_NEAR(bounds.width, k.bounds.width, 1e-3f);
        EXPECT_NEAR(bounds.height, k.bounds.height, 1e-3f);
        for (const auto& v : geometry.vertices) EXPECT_EQ(v.uv, (v.position - rect.Min()) / rect.Size());
    }
}

TEST(ImageFillTest, RadialSweepOfAWideRectangleFollowsTheAngle) {
    // A quarter turn from twelve o'clock on a 200 x 100 rectangle covers its top-right quarter;
    // 45 degrees reaches the corner at (x max, y max) only when the rectangle is square.
    const Rect wide{0, 0, 200, 100};
    EXPECT_NEAR(BuildFill(wide, FillMethod::Radial360, FillOrigin::Top, true, 0.25f).Area(), 5000, 1e-1f);
    Rect eighth = Bounds(BuildFill(wide, FillMethod::Radial360, FillOrigin::Top, true, 0.125f));
    EXPECT_NEAR(eighth.XMax(), 150, 1e-3f);
    EXPECT_NEAR(eighth.YMax(), 100, 1e-3f);
}

TEST(ImageFillTest, AmountOutsideZeroToOneIsClamped) {
    const Rect rect{0, 0, 10, 10};
    EXPECT_TRUE(BuildFill(rect, FillMethod::Radial360, FillOrigin::Top, true, -0.5f).vertices.empty());
    EXPECT_NEAR(BuildFill(rect, FillMethod::Horizontal, FillOrigin::Left, true, 3).Area(), 100, 1e-4f);
}

}  // namespace
}  // namespace mm
