// The rating prompt and the invitation to the path-drawing levels: when the invitation is due,
// what each control does, and how both popups sit on screen.

#include "engine/core/Application.h"
#include "engine/core/BuildSettings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/i18n/Localization.h"
#include "engine/platform/Window.h"
#include "engine/render/RenderSystem.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UIRenderer.h"
#include "scenes/common/UiFactory.h"
#include "scenes/features/rating/RatingScenes.h"
#include "src/ads/AdPolicy.h"
#include "src/ads/RateGameScript.h"
#include "src/data/PlayerData.h"

#include <gmock/gmock.h>
#include "tests/harness/OffscreenRenderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace mm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The two tips differ only in the word "short", so comparing the text also tells which prompt sent
// it.
constexpr const char* kRatingTip = "Boss, please watch the video and take a break.";
constexpr const char* kInvitationTip = "Boss, please watch the short video and take a break.";

// The table pins both sides of each edge. The target is three path levels per car level up to car
// 20 (20 gives 60) and five from car 21 (21 gives 105). Progress of 32 against 33 is due, while 33
// is not. Car levels 1 and 10 are not due even at progress 0, although they have a target.
TEST(RateGameScriptTest, InvitationIsDueWhilePathProgressLagsBehindTheCarLevel) {
    struct Case {
        int lastLevelUnlocked;
        int parkingLevel;
        bool isDue;
        int target;
    } cases[] = {
        {1, 0, false, 3},     {10, 0, false, 30},    {10, 29, false, 30}, {11, 32, true, 33},
        {11, 33, false, 33},  {11, 50, false, 33},   {20, 59, true, 60},  {20, 60, false, 60},
        {21, 104, true, 105}, {21, 105, false, 105}, {30, 0, true, 150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "car " << c.lastLevelUnlocked << " path " << c.parkingLevel);
        EXPECT_EQ(RateGameScript::IsParkingTime(c.lastLevelUnlocked, c.parkingLevel), c.isDue);
        EXPECT_EQ(RateGameScript::TargetParkingLevel(c.lastLevelUnlocked), c.target);
    }
}

// A merge scene with only the two prompts on a 720 x 1280 canvas; messages are caught.
class RatingFixture : public testing::Test {
protected:
    struct Message {
        std::string text;
        bool hasAction;
    };
    // Static so that the sink set in SetUp, a lambda without captures, can reach it. It outlives a
    // single test, so Reset has to empty it.
    static inline std::vector<Message> messages;

    void SetUp() override {
        // Must come first: it clears the message sink and the scene list that the lines below
        // fill.
        Reset();
        Application::SetAssetsPath(MM_ASSET_DIR);
        PlayerPrefs::OpenInMemory();
        PlayerData::Load();
        Localization::Shared().SetDirectory(MM_SOURCE_DIR "/assets/i18n");
        Localization::Shared().SetLanguage("en");
        AdPolicy::SetMessageSink([](const Component*, const std::string& text, AdAction action) {
            messages.push_back({text, action != nullptr});
        });
        // The list is empty after the reset, so this scene gets index 0, the one loaded next. Its
        // builder adds nothing.
        BuildSettings::Add("Scene-Dev", [] {});
        SceneManager::LoadSceneImmediate(0);
        canvas = MakeCanvas("Popups", 10);
        BuildRatingPopups(canvas->GetTransform());
        Frames(1);
        rate = RateGameScript::Instance();
    }
    void TearDown() override { Reset(); }

