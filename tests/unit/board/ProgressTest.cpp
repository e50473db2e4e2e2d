// Experience and level-up, the merge draws, the coin boosts, flying icons, and a restart that
// rebuilds the whole board from the store.

#include "tests/unit/board/BoardFixture.h"

#include "src/board/BasePlaneMoving.h"
#include "src/pool/PoolExtension.h"

namespace mm {
namespace {

using ProgressTest = BoardFixture;

// The surplus is carried over even when it would pay for another level: 250 - 100 leaves 150 at
// level 2, which needs only 120, yet the level stays at 2 until a later call.
TEST_F(ProgressTest, SetExpGainsAtMostOneLevelAndKeepsTheSurplus) {
    SetTables({{1, 100, 4, 1}, {2, 120, 8, 2}, {3, 130, 9, 3}});
    struct Case {
        int level, exp, add;
        int levelAfter, expAfter;
    } cases[] = {
        {1, 0, 250, 2, 150},  // 100 needed, then 120: one level-up per call
        {1, 90, 9, 1, 99},
        {3, 5, 500, 3, 5},  // the top level takes no experience, not even stored
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.level << " + " << k.add);
        PlayerData::Exp = k.exp;
        // Written to the store before the boot, so that the top-level case can prove the stored 5
        // was left alone.
        PlayerData::SaveExp();
        Boot(k.level);
        int reported = 0;
        // Set after the boot, so only reports caused by SetExp are counted.
        BoardHooks::Shared().UpdateTextExp = [&] { ++reported; };
        board.actionManager->SetExp(k.add);
        EXPECT_EQ(PlayerData::Level, k.levelAfter);
        EXPECT_EQ(PlayerData::Exp, k.expAfter);
        // The default of -7 cannot be mistaken for a stored amount.
        EXPECT_EQ(PlayerPrefs::GetInt("PlayerExp", -7), k.level == 3 ? k.exp : k.expAfter);
        EXPECT_EQ(reported, k.level == 3 ? 0 : 1);
        CoreFixture::Reset();
        // Opens the store anew, so that the level and experience saved by one case do not reach
        // the next.
        PlayerPrefs::OpenInMemory();
    }
}

// Starts one merge short of level 2: 9 + 6 = 15, less the 10 needed, leaves 5. The board grows
// from 2 x 2 to 4 x 2 and the track from one place to two, all within the running scene and
// without a restart.
TEST_F(ProgressTest, LevelUpEnlargesTheBoardAndTheTrack) {
    std::vector<int> milestones;
    int reachLevel = 0;
    BoardHooks::Shared().AnalyticsLevelUp = [&](int level) { milestones.push_back(level); };
    BoardHooks::Shared().PostMissionReachLevel = [&] { ++reachLevel; };
    PlayerData::SaveItemStatic(3, 0, 0);
    PlayerData::SaveItemStatic(3, 1, 1);
    PlayerData::Exp = 9;
    PlayerData::SaveExp();
    Boot(1);
    // Taken before the merge, to check that this same object is moved when the grid is laid out
    // again.
    NodeComponent* moved = Item(1, 1);
    Drag(Cell(0, 0), Cell(1, 1));  // level 4 grants 6: 15 of 10
    EXPECT_EQ(PlayerData::Level, 2);
    EXPECT_EQ(PlayerData::Exp, 5);
    EXPECT_EQ(Contains::ExpNeedReach, 20);
    EXPECT_EQ(game->GetColumn(), 4);
    EXPECT_EQ(game->GetRow(), 2);
    EXPECT_EQ(game->GetMaxNodeActive(), 8);
    EXPECT_EQ(game->GetMaxBaseActive(), 2);
    EXPECT_EQ(game->GetRendererBaseActive().size(), 2u);
    EXPECT_EQ(game->_TextBaseActive->text, "0/2");
    // 8 cells, of which the merged car holds one.
    EXPECT_EQ(game->GetFreeIndexXColumn().size(), 7u);
    EXPECT_FALSE(IsFree(1, 1));
    // The car is re-centred with its cell in the wider board.
    EXPECT_NEAR(moved->GetPosition().x, Cell(1, 1).x, 1e-4);
    EXPECT_EQ(milestones, std::vector<int>{2});
    EXPECT_EQ(reachLevel, 1);
}

// Merges two level 5 cars 300 times at each player level and compares how often the super merge
// and the reward are offered with the expected percentages. The draws are random, so the limits
// are wide: at level 7, 5 percent of 300 is 15 super merges, and anything from 7.5 to 24 passes.
TEST_F(ProgressTest, MergeDrawsFollowThePlayersLevel) {
    struct Case {
        int level;
        int superPercent, rewardPercent;
    } cases[] = {{7, 5, 5}, {8, 10, 5}, {12, 10, 8}};
    constexpr int kMerges = 300;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.level);
        Boot(k.level);
        int supers = 0, plusTwo = 0, rewards = 0, rewardsAfterSuper = 0;
        bool isSuper = false;
        BoardHooks& hooks = BoardHooks::Shared();
        // The hook reports the level of the merged cars, not of the result, and accepting inside
        // it makes the upgrade part of the same drag.
        hooks.SuperMergeItemLevel = [&](int level) {
            EXPECT_EQ(level, 5);
            ++supers;
            isSuper = true;
            game->SuperMerge();  // as if the advertisement was watched
        };
        hooks.MergeReward = [&](double, int) {
            ++rewards;
            rewardsAfterSuper += isSuper;
        };
        const ItemNodeData* five = board.gameManager->_ItemNodeGroupData->GetDataItemWithLevel(5);
        for (int i = 0; i < kMerges; ++i) {
            for (glm::ivec2 cell : {glm::ivec2{0, 0}, glm::ivec2{1, 0}}) {
                if (NodeComponent* old = Item(cell.x, cell.y))
                    PoolExtension::SetPool(PoolEnums::PoolId::BaseItemGrid, old->GetTransform());
                game->SetBaseItemGrid(five, cell.x, cell.y);
            }
            // Reset before each drag, so that a reward arriving during it can be told apart from
            // one that follows a super merge.
            isSuper = false;
            Drag(Cell(0, 0), Cell(1, 0), 40);
            int made = ItemLevel(1, 0);
            if (isSuper) {
                // An accepted super merge adds one or two levels to the 5, while an ordinary merge
                // adds exactly one.
                EXPECT_TRUE(made == 6 || made == 7) << made;
                plusTwo += made == 7;
            } else {
                EXPECT_EQ(made, 6);
            }
        }
        double expectedSupers = kMerges * k.superPercent / 100.0;
        // A super merge takes the place of the reward draw, so only the remaining merges count: at
        // level 12 with 30 super merges, 8 percent of 270 is 21.6 rewards.
        double expectedRewards = (kMerges - supers) * k.rewardPercent / 100.0;
        EXPECT_GE(supers, 0.5 * expectedSupers);
        EXPECT_LE(supers, 1.6 * expectedSupers);
        EXPECT_GE(rewards, 0.5 * expectedRewards);
        EXPECT_LE(rewards, 1.6 * expectedRewards);
        EXPECT_EQ(rewardsAfterSuper, 0);
        // Two levels must come up at least once, but in no more than half of the super merges.
        EXPECT_GE(plusTwo, 1);
        EXPECT_LE(plusTwo, supers * 0.5);
        CoreFixture::Reset();
        PlayerPrefs::OpenInMemory();
    }
}

