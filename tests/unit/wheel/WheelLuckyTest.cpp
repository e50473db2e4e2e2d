// The wheel of luck: the spin stock and its refill clock, a spin from the advert to the granted
// reward, what stops a spin, and where the wheel stops.

#include "FeatureFixture.h"
#include "scenes/features/wheel/WheelPopup.h"
#include "src/data/GameConfig.h"
#include "src/features/bonus/UIRewardPicture.h"
#include "src/features/wheel/UIWheelLucky.h"
#include "src/features/wheel/WheelLuckyManager.h"

#include <gmock/gmock.h>

#include <cmath>
#include <optional>

namespace mm {
namespace {

// Build has to run before the other helpers, because it sets the Wheel and View pointers they
// read.
class WheelLuckyTest : public FeatureFixture {
protected:
    // Hides the base class's Build and passes it the wheel's popup builder. A test that resets the
    // world has to call it again, since both pointers lead into the world that was torn down.
    void Build() {
        FeatureFixture::Build(BuildWheelLuckyPopup);
        Wheel = WheelLuckyManager::Instance();
        ASSERT_NE(Wheel, nullptr);
        View = Wheel->View();
    }
    void Open() {
        // The wait gives the popup time to open before a test taps anything in it.
        Wheel->EnableWheelLuckyManager();
        Seconds(0.4f);
    }
    const UIWheelLucky::Parts& Parts() const { return View->GetParts(); }
    Button* Spin() const { return FindNamed(Parts()._TransformWheelLuckyHud->GetGameObject(), "Spin"); }
    Button* RewardPopUp() const { return FindNamed(Parts()._TransformReward->GetGameObject(), "Tap Area"); }
    bool IsCountdownShown() const { return Parts()._TextNextTime->GetGameObject()->ActiveSelf(); }
    bool IsRewardShown() const { return Parts()._TransformReward->GetGameObject()->ActiveSelf(); }
    // Spins and lets the wheel turn, stop and the reward pop-up finish appearing.
    void SpinToReward() {
        Tap(Spin());
        Seconds(4);
    }

