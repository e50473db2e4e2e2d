/*
 * Presses the HUD's buttons through the scene's own objects and checks what reaches the links that
 * the HUD calls out through. Boot puts a counter behind each feature link, so a press travels from
 * the found object through the HUD to that counter, while sounds are read back from the captured
 * log. The later tests check geometry instead: button rectangles and ray hits on several screens,
 * and counter positions sent through a camera back to pixels. Links, screen size and insets are
 * changed on the live HUD, so the order of steps inside a test matters.
 */
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/shell/ActionManagerExtension.h"
#include "tests/unit/hud/HudFixture.h"

#include <array>
#include <vector>

using namespace mm;

namespace {

// Ties a feature to the scene object that carries its button. The two names can differ, as
// TradeCoca sits on "Coca", so renaming an object in the scene means changing its row here.
struct FeatureButton {
    HudFeature feature;
    const char* object;
};
constexpr FeatureButton kFeatureButtons[] = {
    {HudFeature::Shop, "Shop"},        {HudFeature::SpeedUp, "SpeedUp"},
    {HudFeature::TradeCoca, "Coca"},   {HudFeature::DiamondsShop, "Diamonds"},
    {HudFeature::WheelLucky, "Wheel"}, {HudFeature::Settings, "Settings"},
    {HudFeature::Mission, "Missions"}, {HudFeature::Equipment, "Equipment"},
};

class HudButtonsTest : public HudFixture {
protected:
    // Takes the place of the fixture's Boot, because the links have to be filled between building
    // the HUD and its first frame. The fixture's Build is still what creates the scene.
    void Boot() {
        HudFixture::Build();
        for (int i = 0; i < kHudFeatureCount; ++i) {
            // Captures i by value so that each link keeps its own index; by reference they would
            // share a loop variable that is gone when a button is pressed.
            _Hud->Links().OpenFeature[static_cast<size_t>(i)] = [this, i] {
                ++_Opened[static_cast<size_t>(i)];
            };
        }
        Frames(1);
    }
    // Presses that got through, indexed by the feature's enum value. It starts at zero in each
    // test because the test framework builds a new fixture object for each one.
    std::array<int, kHudFeatureCount> _Opened{};
};

TEST_F(HudButtonsTest, EachFeatureButtonPlaysTheTapSoundAndOpensItsPopup) {
    Boot();
    for (const FeatureButton& b : kFeatureButtons) {
        SCOPED_TRACE(b.object);
        // The log keeps growing during the loop, so the sound is checked as a difference from the
        // count before this press.
        const int sounds = SoundsPlayed("tap_on_button");
        PressAndRelease(Find(b.object));
        EXPECT_EQ(_Opened[static_cast<size_t>(b.feature)], 1);
        EXPECT_EQ(SoundsPlayed("tap_on_button"), sounds + 1);
    }
    // The sum ties the table to the enum: eight rows opened once give 8, so a ninth feature
    // without a row here would fail, as would a press that opened a second popup.
    int total = 0;
    for (int opened : _Opened) total += opened;
    EXPECT_EQ(total, kHudFeatureCount);
}

TEST_F(HudButtonsTest, AFeatureWhosePopupIsNotInTheSceneOpensNothing) {
    Boot();
    // Emptied after Boot, which had filled it. The press is still accepted, hence the sound, and
    // the log line names the feature that had nowhere to go.
    _Hud->Links().OpenFeature[static_cast<size_t>(HudFeature::WheelLucky)] = nullptr;
    PressAndRelease(Find("Wheel"));
    EXPECT_EQ(SoundsPlayed("tap_on_button"), 1);
    EXPECT_TRUE(_Log->Contains("WheelLucky is not in this scene"));
}

TEST_F(HudButtonsTest, WhileInteractionIsOffFeatureButtonsAreSilentButTheTapBoxWorks) {
    Boot();
    ActionManagerExtension::PostActionEvent(nullptr, ActionEnums::ActionID::SetStateInteractUI, false);
    EXPECT_FALSE(_Hud->IsInteractReady());
    for (const FeatureButton& b : kFeatureButtons) PressAndRelease(Find(b.object));
    PressAndRelease(Find("Parking"));
    PressAndRelease(Find("Challenge"));
    EXPECT_EQ(_Opened, (std::array<int, kHudFeatureCount>{}));
    EXPECT_EQ(SoundsPlayed("tap_on_button"), 0);
    // An accepted press on Challenge hides the button, so its still being active shows that the
    // press was dropped.
    EXPECT_TRUE(Refs().ChallengeBtn.Get()->ActiveSelf());

    // Read right before the tap, since the charge runs down with time. The tap must take off
    // exactly one second, for example from 7.9 to 6.9.
    const float charge = _Hud->CurrentProcessTimeGetReward();
    PressAndRelease(Find("Tap Box"));
    EXPECT_EQ(SoundsPlayed("tap_on_craft"), 1);
    EXPECT_NEAR(_Hud->CurrentProcessTimeGetReward(), charge - 1, 1e-4f);

    // A value that is not a bool leaves the state as it is.
    ActionManagerExtension::PostActionEvent(nullptr, ActionEnums::ActionID::SetStateInteractUI, 1);
    // The 1 is carried as an int, and a std::any holding an int cannot be read as a bool. Had it
    // been converted, it would have switched interaction back on.
    EXPECT_FALSE(_Hud->IsInteractReady());
    ActionManagerExtension::PostActionEvent(nullptr, ActionEnums::ActionID::SetStateInteractUI, true);
    PressAndRelease(Find("Shop"));
    // Exactly 1 also shows that the earlier, ignored press on Shop was not kept and replayed.
    EXPECT_EQ(_Opened[static_cast<size_t>(HudFeature::Shop)], 1);
}

TEST_F(HudButtonsTest, TheChallengeButtonLeadsIntoThePathLevelAndHidesForTwoMinutes) {
    std::vector<int> modes;
    Boot();
    _Hud->Links().OpenParkingCarMode = [&modes](int mode) { modes.push_back(mode); };
    PressAndRelease(Find("Parking"));
    PressAndRelease(Find("Challenge"));
    // Parking passes mode 1 and Challenge passes 0, recorded in the order of the presses.
    EXPECT_EQ(modes, (std::vector<int>{1, 0}));
    GameObject* challenge = Refs().ChallengeBtn.Get();
    EXPECT_FALSE(challenge->ActiveSelf());

    // Hiding again restarts the two minutes.
    Seconds(60);
    _Hud->HideChallengeBtn();
    // This is 60 + 119 = 179 seconds after the first hiding, so a timer still running from then
    // would have shown the button at 120. The next wait ends 120.5 seconds after the second
    // hiding.
    Seconds(UIGameManager::ChallengeHiddenSeconds - 1);
    EXPECT_FALSE(challenge->ActiveSelf());
    Seconds(1.5f);
    EXPECT_TRUE(challenge->ActiveSelf());
}

// Every button takes a finger, lies inside the safe area and apart from the others, on the
// designed screen and on a tall notched one.
TEST_F(HudButtonsTest, ButtonsAreFingerSizedInsideTheSafeAreaAndDoNotOverlap) {
    struct Screen {
        const char* name;
        glm::vec2 size;
        EdgeInsets insets;
    };
    const Screen screens[] = {
        {"designed", {720, 1280}, {}},
        {"notched", {1080, 2340}, {0, 132, 0, 60}},
        {"tallest", {1080, 2520}, {0, 100, 0, 48}},
        {"tablet", {1200, 1600}, {}},
    };
    Boot();
    const std::vector<Button*> buttons = _Hud->GetGameObject()->GetComponentsInChildren<Button>();
    ASSERT_EQ(buttons.size(), static_cast<size_t>(kHudFeatureCount + 3));  // + tap box, parking, challenge
    for (const Screen& screen : screens) {
        SCOPED_TRACE(screen.name);
        Canvas::SetScreenSize(screen.size);
        Canvas::SetSafeAreaInsets(screen.insets);
        // Starts empty for each screen. A button is compared with those placed before it, which
        // covers each pair once.
        std::vector<Rect> placed;
        for (Button* button : buttons) {
            SCOPED_TRACE(button->Name());
            const RectTransform* rect = button->GetComponent<RectTransform>();
            const Rect box = rect->CanvasRect();
            const Rect safe = rect->GetCanvas()->SafeRect();
            EXPECT_GE(box.height, 96);
            EXPECT_GE(box.width, 96);
            EXPECT_GE(box.x, safe.x);
            EXPECT_GE(box.y, safe.y);
            // The far edges are sums of floats, so they get a small allowance for rounding.
            EXPECT_LE(box.x + box.width, safe.x + safe.width + 1e-3f);
            EXPECT_LE(box.y + box.height, safe.y + safe.height + 1e-3f);
            for (const Rect& other : placed) EXPECT_TRUE(Rect::Intersect(box, other).IsEmpty());
            placed.push_back(box);
            // A tap on its centre reaches this button and nothing drawn over it.
            const UIHit hit = UIInput::Raycast(rect->ScreenPosition());
            ASSERT_TRUE(hit);
            // The ray may hit a child graphic such as an icon, so the search climbs to the nearest
            // Selectable. If another control covers the button, the climb ends at that one and the
            // comparison fails.
            const Selectable* taker = hit.graphic->GetGameObject()->GetComponent<Selectable>();
            for (Transform* t = hit.graphic->GetTransform(); !taker && t; t = t->GetParent()) {
                taker = t->GetGameObject()->GetComponent<Selectable>();
            }
            EXPECT_EQ(taker, button);
        }
    }
}

// Flying coins, diamonds and stars aim where their counters are drawn.
TEST_F(HudButtonsTest, CounterPositionsAreWhereTheCountersAreDrawn) {
    struct Target {
        const char* name;
        glm::vec3 (UIGameManager::*position)() const;
        // A function rather than a pointer, because the table is filled before Boot and the HUD's
        // references do not exist until then.
        std::function<const RectTransform*(const UIGameManager::SceneRefs&)> drawn;
    };
    const Target targets[] = {
        {"coins", &UIGameManager::GetPositionHubCoins,
         [](auto& r) { return r._TextCoins.Get()->GetRectTransform(); }},
        {"diamonds", &UIGameManager::GetPositionHubDiamonds,
         [](auto& r) { return r._TransformHubDiamonds.Get(); }},
        {"coca", &UIGameManager::GetPositionHubCoca, [](auto& r) { return r._TransformHubCoca.Get(); }},
        {"level", &UIGameManager::GetPositionHubExp,
         [](auto& r) { return r._TextLevel.Get()->GetRectTransform(); }},
        {"tap box", &UIGameManager::GetPositionTouchBox,
         [](auto& r) { return r._ImageProcessTimeGetReward.Get()->GetRectTransform(); }},
    };
    Boot();
    // An orthographic camera looking at the board's plane, as the merge scene has.
    GameObject* eye = GameObject::Create("Main Camera");
    eye->SetTag("MainCamera");
    // Off centre on purpose of the check: a position worked out as if the camera stood at the
    // origin would land on the wrong pixel.
    eye->GetTransform()->SetPosition({0.4f, 1.5f, -10});
    Camera* camera = eye->AddComponent<Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 8;
    struct Screen {
        glm::vec2 size;
        EdgeInsets insets;
    };
    for (const Screen& screen : {Screen{{720, 1280}, {}}, Screen{{1080, 2340}, {0, 132, 0, 60}}}) {
        Canvas::SetScreenSize(screen.size);
        Canvas::SetSafeAreaInsets(screen.insets);
        for (const Target& t : targets) {
            SCOPED_TRACE(t.name);
            const glm::vec3 world = (_Hud->*t.position)();
            EXPECT_NEAR(world.z, 0, 1e-3f);
            // Back to window pixels (y down) through the camera: inside the drawn element.
            const glm::vec3 screenPoint = camera->WorldToScreenPoint(world);
            // The camera's y grows upwards and the window's downwards. On a screen 1280 high, a
            // camera y of 1200 becomes 80 from the top.
            const glm::vec2 pixel{screenPoint.x, screen.size.y - screenPoint.y};
            const RectTransform* drawn = t.drawn(Refs());
            EXPECT_NEAR(pixel.x, drawn->ScreenPosition().x, 0.5f);
            EXPECT_NEAR(pixel.y, drawn->ScreenPosition().y, 0.5f);
        }
    }
}

}  // namespace