// The time left is kept between 0 and 120: 100 + 100 stops at 120, and 120 - 500 stops at 0, which
// also turns the boost off.
TEST_F(ProgressTest, DoubledCoinsBoostIsCappedAndStampedOnce) {
    BoardHooks::Shared().GetPercents = [](EquipmentEnums::AbilityId id) {
        return id == EquipmentEnums::AbilityId::MultiRewardCoins ? 0.25f : 0.0f;
    };
    Boot(1);
    board.actionManager->SetMultiRewardCoins(100);
    std::string stamp = PlayerData::_LastTimeMultiRewardCoins;
    EXPECT_NE(stamp, "01/01/2000");
    // A marker in place of the real stamp shows whether the second call writes it again. Extending
    // a running boost must keep the first stamp.
    PlayerData::_LastTimeMultiRewardCoins = "marker";
    board.actionManager->SetMultiRewardCoins(100);
    EXPECT_EQ(PlayerData::TotalTimeMultiRewardCoins, 120);
    EXPECT_EQ(PlayerData::_LastTimeMultiRewardCoins, "marker");
    // The ability's 0.25 is added on top of the boost's own 1.
    EXPECT_FLOAT_EQ(Contains::MultiRewardCoins, 1.25f);
    board.actionManager->SetMultiRewardCoins(-500);
    EXPECT_EQ(PlayerData::TotalTimeMultiRewardCoins, 0);
    EXPECT_FLOAT_EQ(Contains::MultiRewardCoins, 0);
}

// Icons leave 0.2 / 3 s apart, so the last of n starts (n - 1) * 0.2 / 3 s after the first. For 10
// diamonds that is 0.6 s, plus 1.4 s of its own flight: 2.0 s. Asking for 25 diamonds still sends
// only 10, while 12 coins send 12.
TEST_F(ProgressTest, FlyingIconsCompleteOnceWhenTheLastArrives) {
    Boot(1);
    struct Case {
        bool isDiamond;
        int quantity, flying;
        float lastArrival;  // seconds
    } cases[] = {{true, 25, 10, 9 * 0.2f / 3 + 0.2f + 0.2f + 1.0f},
                 {false, 12, 12, 11 * 0.2f / 3 + 0.1f + 0.1f + 0.5f}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.quantity);
        PoolEnums::PoolId pool =
            k.isDiamond ? PoolEnums::PoolId::FxItem_Diamond : PoolEnums::PoolId::FxItem_Coins;
        int completed = 0;
        auto done = [&] { ++completed; };
        if (k.isDiamond)
            board.actionManager->InstanceFxDiamonds({0, 0, 0}, {2, 5, 0}, k.quantity, done);
        else
            board.actionManager->InstanceFxCoins({0, 0, 0}, {2, 5, 0}, k.quantity, done);
        // Stops 0.04 s before the last arrival. That is less than the gap of about 0.067 s between
        // icons, so exactly one is still in the air and the callback must not have run.
        Seconds(k.lastArrival - 0.04f);
        EXPECT_EQ(completed, 0);
        EXPECT_EQ(PoolManager::Instance()->PooledCount(pool), k.flying - 1);
        Seconds(0.2f);
        EXPECT_EQ(completed, 1);
        EXPECT_EQ(PoolManager::Instance()->PooledCount(pool), k.flying);
    }
    int completed = 0;
    // With nothing to fly there is no last arrival, so the callback stays silent.
    board.actionManager->InstanceFxDiamonds({0, 0, 0}, {2, 5, 0}, 0, [&] { ++completed; });
    Seconds(2);
    EXPECT_EQ(completed, 0);
}