    WheelLuckyManager* Wheel = nullptr;
    UIWheelLucky* View = nullptr;
};

TEST_F(WheelLuckyTest, OpeningRefillsTheStockFromTheStoredClock) {
    struct Case {
        const char* name;
        int stock;
        std::optional<int> secondsSinceClock;  // none: never stored; negative: in the future
        int expectedStock;
        bool isCounting;
        const char* countdown;
        bool isClockRestarted;
    };
    // A spin comes back every 180 s, up to three. After 200 s with 1 held, one is added and the
    // clock restarts at now, so the countdown shows 3 minutes and not 2:40. After 100 s none is
    // due, 80 s remain and the clock is left alone. Rows that end with a full stock count nothing
    // and keep the stored clock as it was.
    const Case cases[] = {
        {"first start", 3, std::nullopt, 3, false, "00:00:00", false},
        {"full stock, clock long past", 3, 100000, 3, false, "00:00:00", false},
        {"stock 0, ten minutes away: capped at three refills", 0, 600, 3, false, "00:00:00", false},
        {"stock 1, 200 s: one refill, the 20 s beyond are dropped", 1, 200, 2, true, "00:03:00", true},
        {"stock 2, 100 s: counting on", 2, 100, 2, true, "00:01:20", false},
        {"stock 0, 400 s: two refills", 0, 400, 2, true, "00:03:00", true},
        {"stock 1, 400 s: back to full", 1, 400, 3, false, "00:00:00", false},
        {"stock 1, clock 300 s in the future: restarts now", 1, -300, 1, true, "00:03:00", true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Reset();
        // Emptying the store before loading keeps the values of the previous case out of
        // PlayerData, whose fields are static.
        PlayerPrefs::DeleteAll();
        PlayerData::Load();
        // Set after Load, which would overwrite it, and before Build, so that the popup finds it
        // when it opens.
        PlayerData::_LastNumberTurnSpin = k.stock;
        if (k.secondsSinceClock) PlayerData::_LastTimeSpinLucky = SecondsAgo(*k.secondsSinceClock);
        // The clock is stored as text, so a restart shows up below as a changed string.
        const std::string stored = PlayerData::_LastTimeSpinLucky;
        Build();
        Wheel->EnableWheelLuckyManager();  // read before the one-second routine's next tick
        EXPECT_EQ(PlayerData::_LastNumberTurnSpin, k.expectedStock);
        EXPECT_EQ(Parts()._TextNumberSpin->GetText(), std::to_string(k.expectedStock) + "/3");
        EXPECT_EQ(IsCountdownShown(), k.isCounting);
        EXPECT_EQ(Parts()._TextNextTime->GetText(), k.countdown);
        EXPECT_EQ(PlayerData::_LastTimeSpinLucky != stored, k.isClockRestarted);
        // Replaces the values in memory with the saved ones, so the check after it fails if the
        // refill was never written.
        PlayerData::Load();  // what the store holds
        EXPECT_EQ(PlayerData::_LastNumberTurnSpin, k.expectedStock);
    }
}

TEST_F(WheelLuckyTest, SpinFromAFullStockToTheGrantedRewardAndTheRefill) {
    PlayerData::Diamonds = 0;
    Build();
    Open();
    EXPECT_EQ(Parts()._LabelWheelLucky->GetText(), "Lucky Wheel");
    EXPECT_EQ(Parts()._LabelWatchAds->GetText(), "Watch");
    EXPECT_FALSE(IsCountdownShown());

    Tap(Spin());
    EXPECT_EQ(Ads->rewardsShown, 1);
    EXPECT_TRUE(Wheel->IsBusy);
    // Checked right after the tap: the spin is paid for and the refill clock started when the
    // advert completes, not when the wheel stops.
    EXPECT_EQ(PlayerData::_LastNumberTurnSpin, 2);
    EXPECT_EQ(PlayerData::_LastTimeSpinLucky, Helper::GetUtcTimeString());
    EXPECT_EQ(Parts()._TextNumberSpin->GetText(), "2/3");
    EXPECT_TRUE(IsCountdownShown());
    EXPECT_EQ(Parts()._TextNextTime->GetText(), "00:03:00");

    // While the wheel turns and its reward waits, neither another spin nor closing happens.
    Tap(Spin());
    Wheel->DisableWheelLuckyManager();
    EXPECT_EQ(Ads->rewardsShown, 1);
    EXPECT_TRUE(Parts()._TransformWheelLuckyHud->GetGameObject()->ActiveSelf());

    Seconds(3);
    ASSERT_TRUE(IsRewardShown());
    EXPECT_EQ(Parts()._SpriteReward->GetPicture(), GameData::Current().WheelLucky.GetIcon(Wheel->RewardId()));
    // Compared within one turn because the target includes the full turns: 1192.5 and 112.5
    // degrees are the same stop.
    EXPECT_NEAR(
        std::fmod(View->GetAngleRotation().z, 360.0f),
        std::fmod(Wheel->TargetAngle(GameData::Current().WheelLucky.GetIndexReward(Wheel->RewardId())),
                  360.0f),
        1e-3f);
    Seconds(1.8f);
    EXPECT_TRUE(Wheel->IsReadyToGetReward);
    Tap(RewardPopUp());
    EXPECT_FALSE(IsRewardShown());
    EXPECT_FALSE(Wheel->IsBusy);
    // Granted with the spin; the tap only shows the reward arriving.
    if (Wheel->RewardId() == RewardEnums::RewardId::Diamonds)
        EXPECT_EQ(PlayerData::Diamonds, GameData::Current().WheelLucky.GetQuantity(Wheel->RewardId()));

    // The countdown ticks while the popup is open; 180 s after the spin the stock is full.
    Live(178);
    // Two seconds short of the refill. The next four carry the clock past 180 s and leave room for
    // the one-second tick.
    EXPECT_EQ(PlayerData::_LastNumberTurnSpin, 2);
    Live(4);
    EXPECT_EQ(PlayerData::_LastNumberTurnSpin, 3);
    EXPECT_EQ(Parts()._TextNumberSpin->GetText(), "3/3");
    EXPECT_FALSE(IsCountdownShown());

    Wheel->DisableWheelLuckyManager();
    EXPECT_FALSE(Parts()._TransformWheelLuckyHud->GetGameObject()->ActiveSelf());
    // Closing must also clear the application's record of the open dialog, not just hide the
    // popup.
    EXPECT_EQ(ApplicationManager::Instance()->OpenDialog(), nullptr);
}

TEST_F(WheelLuckyTest, TheRewardPopUpIgnoresTapsUntilItHasAppeared) {
    Build();
    Open();
    Tap(Spin());
    Seconds(2.5f);  // stopped, pop-up still animating
    ASSERT_TRUE(IsRewardShown());
    EXPECT_FALSE(Wheel->IsReadyToGetReward);
    Tap(RewardPopUp());
    // The early tap has to be dropped, not remembered: the pop-up stays and the wheel remains busy
    // until a later tap.
    EXPECT_TRUE(IsRewardShown());
    EXPECT_TRUE(Wheel->IsBusy);
    Seconds(2);
    Tap(RewardPopUp());
    Tap(RewardPopUp());  // a second tap grants nothing more
    EXPECT_FALSE(IsRewardShown());
    EXPECT_FALSE(Wheel->IsBusy);
}

TEST_F(WheelLuckyTest, NoSpinWithoutAHeldSpinOrACompletedAdvert) {
    struct Case {
        const char* name;
        int stock;
        bool isAdReady;
        bool isClosedEarly;
        // An advert that is closed early still counts as shown, though it pays for no spin.
        int expectedShown;
        int expectedRefreshes;
    };
    const Case cases[] = {
        {"no advert ready: only reloads", 3, false, false, 0, 1},
        {"advert closed early", 3, true, true, 1, 0},
        {"no spin held", 0, true, false, 0, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Reset();
        PlayerPrefs::DeleteAll();
        PlayerData::Load();
        PlayerData::_LastNumberTurnSpin = k.stock;
        // Far less than the 180 s of a refill, so opening the popup adds no spin to the case with
        // none.
        PlayerData::_LastTimeSpinLucky = SecondsAgo(10);
        Build();
        Ads->isRewardReady = k.isAdReady;
        Ads->isClosedEarly = k.isClosedEarly;
        Open();
        // Taken after opening, so the comparison below covers only what the tap on Spin does.
        const std::string clock = PlayerData::_LastTimeSpinLucky;
        Tap(Spin());
        Seconds(1);
        EXPECT_EQ(Ads->rewardsShown, k.expectedShown);
        EXPECT_EQ(Ads->rewardRefreshes, k.expectedRefreshes);
        EXPECT_EQ(PlayerData::_LastNumberTurnSpin, k.stock);
        EXPECT_EQ(PlayerData::_LastTimeSpinLucky, clock);
        EXPECT_FALSE(Wheel->IsBusy);
        EXPECT_FALSE(IsRewardShown());
    }
}

TEST_F(WheelLuckyTest, TargetAngleIsTheMiddleOfTheSectorAfterTheFullTurns) {
    struct Case {
        int sectors, turns, index;
        float angle;
    };
    // The angle is the full turns, plus the sectors before the index, plus half a sector. Eight
    // sectors of 45 degrees with 3 turns and index 2 give 1080 + 90 + 22.5 = 1192.5. Seven sectors
    // use whole degrees, 360 + 51 + 25.5 = 436.5, where an exact division would give about 437.1.
    const Case cases[] = {{8, 3, 2, 1192.5f},
                          {8, 3, 0, 1102.5f},
                          {4, 3, 3, 1395},
                          {6, 0, 5, 330},
                          {7, 1, 1, 436.5f} /* 360 / 7 = 51 whole degrees */};
    Build();
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.sectors << " sectors, index " << k.index);
        Wheel->SetWheel(10, k.turns, k.sectors);
        EXPECT_FLOAT_EQ(Wheel->TargetAngle(k.index), k.angle);
    }
}

TEST_F(WheelLuckyTest, TheWheelStopsWithTheDrawnSectorUnderThePointer) {
    Build();
    Open();
    // The middle of an element's rectangle in canvas units, where y grows upwards.
    auto middle = [](const Transform* part) {
        const Rect rect = part->GetGameObject()->GetComponent<RectTransform>()->CanvasRect();
        return glm::vec2(rect.x + rect.width / 2, rect.y + rect.height / 2);
    };
    const glm::vec2 centre = middle(Parts()._TransformLuckyWheel);
    // Three spins use up the full stock, and the second and third start from a wheel that has
    // already been turned.
    for (int spin = 0; spin < 3; ++spin) {
        SCOPED_TRACE(spin);
        SpinToReward();
        const int index = GameData::Current().WheelLucky.GetIndexReward(Wheel->RewardId());
        const glm::vec2 icon = middle(Parts()._ImageIcons[static_cast<size_t>(index)]->GetTransform());
        // The pointer is at the top, so the icon of the drawn sector has to end up straight above
        // the wheel's centre: within a unit sideways and more than 100 units up.
        EXPECT_NEAR(icon.x, centre.x, 1);
        EXPECT_GT(icon.y, centre.y + 100);
        Tap(RewardPopUp());
    }
}

TEST_F(WheelLuckyTest, ARewardOnSeveralSectorsAlwaysResolvesToItsFirst) {
    // A copy is changed, so the loaded tables stay as they are. It becomes current before Build
    // because the popup takes its sectors from the current data.
    auto data = std::make_shared<GameData>(*Tables());
    // Both sectors carry the same id, and looking that id up finds the first one. Whichever is
    // drawn, the wheel stops at sector 0 and 10 diamonds are paid, not 50.
    data->WheelLucky._WheelLuckyProperties = {
        {RewardEnums::RewardId::Diamonds, 10, 1, "icon_diamond"},
        {RewardEnums::RewardId::Diamonds, 50, 1, "icon_diamond"},
    };
    GameData::SetCurrent(data);
    PlayerData::Diamonds = 0;
    Build();
    Open();
    for (int spin = 1; spin <= 3; ++spin) {
        SCOPED_TRACE(spin);
        SpinToReward();
        // Compared without taking whole turns off, so the angle must not add up from one spin to
        // the next.
        EXPECT_FLOAT_EQ(View->GetAngleRotation().z, Wheel->TargetAngle(0));
        Tap(RewardPopUp());
        EXPECT_EQ(PlayerData::Diamonds, 10 * spin);
    }
    // The second sector still shows its own quantity, although that amount is not what gets paid.
    EXPECT_EQ(Parts()._TextRenderer[1]->GetText(), "50");
}

TEST_F(WheelLuckyTest, EverySectorDrawsItsRewardNotTheUnknownMark) {
    Build();
    ASSERT_FALSE(Parts()._ImageIcons.empty());
    for (UIRewardPicture* icon : Parts()._ImageIcons) {
        SCOPED_TRACE(icon->GetPicture());
        // Needed besides the loop below, which would pass without checking anything for an icon
        // that has no children.
        EXPECT_GT(icon->GetTransform()->ChildCount(), 0);
        for (Text* mark : icon->GetGameObject()->GetComponentsInChildren<Text>(true))
            EXPECT_NE(mark->GetText(), "?");
    }
}

TEST_F(WheelLuckyTest, FewerPicturesThanSectorsLeavesTheRestBlank) {
    Build();
    GameObject* holder = GameObject::Create("Small Wheel");
    holder->SetActive(false);
    UIWheelLucky::Parts parts;
    // Two icons and two texts, fewer than the sectors in the real table, which is what sets off
    // the logged message.
    for (int i = 0; i < 2; ++i) {
        parts._ImageIcons.push_back(
            GameObject::Create("Icon", holder->GetTransform())->AddComponent<UIRewardPicture>());
        parts._TextRenderer.push_back(
            GameObject::Create("Text", holder->GetTransform())->AddComponent<Text>());
    }
    auto* view = holder->AddComponent<UIWheelLucky>();
    view->SetParts(parts);
    // Created before InitIcons so that it is listening when the message is logged.
    LogCapture log;
    view->InitIcons(GameData::Current().WheelLucky);
    EXPECT_TRUE(log.Contains("The Icons size Is smaller than data size"));
    // Running short must not stop the pictures that do exist from being filled: index 1 is the
    // last of the two and still gets its sector's icon and quantity.
    EXPECT_EQ(parts._ImageIcons[1]->GetPicture(), GameData::Current().WheelLucky.GetIcon(1));
    EXPECT_EQ(parts._TextRenderer[1]->GetText(),
              std::to_string(GameData::Current().WheelLucky.GetQuantity(1)));
}

}  // namespace
}  // namespace mm
