// The track: a drop in the zone sends a car driving, laps pay exact amounts, a tap calls it
// back, places and their markers, the speed-up, and the path-level payout.

#include "tests/unit/board/BoardFixture.h"

#include "src/board/BasePlaneMoving.h"
#include "src/shell/ActionManagerExtension.h"

namespace mm {
namespace {

// Adds two checks for the opposite states of a car. Each compares the car, its cell's icons, the
// moving object and the stored entry, because a send-off or a call-back has to change all of them
// together.
class TrackTest : public BoardFixture {
protected:
    // Null when the cell is empty or holds another kind of item.
    BasePlaneComponent* Car(int x, int y) { return dynamic_cast<BasePlaneComponent*>(Item(x, y)); }
    void ExpectParked(int x, int y) {
        BasePlaneComponent* car = Car(x, y);
        // A failed ASSERT leaves this helper only; the calling test goes on.
        ASSERT_NE(car, nullptr);
        EXPECT_FALSE(car->IsBusy());
        EXPECT_TRUE(car->IsShown());
        EXPECT_EQ(car->GetPlaneMoving(), nullptr);
        EXPECT_FALSE(game->GetGridNode(x, y)->IsIconBackShown());
        EXPECT_FALSE(game->GetGridNode(x, y)->IsIconItemShown());
        // -1 means that no moving entry is stored, so a restart would leave the car parked.
        EXPECT_EQ(PlayerData::LoadItemMoving(x, y), -1);
    }
    void ExpectDriving(int x, int y) {
        BasePlaneComponent* car = Car(x, y);
        ASSERT_NE(car, nullptr);
        EXPECT_TRUE(car->IsBusy());
        // The car in the cell is hidden, not removed, and a separate moving object drives in its
        // place.
        EXPECT_FALSE(car->IsShown());
        ASSERT_NE(car->GetPlaneMoving(), nullptr);
        EXPECT_TRUE(board.movingManager->GetTween(car->GetPlaneMoving()).IsActive());
        EXPECT_TRUE(game->GetGridNode(x, y)->IsIconBackShown());
        EXPECT_TRUE(game->GetGridNode(x, y)->IsIconItemShown());
        EXPECT_EQ(PlayerData::LoadItemMoving(x, y), car->GetLevel());
    }
};

// The first drop lands well off the zone's centre and still counts. It fills the single place, so
// the second car goes back to its cell and the counts stay at one.
TEST_F(TrackTest, ADropInTheZonePutsTheCarOnTheTrackUntilTheTrackIsFull) {
    PlayerData::SaveItemStatic(1, 0, 0);
    PlayerData::SaveItemStatic(3, 1, 0);
    Boot(1);  // one track place
    Drag(Cell(0, 0), game->GetPositionStartLine() + glm::vec3(0.7f, 0.6f, 0));
    ExpectDriving(0, 0);
    EXPECT_EQ(game->GetNumberBaseActive(), 1);
    EXPECT_EQ(board.movingManager->CountMoving(), 1);
    EXPECT_DOUBLE_EQ(board.earningManager->ProfitPerSec(), 2);
    EXPECT_EQ(PlayerPrefs::GetInt("PlayerTotalItemMoving", -1), 1);
    EXPECT_EQ(game->_TextBaseActive->text, "1/1");
    EXPECT_EQ(game->GetRendererBaseActive()[0]->sprite, game->_SpriteBaseActive);

    Drag(Cell(1, 0), game->GetPositionStartLine());  // full: back to its cell
    ExpectParked(1, 0);
    EXPECT_EQ(board.movingManager->CountMoving(), 1);
    // The same centre point is refused now, since the answer depends on a free place as well as on
    // the position.
    EXPECT_FALSE(game->IsSetItemForMinerGold(game->GetPositionStartLine()));
}

// A point exactly on an edge is outside. The corner case sits 0.01 in from both edges and still
// counts.
TEST_F(TrackTest, TheDropZoneIsStrictlyInside) {
    Boot(1);
    glm::vec3 c = game->GetPositionStartLine();
    float w = layout.lineWidth / 2, h = layout.lineHeight / 2;
    struct Case {
        glm::vec3 offset;
        bool isInside;
    } cases[] = {{{0, 0, 0}, true},
                 {{w - 0.01f, h - 0.01f, 0}, true},
                 {{w, 0, 0}, false},
                 {{0, -h, 0}, false},
                 {{-w - 0.1f, 0, 0}, false}};
    for (const Case& k : cases)
        EXPECT_EQ(game->IsSetItemForMinerGold(c + k.offset), k.isInside) << k.offset.x;
}

// A level 1 car earns 2 per second over a 5 s lap, so 10 per lap. Equipment of 0.1 raises that to
// 11, and the boost then doubles it to 22.
TEST_F(TrackTest, LapsPayTheCarsProfitRaisedByEquipmentAndBoosts) {
    struct Case {
        float equipment;  // IncreaseEarnCoins
        bool isDoubled;   // the doubled-coins boost, itself without equipment
        double perLap;
    } cases[] = {{0, false, 10}, {0.1f, false, 11}, {0.1f, true, 22}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.perLap);
        BoardHooks::Shared().GetPercents = [k](EquipmentEnums::AbilityId id) {
            return id == EquipmentEnums::AbilityId::IncreaseEarnCoins ? k.equipment : 0.0f;
        };
        PlayerData::SaveItemStatic(1, 0, 0);  // 2 per second, 5 s a lap
        Boot(1);
        if (k.isDoubled) board.actionManager->SetMultiRewardCoins(60);
        // Announces the changed earnings before the car leaves, so that its first lap is already
        // paid at the new rate.
        ActionManagerExtension::PostActionEvent(nullptr, ActionEnums::ActionID::UpdateEarningCoins);
        Drag(Cell(0, 0), game->GetPositionStartLine(), 1);
        double start = PlayerData::Coins;
        EXPECT_NEAR(board.earningManager->ProfitPerSec(), k.perLap / 5, 1e-5);
        Seconds(5.0f);  // the car starts from standstill: the first lap ends just after 5.1 s
        // Coins arrive per finished lap, not bit by bit, so the balance has not moved yet.
        EXPECT_DOUBLE_EQ(PlayerData::Coins, start);
        Seconds(0.3f);
        EXPECT_NEAR(PlayerData::Coins - start, k.perLap, 1e-5);
        // The balance is still in unit 0, so the plain difference of Coins is the amount paid.
        EXPECT_EQ(PlayerData::CoinUnit, 0);
        Seconds(5.0f);
        EXPECT_NEAR(PlayerData::Coins - start, 2 * k.perLap, 1e-5);
        CoreFixture::Reset();
        PlayerPrefs::OpenInMemory();
        // This is a global that resetting the world does not restore, and left alone it would
        // raise the earnings of later tests.
        Contains::MultiRewardCoins = 0;
    }
}

// A move of less than 0.1 units counts as a tap. The 10 pixel drag comes first, because the 9
// pixel tap ends the drive that both cases need.
TEST_F(TrackTest, ATapCallsTheCarBackAndADragOfItDoesNothing) {
    PlayerData::SaveItemStatic(2, 1, 1);
    Boot(2);
    Drag(Cell(1, 1), game->GetPositionStartLine());
    ExpectDriving(1, 1);
    struct Case {
        float move;
        bool isCalledBack;
    } cases[] = {{0.1f, false}, {0.09f, true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.move);
        // Pointer positions are whole pixels: 0.1 units is 10 pixels.
        Drag(Cell(1, 1), Cell(1, 1) + glm::vec3(k.move, 0, 0));
        if (k.isCalledBack) {
            ExpectParked(1, 1);
            EXPECT_NEAR(Car(1, 1)->GetPosition().x, Cell(1, 1).x, 1e-4);
        } else {
            ExpectDriving(1, 1);
        }
    }
    EXPECT_EQ(game->GetNumberBaseActive(), 0);
    EXPECT_EQ(board.movingManager->CountMoving(), 0);
    EXPECT_EQ(board.earningManager->CountInMining(), 0);
    EXPECT_DOUBLE_EQ(board.earningManager->ProfitPerSec(), 0);
    EXPECT_EQ(game->_TextBaseActive->text, "0/2");
    // The moving object is back as well: the pool is at its full size again.
    EXPECT_EQ(PoolManager::Instance()->PooledCount(PoolEnums::PoolId::BaseItemMoving), layout.poolQuantity);
}

// Two level 2 cars earn 4 each. Their earnings are equal, so a removal that matched by amount
// could take out both; 8 has to drop to 4, not to 0.
TEST_F(TrackTest, CallingBackOneOfTwoEqualCarsRemovesOneEarning) {
    PlayerData::SaveItemStatic(2, 0, 0);
    PlayerData::SaveItemStatic(2, 1, 0);
    Boot(2);
    Drag(Cell(0, 0), game->GetPositionStartLine());
    Drag(Cell(1, 0), game->GetPositionStartLine());
    EXPECT_DOUBLE_EQ(board.earningManager->ProfitPerSec(), 8);
    Tap(Cell(0, 0));
    EXPECT_DOUBLE_EQ(board.earningManager->ProfitPerSec(), 4);
    EXPECT_EQ(board.earningManager->CountInMining(), 1);
    // One car is still counted, so the second call would go to -1 if the count were not held at 0.
    game->MinusBaseActive();
    game->MinusBaseActive();
    EXPECT_EQ(game->GetNumberBaseActive(), 0);
}

TEST_F(TrackTest, PlaceMarkersStackAroundTheDropZone) {
    // Set before the boot, since the markers are placed while the board is built.
    layout.markerHeight = 1;
    layout.markerGap = 0.1f;
    Boot(3);  // three places
    const auto& markers = game->GetRendererBaseActive();
    ASSERT_EQ(markers.size(), 3u);
    // Each step is a marker's height plus the gap, 1.1, from the bottom up. The text takes the
    // next step above the last marker: 0.6 + 1.1 = 1.7.
    float expected[] = {-1.6f, -0.5f, 0.6f};
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(markers[i]->GetTransform()->LocalPosition().y, expected[i], 1e-5);
    EXPECT_NEAR(game->_TextBaseActive->GetTransform()->LocalPosition().y, 1.7f, 1e-5);
    EXPECT_EQ(game->_TextBaseActive->text, "0/3");
}

TEST_F(TrackTest, SpeedUpRampsEveryCarToFourAndAHalfTimesAndBack) {
    PlayerData::SaveItemStatic(1, 0, 0);
    Boot(1);
    Drag(Cell(0, 0), game->GetPositionStartLine());
    auto* moving = Car(0, 0)->GetPlaneMoving();
    ActionManagerExtension::PostActionEvent(nullptr, ActionEnums::ActionID::SpeedUp, true);
    // Six frames are 0.1 s, inside the ramp, so the scale must lie strictly between 1 and 4.5. A
    // jump straight to the end value would fail here.
    Frames(6);
    float midway = board.movingManager->GetTween(moving).TimeScale();
    EXPECT_GT(midway, 1);
    EXPECT_LT(midway, 4.5f);
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(board.movingManager->GetTween(moving).TimeScale(), 4.5f);
    // The effect follows the speed-up and has to stop again once the scale is back at 1.
    EXPECT_TRUE(moving->IsFxPlaying());
    ActionManagerExtension::PostActionEvent(nullptr, ActionEnums::ActionID::SpeedUp, false);
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(board.movingManager->GetTween(moving).TimeScale(), 1);
    EXPECT_FALSE(moving->IsFxPlaying());
}

// A stored score of 7 is paid out while the board loads: 70 coins at level 14 and 700 at level 15,
// ten and a hundred times the score.
TEST_F(TrackTest, PathLevelCoinsArePaidOnceTheBoardIsBack) {
    struct Case {
        int level;
        double coins;
    } cases[] = {{14, 70}, {15, 700}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.level);
        PlayerPrefs::SetInt("bestScore", 7);
        PlayerData::HasParkingTime = true;
        Boot(k.level);
        // The score goes back to 1, not 0, so the default of 0 would reveal a missing entry.
        EXPECT_EQ(PlayerPrefs::GetInt("bestScore", 0), 1);
        EXPECT_FALSE(PlayerData::HasParkingTime);
        // Stored with the reset score; the flight only shows the coins arriving.
        EXPECT_DOUBLE_EQ(PlayerData::Coins, k.coins);
        Seconds(2);
        // Checked again after the icons have landed, since their arrival must not add the amount a
        // second time.
        EXPECT_DOUBLE_EQ(PlayerData::Coins, k.coins);
        EXPECT_EQ(PlayerData::CoinUnit, 1);
        Restart();  // paid once only
        Seconds(2);
        EXPECT_DOUBLE_EQ(PlayerData::Coins, k.coins);
        CoreFixture::Reset();
        PlayerPrefs::OpenInMemory();
    }
}

}  // namespace
}  // namespace mm
