/*
 * Sends pointer states through UI trees and checks who gets the press, the click or the drag.
 * Except in the test of the installed hook, the states go straight to UIInput::Process, so a click
 * needs no frame to run. Runtime::Step comes in where time matters: object destruction, the hook,
 * and the scroll view's movement and relayout. UIInput remembers the press between calls, so a
 * press has to precede its holds and its release, and Reset is needed between independent cases.
 */
#include "UIFixture.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace mm {
namespace {

class UIInputTest : public UIFixture {};

TEST_F(UIInputTest, TopmostOverlappingButtonGetsTheClick) {
    Canvas* low = MakeCanvas("Low");
    Button* back = MakeButton(low, "Back", {100, 100}, {200, 200});
    Button* front = MakeButton(low, "Front", {150, 150}, {200, 200});  // later sibling: drawn on top
    Button* child = MakeButton(back, "BackChild", {0, 0}, {40, 40});   // drawn after its parent
    // Each counter hands its own address to the button's callback, so it has to stay in place
    // until the last tap.
    ClickCounter backClicks(back), frontClicks(front), childClicks(child);

    Tap({120, 120});  // only Back's child is there
    Tap({200, 200});  // Back and Front overlap
    Tap({320, 320});  // only Front
    // Back gets nothing although two of the taps fall inside its rectangle: the first goes to its
    // child, the second to Front.
    EXPECT_EQ(backClicks.count, 0);
    EXPECT_EQ(childClicks.count, 1);
    EXPECT_EQ(frontClicks.count, 2);

    // A canvas with a higher sort order is on top of the other, wherever it sits in the world.
    Canvas* high = MakeCanvas("High");
    high->SetSortOrder(5);
    // With 10 against 5 the older canvas wins, although the popup on the other one covers the
    // whole screen.
    low->SetSortOrder(10);
    Button* popup = MakeButton(high, "Popup", {0, 0}, {720, 1280});
    ClickCounter popupClicks(popup);
    Tap({200, 200});
    EXPECT_EQ(popupClicks.count, 0);
    EXPECT_EQ(frontClicks.count, 3);
}

TEST_F(UIInputTest, CanvasGroupsDecideWhatPressesReach) {
    struct Case {
        const char* name;
        // What the group is set to; the three flags after these are the expected results.
        bool isInteractable, isBlocking;
        bool isBehindClicked, isFrontClicked, isCaptured;
    };
    // The two flags work separately. Blocking decides whether the press stops inside the group,
    // interactable whether the button it stops at may click. Where the group does not block,
    // Behind takes the press instead, so the pointer is captured in all four rows.
    const Case cases[] = {
        {"plain group", true, true, false, true, true},
        {"not interactable: takes the press, no click", false, true, false, false, true},
        {"not blocking: the press goes through", true, false, true, false, true},
        {"neither", false, false, true, false, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Reset();
        Canvas* canvas = MakeCanvas();
        Button* behind = MakeButton(canvas, "Behind", {0, 0}, {400, 400});
        RectTransform* panel = MakeRect(canvas, "Panel", {0, 0}, {400, 400});
        auto* group = panel->GetGameObject()->AddComponent<CanvasGroup>();
        group->SetInteractable(k.isInteractable);
        group->SetBlocksRaycasts(k.isBlocking);
        // Neither the panel nor the holder has a graphic, so Front is the one thing in this group
        // that a press can land on.
        RectTransform* holder = MakeRect(panel, "Holder", {0, 0}, {400, 400});
        Button* front = MakeButton(holder, "Front", {50, 50}, {100, 100});  // two levels below the group
        ClickCounter behindClicks(behind), frontClicks(front);

        // Press and release are sent separately so that the capture can be read while the pointer
        // is down.
        Press({100, 100});
        EXPECT_EQ(UIInput::IsPointerCaptured(), k.isCaptured);
        Release({100, 100});
        EXPECT_EQ(behindClicks.count, k.isBehindClicked ? 1 : 0);
        EXPECT_EQ(frontClicks.count, k.isFrontClicked ? 1 : 0);
        // Follows the interactable flag alone; whether the group blocks makes no difference here.
        EXPECT_EQ(front->IsInteractableInHierarchy(), k.isInteractable);
    }
}

TEST_F(UIInputTest, GroupAlphasMultiplyDownTheTree) {
    Canvas* canvas = MakeCanvas();
    RectTransform* outer = MakeRect(canvas, "Outer", {0, 0}, {10, 10});
    RectTransform* inner = MakeRect(outer, "Inner", {0, 0}, {10, 10});
    auto* outerGroup = outer->GetGameObject()->AddComponent<CanvasGroup>();
    auto* innerGroup = inner->GetGameObject()->AddComponent<CanvasGroup>();
    outerGroup->SetAlpha(0.5f);
    innerGroup->SetAlpha(0.4f);
    innerGroup->SetInteractable(false);
    MakeButton(inner, "Leaf", {0, 0}, {10, 10});

    // 0.5 from the outer group times 0.4 from the inner one.
    EXPECT_FLOAT_EQ(CanvasGroup::CascadeAt(inner->GetGameObject()).alpha, 0.2f);
    outerGroup->SetEnabled(false);  // a disabled group has no say
    CanvasGroup::Cascade cascade = CanvasGroup::CascadeAt(inner->GetGameObject());
    // Only the inner group counts now. It was made non-interactable above, while its blocking flag
    // was left at the default.
    EXPECT_FLOAT_EQ(cascade.alpha, 0.4f);
    EXPECT_FALSE(cascade.isInteractable);
    EXPECT_TRUE(cascade.isBlockingRaycasts);
}

TEST_F(UIInputTest, ClickNeedsPressAndReleaseInside) {
    struct Case {
        const char* name;
        glm::vec2 press, moveTo, release;
        int clicks;
    };
    // Both inside points lie in the button's 100..200 square. The outside point lies on the
    // backdrop, so the pointer is over another graphic there and not over empty space.
    const glm::vec2 in{150, 150}, in2{190, 110}, out{400, 400};
    const Case cases[] = {
        {"press and release inside", in, in2, in2, 1},
        {"slides out and back in", in, out, in, 1},
        {"released outside", in, in, out, 0},
        {"pressed outside, released inside", out, in, in, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Reset();
        Canvas* canvas = MakeCanvas();
        Button* button = MakeButton(canvas, "Button", {100, 100}, {100, 100});
        MakeRect(canvas, "Backdrop", {300, 300}, {200, 200})->GetGameObject()->AddComponent<Image>();
        ClickCounter clicks(button);
        Press(k.press);
        // Leaving the button while holding does not cancel the press: the second row slides out,
        // comes back for the release and still clicks.
        Hold(k.moveTo);
        Release(k.release);
        EXPECT_EQ(clicks.count, k.clicks);
        // Holds in each row, so the pressed state must also end when the release lands elsewhere.
        EXPECT_FALSE(button->IsPressed());
    }
}

TEST_F(UIInputTest, PressedLookFollowsThePointerAndDisabledLookTheFlag) {
    Canvas* canvas = MakeCanvas();
    Button* button = MakeButton(canvas, "Button", {100, 100}, {100, 100});
    Graphic* image = button->TargetGraphic();
    const Selectable::Look& look = button->GetLook();
    Press({150, 150});
    EXPECT_EQ(image->Tint(), look.pressed);
    // The press is still held here, yet the look goes back to normal as soon as the pointer is off
    // the button.
    Hold({500, 500});
    EXPECT_EQ(image->Tint(), look.normal);
    Release({500, 500});
    button->SetInteractable(false);
    // No frame is stepped in between, so the tint has to change within SetInteractable itself.
    EXPECT_EQ(image->Tint(), look.disabled);
    ClickCounter clicks(button);
    Tap({150, 150});
    EXPECT_EQ(clicks.count, 0);
    // Can be read after the tap because capture lasts through the release and ends with the next
    // pointer state.
    EXPECT_TRUE(UIInput::IsPointerCaptured());  // a disabled button still hides the world behind it
}

TEST_F(UIInputTest, CaptureLastsFromPressThroughReleaseFrame) {
    Canvas* canvas = MakeCanvas();
    MakeButton(canvas, "Button", {100, 100}, {100, 100});
    Text* label = MakeRect(canvas, "Label", {400, 400}, {100, 100})->GetGameObject()->AddComponent<Text>();
    label->SetText("Coins");

    struct Frame {
        // Position, then went down, is held, went up, in the order in which the fixture's Press,
        // Hold and Release fill them.
        PointerState pointer;
        bool isCaptured, isOver;
    };
    // One continuous sequence over the state in UIInput, so the order matters: the third and
    // fourth frames are captured only because the second one pressed on the button.
    const Frame frames[] = {
        {{Window({150, 150}), false, false, false}, false, true},  // hovering only
        {{Window({150, 150}), true, true, false}, true, true},
        {{Window({600, 600}), false, true, false}, true, false},  // dragged off the UI: still ours
        {{Window({600, 600}), false, false, true}, true, false},  // the release frame too
        {{Window({600, 600}), false, false, false}, false, false},
        {{Window({450, 450}), true, true, false}, false, false},  // labels do not take presses
        {{Window({150, 150}), false, false, true}, false, true},  // nor does a release over a button
    };
    int index = 0;
    for (const Frame& f : frames) {
        SCOPED_TRACE(index++);
        UIInput::Process(f.pointer);
        EXPECT_EQ(UIInput::IsPointerCaptured(), f.isCaptured);
        EXPECT_EQ(UIInput::IsPointerOverUI(), f.isOver);
    }
}

TEST_F(UIInputTest, HiddenAndDisabledPartsTakeNoPresses) {
    Canvas* canvas = MakeCanvas();
    Button* back = MakeButton(canvas, "Back", {0, 0}, {300, 300});
    Button* front = MakeButton(canvas, "Front", {0, 0}, {300, 300});
    ClickCounter backClicks(back), frontClicks(front);

    front->GetGameObject()->SetActive(false);
    Tap({10, 10});
    front->GetGameObject()->SetActive(true);
    // The second way to take Front out of play: the button stays active, but its image no longer
    // catches the pointer, so the tap reaches Back.
    front->GetComponent<Image>()->SetRaycastTarget(false);
    Tap({10, 10});
    EXPECT_EQ(backClicks.count, 2);
    EXPECT_EQ(frontClicks.count, 0);

    // A press whose button goes away before the release clicks nothing.
    front->GetComponent<Image>()->SetRaycastTarget(true);
    Press({10, 10});
    GameObject::Destroy(front->GetGameObject());
    // Runs a frame between the destruction and the release, so that input has to cope with its
    // pressed button being gone.
    Runtime::Step(1.f / 60);
    Release({10, 10});
    // Back lies under the release point, but the press did not start on it, so its count stays
    // where it was.
    EXPECT_EQ(backClicks.count, 2);
}

TEST_F(UIInputTest, ToggleFlipsOnClickAndShowsItsCheckmark) {
    Canvas* canvas = MakeCanvas();
    RectTransform* rect = MakeRect(canvas, "Sound", {0, 0}, {100, 50});
    rect->GetGameObject()->AddComponent<Image>();
    auto* toggle = rect->GetGameObject()->AddComponent<Toggle>();
    Image* check = MakeRect(rect, "Check", {0, 0}, {20, 20})->GetGameObject()->AddComponent<Image>();
    check->SetRaycastTarget(false);
    toggle->SetCheckmark(check);
    std::vector<bool> changes;
    toggle->OnValueChanged.Add([&](bool on) { changes.push_back(on); });

    // Already hidden before any click, so SetCheckmark has to bring the image in line with a
    // toggle that starts off.
    EXPECT_FALSE(check->Enabled());
    Tap({50, 25});
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_TRUE(check->Enabled());
    Tap({50, 25});
    toggle->SetIsOn(true, false);  // restoring a saved state says nothing
    toggle->SetIsOn(true);         // no change, no event
    // The two taps report true and false. The silent change then turns the toggle on, which is why
    // the checkmark is shown at the end without a third entry.
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
    EXPECT_TRUE(check->Enabled());
}

TEST_F(UIInputTest, InstalledHookFeedsThePointerEveryFrame) {
    Button* button = MakeButton(MakeCanvas(), "Button", {100, 100}, {100, 100});
    ClickCounter clicks(button);
    PointerState pointer{Window({150, 150}), true, true, false};
    // The hook captures the local by reference, so assigning to pointer changes what the next step
    // sees. It has to be uninstalled before that local goes out of scope.
    UIInput::Install([&] { return pointer; });
    Runtime::Step(1.f / 60);
    pointer = {Window({150, 150}), false, false, true};
    Runtime::Step(1.f / 60);
    UIInput::Uninstall();
    // A whole click in a single frame: had the hook stayed installed, the count would reach 2.
    pointer = {Window({150, 150}), true, false, true};
    Runtime::Step(1.f / 60);
    EXPECT_EQ(clicks.count, 1);
}

class ScrollViewTest : public UIFixture {
protected:
    // A 300-unit viewport over ten 100-unit rows: 700 units to scroll.
    void SetUp() override {
        // Comes first because it resets the world and would wipe out a tree built before it.
        UIFixture::SetUp();
        Canvas* canvas = MakeCanvas();
        RectTransform* viewport = MakeRect(canvas, "Viewport", {100, 100}, {400, 300});
        viewport->GetGameObject()->AddComponent<Image>();
        _Scroll = viewport->GetGameObject()->AddComponent<ScrollView>();
        RectTransform* content = MakeRect(viewport, "Content", {0, 0}, {0, 0});
        for (int i = 0; i < 10; ++i) {
            // The rows all start at the same spot with no width, so the taps at x 300 can only hit
            // them once the scroll view has laid them out.
            Button* row = MakeButton(content, "Row", {0, 0}, {0, 100});
            // Captured by value, so a click reports the number the row was made with, wherever it
            // has scrolled to.
            row->OnClick.Add([this, i] { _Clicked.push_back(i); });
        }
        _Scroll->SetContent(content);
        _Scroll->SetListLayout(true);
    }

    // Drags from y0 to y1 (canvas units) in `frames` steps of 1/60 s, then releases.
    void Drag(float y0, float y1, int frames) {
        Press({300, y0});
        for (int i = 1; i <= frames; ++i) {
            // Starts at 1 because the press already covers y0, and the last step lands exactly on
            // y1. From 150 to 250 in 5 frames the pointer moves 20 units a frame.
            Hold({300, y0 + (y1 - y0) * i / frames});
            Runtime::Step(1.f / 60);
        }
        Release({300, y1});
    }
    void Glide(int frames) {
        for (int i = 0; i < frames; ++i) Runtime::Step(1.f / 60);
    }

    ScrollView* _Scroll = nullptr;
    // Row numbers in the order of their clicks.
    std::vector<int> _Clicked;
};

TEST_F(ScrollViewTest, ListIsLaidOutFromTheTop) {
    EXPECT_FLOAT_EQ(_Scroll->MaxScrollOffset(), 700);
    Tap({300, 390});  // first row, just under the viewport's top edge
    Tap({300, 110});  // third row, near the bottom edge
    Tap({300, 420});  // a row below the list's top but outside the viewport: clipped
    // Unscrolled, row i covers 300 - 100i to 400 - 100i, so y 390 is row 0 and y 110 is row 2.
    EXPECT_EQ(_Clicked, (std::vector<int>{0, 2}));
}

TEST_F(ScrollViewTest, DragMovesTheContentAndCancelsTheRowPress) {
    Drag(150, 250, 10);  // finger up by 100 units
    // The content follows the finger, so the release is still over the row that was pressed, now
    // at 200..300. It is the drag that has to cancel the click.
    EXPECT_TRUE(_Clicked.empty());
    EXPECT_NEAR(_Scroll->ScrollOffset(), 100, 1e-3f);
    _Scroll->StopMovement();
    Tap({300, 390});  // the second row now sits at the top
    EXPECT_EQ(_Clicked, (std::vector<int>{1}));
}

TEST_F(ScrollViewTest, GlidesOnAfterAFlingAndSlowsDown) {
    Drag(150, 250, 5);
    float released = _Scroll->ScrollOffset();
    float speed = _Scroll->Velocity();
    // The unsmoothed speed would be 1200 units a second; the bound leaves room for the smoothing.
    EXPECT_GT(speed, 500);  // 100 units in 1/12 s, smoothed
    Glide(1);
    EXPECT_GT(_Scroll->ScrollOffset(), released);
    EXPECT_LT(_Scroll->Velocity(), speed);
    Glide(600);
    // Exactly 0 after ten seconds: the glide has to end and not just fade.
    EXPECT_EQ(_Scroll->Velocity(), 0);
    EXPECT_GT(_Scroll->ScrollOffset(), released + 50);
    EXPECT_LE(_Scroll->ScrollOffset(), 700);
}

TEST_F(ScrollViewTest, StopsAtBothEnds) {
    struct Case {
        const char* name;
        float start, from, to;
        float end;
    };
    // The start plus the bare drag distance gives 20, -40 and 880. The first case therefore needs
    // the glide to cover the rest, and the other two have to end up back within 0..700.
    const Case cases[] = {
        {"short fling down glides to the top", 50, 250, 220, 0},
        {"pulled down past the top", 50, 390, 300, 0},
        {"flung up near the bottom", 600, 110, 390, 700},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // The cases share one list, so each sets its own start; the speed is already 0 from the
        // check that ends the previous case.
        _Scroll->SetScrollOffset(k.start);
        Drag(k.from, k.to, 2);
        Glide(300);
        EXPECT_FLOAT_EQ(_Scroll->ScrollOffset(), k.end);
        EXPECT_EQ(_Scroll->Velocity(), 0);
    }
}

TEST_F(ScrollViewTest, ListFollowsRowsBeingHidden) {
    _Scroll->Content()->GetTransform()->GetChild(0)->GetGameObject()->SetActive(false);
    // Gives the list a frame to lay itself out again: nine rows make 900 units, less the 300 in
    // view.
    Glide(1);
    EXPECT_FLOAT_EQ(_Scroll->MaxScrollOffset(), 600);
    Tap({300, 390});
    EXPECT_EQ(_Clicked, (std::vector<int>{1}));
}

}  // namespace
}  // namespace mm
