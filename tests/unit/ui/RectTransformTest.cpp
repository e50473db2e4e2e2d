/*
 * Checks where a RectTransform places its element and how the canvas scale follows the window
 * size. Tests set anchors, pivot, position and size on elements under a canvas, then read back the
 * resulting rectangle, scale or screen position. Rectangles are in canvas units with y pointing
 * up, and a window of 720 x 1280 gives a scale of 1. Screen size and safe-area insets are static
 * on Canvas rather than held by one canvas, so the table of layouts calls Reset and sets both anew
 * for each case.
 */
#include "UIFixture.h"

#include <functional>

namespace mm {
namespace {

class RectTransformTest : public UIFixture {};

TEST_F(RectTransformTest, LaysOutInCanvasUnits) {
    struct Case {
        const char* name;
        glm::vec2 screen;
        float match;
        EdgeInsets inset;
        bool isInSafePanel;  // child of a stretched safe-area panel instead of the canvas
        glm::vec2 anchorMin, anchorMax, pivot, position, size;
        Rect expected;
    };
    const glm::vec2 phone{720, 1280}, hd{1080, 1920}, square{1280, 1280};
    // The insets are in window pixels, with the second value at the top and the fourth at the
    // bottom. The hd pair is the phone pair times 1.5, 88 -> 132 and 34 -> 51, so both must give
    // the same layout in canvas units.
    const EdgeInsets notch{0, 88, 0, 34}, notchHd{0, 132, 0, 51};
    const glm::vec2 c{0.5f, 0.5f}, topRight{1, 1}, top{0.5f, 1};
    // The size is added to the span between the anchors, and the pivot sits on the anchor point
    // plus the position. Across the top: width 720 - 20 = 700 and x 360 - 350 = 10, while the
    // pivot at the upper edge gives y 1280 - 10 - 100 = 1170. The square window matched to width
    // has a scale of 1280 / 720, which makes the canvas 720 x 720, so the centred box starts at
    // 360 - 50 = 310.
    const Case cases[] = {
        {"centred", phone, 0, {}, false, c, c, c, {0, 0}, {100, 100}, {310, 590, 100, 100}},
        {"stretched", phone, 0, {}, false, {0, 0}, {1, 1}, c, {0, 0}, {0, 0}, {0, 0, 720, 1280}},
        {"stretched with margins",
         phone,
         0,
         {},
         false,
         {0, 0},
         {1, 1},
         c,
         {0, 0},
         {-40, -40},
         {20, 20, 680, 1240}},
        {"top-right corner",
         phone,
         0,
         {},
         false,
         topRight,
         topRight,
         topRight,
         {-10, -20},
         {50, 40},
         {660, 1220, 50, 40}},
        {"stretched across the top",
         phone,
         0,
         {},
         false,
         {0, 1},
         {1, 1},
         top,
         {0, -10},
         {-20, 100},
         {10, 1170, 700, 100}},
        {"hd screen keeps canvas units", hd, 0, {}, false, c, c, c, {0, 0}, {100, 100}, {310, 590, 100, 100}},
        {"square screen matching height",
         square,
         1,
         {},
         false,
         c,
         c,
         c,
         {0, 0},
         {100, 100},
         {590, 590, 100, 100}},
        {"square screen matching width",
         square,
         0,
         {},
         false,
         c,
         c,
         c,
         {0, 0},
         {100, 100},
         {310, 310, 100, 100}},
        {"notch ignored outside the safe area",
         phone,
         0,
         notch,
         false,
         top,
         top,
         top,
         {0, 0},
         {100, 50},
         {310, 1230, 100, 50}},
        {"notch shrinks the safe panel",
         phone,
         0,
         notch,
         true,
         top,
         top,
         top,
         {0, 0},
         {100, 50},
         {310, 1142, 100, 50}},
        {"notch at the bottom",
         phone,
         0,
         notch,
         true,
         {0, 0},
         {1, 0},
         {0.5f, 0},
         {0, 0},
         {0, 60},
         {0, 34, 720, 60}},
        {"notch in hd pixels", hd, 0, notchHd, true, top, top, top, {0, 0}, {100, 50}, {310, 1142, 100, 50}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Reset();
        Canvas::SetScreenSize(k.screen);
        Canvas::SetSafeAreaInsets(k.inset);
        Canvas* canvas = MakeCanvas();
        canvas->SetMatchWidthOrHeight(k.match);
        Component* parent = canvas;
        if (k.isInSafePanel) {
            // Created without a size, as stretching makes it fill the canvas; the safe area then
            // cuts the insets off. With the notch its top is at 1280 - 88 = 1192, so an element 50
            // high hanging from it starts at 1142.
            RectTransform* panel = MakeRect(canvas, "SafePanel", {0, 0}, {0, 0});
            panel->StretchToParent();
            panel->SetSafeArea(true);
            parent = panel;
        }
        RectTransform* rect = MakeRect(parent, "Element", k.position, k.size);
        rect->SetAnchors(k.anchorMin, k.anchorMax);
        rect->SetPivot(k.pivot);
        Rect got = rect->CanvasRect();
        EXPECT_NEAR(got.x, k.expected.x, 1e-3f);
        EXPECT_NEAR(got.y, k.expected.y, 1e-3f);
        EXPECT_NEAR(got.width, k.expected.width, 1e-3f);
        EXPECT_NEAR(got.height, k.expected.height, 1e-3f);
    }
}

TEST_F(RectTransformTest, ScalerBlendsWidthAndHeightInLogSpace) {
    struct Case {
        glm::vec2 screen;
        float match;
        float scale;
    };
    // For 1440 x 1280 the width ratio is 2 and the height ratio 1. Halfway in log space is 2^0.5 *
    // 1^0.5 = 1.414, where a plain average would give 1.5.
    const Case cases[] = {
        {{720, 1280}, 0, 1},
        {{1080, 1920}, 1, 1.5f},
        {{1440, 1280}, 0, 2},
        {{1440, 1280}, 1, 1},
        {{1440, 1280}, 0.5f, std::sqrt(2.f)},
    };
    // One canvas serves the whole table, so each new screen size or match value must reach a
    // canvas that already exists.
    Canvas* canvas = MakeCanvas();
    for (const Case& k : cases) {
        Canvas::SetScreenSize(k.screen);
        canvas->SetMatchWidthOrHeight(k.match);
        EXPECT_NEAR(canvas->ScaleFactor(), k.scale, 1e-5f)
            << k.screen.x << "x" << k.screen.y << " match " << k.match;
        EXPECT_NEAR(canvas->Size().x * k.scale, k.screen.x, 1e-3f);
    }
}

TEST_F(RectTransformTest, TransformScalesAndTurnsAboutThePivot) {
    Canvas* canvas = MakeCanvas();
    RectTransform* rect = MakeRect(canvas, "Knob", {0, 0}, {100, 50});
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetPivot({0.5f, 0.5f});
    Transform* transform = rect->GetTransform();

    // The transform's position comes on top of the anchored one: the pivot moves from (360, 640)
    // to (390, 640). Doubled about it, the box is 200 wide and starts at 390 - 100 = 290.
    transform->SetLocalPosition({30, 0, 0});
    transform->SetLocalScale({2, 2, 1});
    Rect scaled = rect->CanvasRect();
    EXPECT_NEAR(scaled.x, 290, 1e-3f);
    EXPECT_NEAR(scaled.width, 200, 1e-3f);
    EXPECT_NEAR(scaled.height, 100, 1e-3f);

    transform->SetLocalScale({1, 1, 1});
    // A quarter turn about the same pivot swaps the sides, and the box now spans x 365 to 415 and
    // y 590 to 690. Unturned it would span x 340 to 440 and y 615 to 665, which is why the two
    // points below change sides.
    transform->SetLocalEulerAngles({0, 0, 90});
    Rect turned = rect->CanvasRect();
    EXPECT_NEAR(turned.width, 50, 1e-3f);
    EXPECT_NEAR(turned.height, 100, 1e-3f);
    EXPECT_TRUE(rect->ContainsCanvasPoint({390, 685}));   // inside once turned upright
    EXPECT_FALSE(rect->ContainsCanvasPoint({430, 640}));  // was inside before the turn
    EXPECT_EQ(rect->ScreenPosition(), glm::vec2(390, 640));

    // A scale of 0 leaves no area and cannot be inverted to map a point back, so even the pivot
    // itself must count as outside.
    transform->SetLocalScale({0, 0, 1});
    EXPECT_FALSE(rect->ContainsCanvasPoint({390, 640}));
}

// The layout is cached; each change on the element or above it must reach it.
TEST_F(RectTransformTest, CachedLayoutFollowsChangesAboveTheElement) {
    Canvas* canvas = MakeCanvas();
    RectTransform* panel = MakeRect(canvas, "Panel", {100, 100}, {200, 200});
    RectTransform* other = MakeRect(canvas, "Other", {400, 400}, {100, 100});
    // The item has to look past this object to the panel for its parent rectangle: 200 - 20 = 180
    // wide, with 10 left free on each side.
    GameObject* plain = GameObject::Create("Plain", panel->GetTransform());  // no rectangle of its own
    auto* item = GameObject::Create("Item", plain->GetTransform())->AddComponent<RectTransform>();
    item->StretchToParent();
    item->SetSizeDelta({-20, -20});
    struct Step {
        const char* what;
        std::function<void()> change;
        Rect expected;
    };
    // The steps build on each other, and reading the rectangle after each one fills the cache that
    // the next change has to invalidate.
    const Step steps[] = {
        {"as built", [] {}, {110, 110, 180, 180}},
        {"the panel moves",
         [&] {
             panel->GetTransform()->SetLocalPosition({5, 0, 0});
         },
         {115, 110, 180, 180}},
        {"the element moves",
         [&] {
             // This offset belongs to the item, so it goes along to the other panel: y 400 + 10 +
             // 5 = 415. The 5 in x came from the first panel and stays behind: 400 + 10 = 410.
             item->GetTransform()->SetLocalPosition({0, 5, 0});
         },
         {115, 115, 180, 180}},
        {"the panel grows",
         [&] {
             // The panel grows away from its left edge, so x stays and the width becomes 300 - 20
             // = 280.
             panel->SetSizeDelta({300, 200});
         },
         {115, 115, 280, 180}},
        {"the element goes to another panel",
         [&] { plain->GetTransform()->SetParent(other->GetTransform(), false); },
         {410, 415, 80, 80}},
        {"the screen doubles",
         [] {
             // The window and the scale both double, so the rectangle in canvas units must not
             // change.
             Canvas::SetScreenSize({1440, 2560});
         },
         {410, 415, 80, 80}},
    };
    for (const Step& step : steps) {
        step.change();
        Rect rect = item->CanvasRect();
        EXPECT_NEAR(rect.x, step.expected.x, 1e-3f) << step.what;
        EXPECT_NEAR(rect.y, step.expected.y, 1e-3f) << step.what;
        EXPECT_NEAR(rect.width, step.expected.width, 1e-3f) << step.what;
        EXPECT_NEAR(rect.height, step.expected.height, 1e-3f) << step.what;
    }
    // The item's pivot is at (450, 455) in canvas units, or (900, 910) in window pixels. Screen y
    // counts down from the top, hence 2560 - 910.
    EXPECT_EQ(item->ScreenPosition(), glm::vec2(900, 2560 - 910)) << "two window pixels per canvas unit";
}

}  // namespace
}  // namespace mm