    // Runs both before and after a test, because these settings are static and would otherwise
    // leak from one test into the next.
    static void Reset() {
        Runtime::Shutdown();
        Routines::StopAll();
        BuildSettings::Clear();
        Time::Reset();
        UIInput::Reset();
        Canvas::SetScreenSize({720, 1280});
        Canvas::SetSafeAreaInsets({});
        AdPolicy::SetMessageSink(nullptr);
        // Null stands for having no store link. Clearing it also drops a lambda that refers to a
        // local variable of a finished test.
        RateGameScript::RateMyGame = nullptr;
        messages.clear();
    }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) Runtime::Step(1.0f / 60);
    }
    // Adding 0.5 before the cast rounds to the nearest frame: half a second gives 30.5, which is
    // cut to 30 frames.
    static void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60 + 0.5f)); }

    // Paths start at the canvas. A missing part records a failure and still returns null, which
    // the helpers below dereference, so the path must name an existing object.
    Transform* Part(const char* path) const {
        Transform* part = canvas->GetTransform()->Find(path);
        EXPECT_NE(part, nullptr) << path;
        return part;
    }
    // Asks the Root child, which is what opening and closing switch. Being active in the hierarchy
    // also requires its parents to be active.
    bool IsShown(const char* popup) const {
        return Part((std::string(popup) + "/Root").c_str())->GetGameObject()->ActiveInHierarchy();
    }
    // Calls the click handler directly, without a pointer position, so a tap works wherever the
    // button sits. Placement is checked by the layout test.
    void Tap(const char* path) const {
        Part(path)->GetGameObject()->GetComponent<Button>()->OnPointerClick();
    }
    std::vector<std::string> Tips() const {
        std::vector<std::string> texts;
        for (const Message& m : messages) {
            EXPECT_TRUE(m.hasAction) << m.text;  // the break tip shows an interstitial when closed
            texts.push_back(m.text);
        }
        return texts;
    }

    Canvas* canvas = nullptr;
    RateGameScript* rate = nullptr;
};

TEST_F(RatingFixture, RatingPromptRatesWithoutClosingAndClosingOffersTheBreak) {
    EXPECT_FALSE(IsShown("Rating Popup"));
    int rated = 0;
    RateGameScript::RateMyGame = [&] { ++rated; };
    rate->EnableHub();
    Transform* card = Part("Rating Popup/Root/Panel");
    // One frame in, the card must still be under half size; thirty frames later it must be exactly
    // full size. The pop therefore has to finish in about half a second.
    Frames(1);
    EXPECT_LT(card->LocalScale().x, 0.5f);  // pops in
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(card->LocalScale().x, 1);
    EXPECT_TRUE(IsShown("Rating Popup"));
    EXPECT_TRUE(rate->IsEnable);

    Tap("Rating Popup/Root/Panel/Rate");
    EXPECT_EQ(rated, 1);
    EXPECT_TRUE(IsShown("Rating Popup"));
    EXPECT_THAT(Tips(), IsEmpty());

    Tap("Rating Popup/Root/Panel/Close");
    EXPECT_FALSE(IsShown("Rating Popup"));
    EXPECT_FALSE(rate->IsEnable);
    EXPECT_THAT(Tips(), ElementsAre(kRatingTip));
}

// Reset left RateMyGame null, so the Rate button has nothing to call. It must log that and keep
// the prompt enabled.
TEST_F(RatingFixture, RateWithoutAStoreLinkOnlyLogs) {
    rate->EnableHub();
    LogCapture log;
    Tap("Rating Popup/Root/Panel/Rate");
    EXPECT_TRUE(log.Contains("[Rate Game Script] No store link"));
    EXPECT_TRUE(rate->IsEnable);
}