TEST_F(ProgressTest, EmptyEffectPoolsStillGrantTheReward) {
    Boot(1);
    for (PoolEnums::PoolId id : {PoolEnums::PoolId::FxStarExp, PoolEnums::PoolId::FxItem_Coins}) {
        // Both the configured row and the pool's key are removed, which leaves the effects nothing
        // to draw an icon from.
        std::erase_if(board.pools->poolData, [id](const PoolData& row) { return row.poolID == id; });
        PoolExtension::RemovePoolKeyExtension(id);
    }
    int granted = 0;
    game->FxStarsExp({0, 0, 0}, {1, 1, 0}, [&] { ++granted; });
    board.actionManager->InstanceFxCoins({0, 0, 0}, {1, 1, 0}, 5, [&] { ++granted; });
    // No frame runs in between, so both callbacks have to come from inside the calls. Otherwise a
    // missing effect would cost the player the reward.
    EXPECT_EQ(granted, 2);
}

// Leaves the board in a mixed state, with two cars driving, one moved to another cell and a reward
// box in the air, then checks that the store alone is enough to rebuild it.
TEST_F(ProgressTest, RestartRestoresEveryCarInItsCellAndEveryTrackCar) {
    PlayerData::SaveItemStatic(1, 0, 0);
    PlayerData::SaveItemStatic(4, 1, 0);
    PlayerData::SaveItemStatic(4, 2, 1);
    PlayerData::SaveItemStatic(6, 3, 1);
    Boot(2);  // 8 cells, 2 track places
    Drag(Cell(1, 0), game->GetPositionStartLine());
    Drag(Cell(3, 1), game->GetPositionStartLine());
    Drag(Cell(0, 0), Cell(2, 0));
    game->SetBoxReward(5);  // quit while it is still falling
    glm::ivec2 boxCell{-1, -1};
    // SetBoxReward does not say which cell it took, so the box is looked up by its pool id.
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 2; ++y)
            if (Item(x, y) && Item(x, y)->GetPoolId() == PoolEnums::PoolId::BaseItemBox) boxCell = {x, y};
    ASSERT_NE(boxCell.x, -1);

    Restart();
    struct Expect {
        int x, y, level;
        bool isDriving;
    } cells[] = {{0, 0, -1, false}, {2, 0, 1, false}, {1, 0, 4, true}, {2, 1, 4, false}, {3, 1, 6, true}};
    // A level of -1 stands for an empty cell: the moved car must not come back at (0, 0) as well.
    for (const Expect& e : cells) {
        SCOPED_TRACE(testing::Message() << e.x << "," << e.y);
        EXPECT_EQ(ItemLevel(e.x, e.y), e.level);
        if (e.level < 0) continue;
        EXPECT_EQ(Item(e.x, e.y)->IsBusy(), e.isDriving);
        EXPECT_EQ(game->GetGridNode(e.x, e.y)->IsIconBackShown(), e.isDriving);
    }
    EXPECT_EQ(ItemLevel(boxCell.x, boxCell.y), 5);
    // The box's level was stored while it fell, so it returns as an ordinary level 5 car.
    EXPECT_EQ(Item(boxCell.x, boxCell.y)->GetPoolId(), PoolEnums::PoolId::BaseItemGrid);
    EXPECT_EQ(game->GetNumberBaseActive(), 2);
    EXPECT_EQ(board.movingManager->CountMoving(), 2);
    // Level 4 earns 8 per second and level 6 earns 12; the parked cars add nothing.
    EXPECT_DOUBLE_EQ(board.earningManager->ProfitPerSec(), 8 + 12);
    // 8 cells less four cars and the opened box. Driving cars keep their cells.
    EXPECT_EQ(game->GetFreeIndexXColumn().size(), 3u);
    // Restored cars start spread over the track, after a short delay.
    auto* a = dynamic_cast<BasePlaneComponent*>(Item(1, 0))->GetPlaneMoving();
    auto* b = dynamic_cast<BasePlaneComponent*>(Item(3, 1))->GetPlaneMoving();
    Seconds(1);
    EXPECT_NE(a->GetTransform()->Position(), b->GetTransform()->Position());
}

}  // namespace
}  // namespace mm