// The badge shows the target, not the progress: 33 at progress 32. The tip on closing also depends
// on the player level, so the row with player level 12 shows the invitation but expects no tip,
// while level 13 gets one.
TEST_F(RatingFixture, InvitationShowsTheTargetAndClosingOffersTheBreakFromLevelThirteen) {
    struct Case {
        int lastLevelUnlocked;
        int parkingLevel;  // -1: never stored
        int playerLevel;
        const char* shown;  // null: not offered
        bool isTip;
    } cases[] = {
        {10, -1, 20, nullptr, false}, {11, 32, 12, "33", false},  {11, 33, 20, nullptr, false},
        {11, -1, 13, "33", true},     {21, 104, 13, "105", true}, {21, 105, 30, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "car " << c.lastLevelUnlocked << " path " << c.parkingLevel
                                        << " player " << c.playerLevel);
        // One fixture serves the whole table, so a tip from the case before would otherwise be
        // counted here.
        messages.clear();
        // Makes -1 mean a key that is really absent. Without the delete, the fourth case would
        // read the 33 stored by the third, and its invitation would not be due.
        PlayerPrefs::DeleteKey(RateGameScript::ParkingLevelKey);
        if (c.parkingLevel >= 0) PlayerPrefs::SetInt(RateGameScript::ParkingLevelKey, c.parkingLevel);
        PlayerData::LastLevelUnlocked = c.lastLevelUnlocked;
        PlayerData::Level = c.playerLevel;
        ASSERT_EQ(rate->IsParkingTime(), c.shown != nullptr);
        if (!c.shown) continue;
        rate->EnableParkingTimeHub();
        Seconds(0.5f);
        EXPECT_TRUE(IsShown("Parking Time Popup"));
        EXPECT_EQ(Part("Parking Time Popup/Root/Panel/LevelBadge/Level")
                      ->GetGameObject()
                      ->GetComponent<Text>()
                      ->GetText(),
                  c.shown);
        Tap("Parking Time Popup/Root/Panel/Close");
        EXPECT_FALSE(IsShown("Parking Time Popup"));
        if (c.isTip)
            EXPECT_THAT(Tips(), ElementsAre(kInvitationTip));
        else
            EXPECT_THAT(Tips(), IsEmpty());
    }
}

TEST_F(RatingFixture, GoWithoutABoardLeavesTheInvitationAlone) {
    PlayerData::LastLevelUnlocked = 11;
    rate->EnableParkingTimeHub();
    Tap("Parking Time Popup/Root/Panel/Go");
    // Gives a delayed reaction to the tap time to appear before the popup and the scene are
    // checked.
    Frames(2);
    EXPECT_TRUE(IsShown("Parking Time Popup"));
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Scene-Dev");
}

TEST_F(RatingFixture, WithoutPopupObjectsTheStateAndTheBreakStillFollow) {
    // Detaches the popup objects, so the calls below can only change the state and send messages.
    // The popups on the canvas must stay hidden throughout.
    rate->SetPopups(nullptr, nullptr, nullptr);
    // The lowest player level at which closing the invitation sends its tip.
    PlayerData::Level = 13;
    PlayerData::LastLevelUnlocked = 11;
    rate->EnableHub();
    EXPECT_TRUE(rate->IsEnable);
    rate->DisableHub();
    EXPECT_FALSE(rate->IsEnable);
    rate->EnableParkingTimeHub();
    rate->DisableParkingTimeHub();
    EXPECT_THAT(Tips(), ElementsAre(kRatingTip, kInvitationTip));
    EXPECT_FALSE(IsShown("Rating Popup"));
    EXPECT_FALSE(IsShown("Parking Time Popup"));
}

// Walks depth first, parents before children, and turns back at an inactive object, so hidden
// parts are not measured. It takes at most one T per object, and the pointers still belong to the
// scene.
template <class T>
std::vector<T*> Under(Transform* root) {
    std::vector<T*> found;
    // A std::function because the lambda has to call itself by name.
    std::function<void(Transform*)> walk = [&](Transform* t) {
        if (!t->GetGameObject()->ActiveInHierarchy()) return;
        if (T* c = t->GetGameObject()->GetComponent<T>()) found.push_back(c);
        for (Transform* child : t->Children()) walk(child);
    };
    walk(root);
    return found;
}

struct Shown {
    const char* popup;
    // A plain function pointer is enough, since the lambdas in kPopups capture nothing.
    void (*open)(RateGameScript* rate);
};
const Shown kPopups[] = {{"Rating Popup", [](RateGameScript* rate) { rate->EnableHub(); }},
                         {"Parking Time Popup", [](RateGameScript* rate) { rate->EnableParkingTimeHub(); }}};

TEST_F(RatingFixture, ButtonsAreFingerSizedAndInsideTheSafeAreaAndCaptionsFit) {
    // Car level 21 gives the target 105, so the badge is checked with a three-digit caption.
    PlayerData::LastLevelUnlocked = 21;
    struct Screen {
        const char* name;
        EdgeInsets insets;
    } screens[] = {{"designed", {}}, {"notched", {0, 96, 0, 40}}};
    for (const Screen& screen : screens) {
        Canvas::SetSafeAreaInsets(screen.insets);
        for (const Shown& shown : kPopups) {
            SCOPED_TRACE(testing::Message() << screen.name << " " << shown.popup);
            shown.open(rate);
            // Well past the pop-in, so nothing is measured in the middle of the animation.
            Seconds(1);
            // Canvas y grows upwards, so the upper limit is the height less the inset: a top inset
            // of 96 gives 1184.
            const float top = 1280 - screen.insets.top, bottom = screen.insets.bottom;
            std::vector<Button*> buttons = Under<Button>(Part(shown.popup));
            // Also keeps the loop below from passing on an empty list.
            EXPECT_EQ(buttons.size(), 2u);
            for (Button* button : buttons) {
                Rect r = button->GetComponent<RectTransform>()->CanvasRect();
                SCOPED_TRACE(button->GetGameObject()->Name());
                EXPECT_GE(r.height, 96);
                EXPECT_GE(r.x, 0);
                EXPECT_LE(r.x + r.width, 720);
                EXPECT_GE(r.y, bottom);
                EXPECT_LE(r.y + r.height, top);
            }
            for (Text* text : Under<Text>(Part(shown.popup))) {
                SCOPED_TRACE(text->GetText());
                EXPECT_FALSE(text->IsOverflowing());
            }
            // Hides the root directly because tapping Close can send a break tip. Opening the
            // popup for the next screen must show the root again, or no buttons would be found.
            Part((std::string(shown.popup) + "/Root").c_str())->GetGameObject()->SetActive(false);
        }
    }
}

// Set MM_POPUP_SHOTS to a folder to keep the pictures.
TEST_F(RatingFixture, EachPromptDrawsOverTheDimmedScreen) {
    if (!mm::OpenOffscreenRenderer()) GTEST_SKIP() << "no OpenGL ES context";
    UIRenderer::Install();
    const char* folder = std::getenv("MM_POPUP_SHOTS");
    PlayerData::LastLevelUnlocked = 21;
    for (const Shown& shown : kPopups) {
        SCOPED_TRACE(shown.popup);
        shown.open(rate);
        Seconds(1);
        std::optional<Bitmap> frame = RenderSystem::CaptureScreen();
        ASSERT_TRUE(frame);
        if (folder) frame->SavePng(std::string(folder) + "/" + shown.popup + ".png");
        const glm::ivec2 size = RenderSystem::DrawableSize();
        // In a 720 x 1280 frame the samples are (4, 1276), in a corner away from the card, and
        // (180, 640), on the card. The channel differences are added up, so 0.11 in each of the
        // three makes 0.33 and passes.
        Color corner = frame->Pixel(4, size.y - 4);
        Color card = frame->Pixel(size.x / 4, size.y / 2);
        EXPECT_GT(std::abs(card.r - corner.r) + std::abs(card.g - corner.g) + std::abs(card.b - corner.b),
                  0.3f);
        Part((std::string(shown.popup) + "/Root").c_str())->GetGameObject()->SetActive(false);
    }
    // The scene goes before the render system, so its objects are destroyed while rendering is
    // still available. TearDown shuts the runtime down a second time, which therefore has to be
    // harmless.
    UIRenderer::Uninstall();
    Runtime::Shutdown();
    RenderSystem::Shutdown();
}

}  // namespace
}  // namespace mm
