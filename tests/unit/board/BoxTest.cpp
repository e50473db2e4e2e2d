// Reward boxes that drop onto free cells and open into cars, and the merge-reward payouts.

#include "tests/unit/board/BoardFixture.h"

#include "src/board/BoxBehaviour.h"

namespace mm {
namespace {

using BoxTest = BoardFixture;

// Level 1 has four usable cells. Three are filled through the store before Boot reads it, which
// leaves 0,1 as the one place for the box.
TEST_F(BoxTest, ABoxLandsOnTheOnlyFreeCellAndOpensIntoItsCar) {
    for (glm::ivec2 cell : {glm::ivec2{0, 0}, glm::ivec2{1, 0}, glm::ivec2{1, 1}})
        PlayerData::SaveItemStatic(2, cell.x, cell.y);
    Boot(1);
    game->SetBoxReward(4);
    game->SetBoxReward(5);  // nothing left: does nothing
    auto* box = dynamic_cast<BoxBehaviour*>(Item(0, 1));
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->IsBusy());
    EXPECT_FALSE(game->GetGridNode(0, 1)->IsCellActive());  // a shop box takes no outline yet
    // The car inside is stored while the box is still in the air.
    EXPECT_EQ(PlayerData::LoadLevelItemStatic(0, 1), 4);
    EXPECT_EQ(box->_SpriteBox->sprite, GameData::Current().Boxes.GetIcon(BoxEnums::BoxId::ShopBox));
    EXPECT_GT(box->GetPosition().y, Cell(0, 1).y + 2);

    // A touch during the fall must not open the box: the same object is still in the cell a frame
    // later.
    box->TouchBusy();  // still falling
    Frames(1);
    EXPECT_EQ(Item(0, 1), box);
    Frames(12);  // landed after 0.2 s, opened at once
    EXPECT_EQ(ItemLevel(0, 1), 4);
    EXPECT_EQ(Item(0, 1)->GetPoolId(), PoolEnums::PoolId::BaseItemGrid);
    EXPECT_TRUE(game->GetGridNode(0, 1)->IsCellActive());
    // Opening puts a different object in the cell and switches the box's own object off.
    EXPECT_FALSE(box->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(game->IsFreeIndexGrid());
}

// The first call comes during the fall and must leave the box closed; the second comes after
// landing and opens it.
TEST_F(BoxTest, ForceUnlockOpensOnlyLandedBoxes) {
    Boot(1);
    game->SetBoxReward(3);
    game->ForceUnlockAllBoxes();
    int boxes = 0;
    // Counts over all four usable cells, so the test need not know where the box fell.
    for (int x = 0; x < 2; ++x)
        for (int y = 0; y < 2; ++y)
            boxes += Item(x, y) && Item(x, y)->GetPoolId() == PoolEnums::PoolId::BaseItemBox;
    EXPECT_EQ(boxes, 1);
    Frames(15);
    game->ForceUnlockAllBoxes();
    // The opened car holds one of the four cells.
    EXPECT_EQ(game->GetFreeIndexXColumn().size(), 3u);
}

// With 2.5 earned per second, ten seconds pay 25 and sixty pay 150, both in unit 1. The offer
// shows the smaller amount, and the diamond reward pays the larger.
TEST_F(BoxTest, MergeRewardsPayTenOrSixtySecondsOfEarnings) {
    std::vector<std::pair<double, int>> offered, granted;
    int closed = 0;
    BoardHooks& hooks = BoardHooks::Shared();
    hooks.MergeReward = [&](double v, int u) { offered.push_back({v, u}); };
    hooks.UpdateValueReward = [&](double v, int u) { granted.push_back({v, u}); };
    hooks.MergeRewardDisableHud = [&] { ++closed; };
    Boot(1);
    ItemNodeData earner;
    earner.Level = 3;
    earner.ProfitPerSec = 2.5f;
    earner.ProfitPerSecUnit = 1;
    board.earningManager->RegisterData(&earner);

    game->OpenMergeReward();
    game->RewardCoinNormal();
    // Exactly the price of one reward, so the second purchase finds none left.
    PlayerData::Diamonds = 10;
    game->RewardCoinFromDiamond();
    EXPECT_EQ(PlayerData::Diamonds, 0);
    game->RewardCoinFromDiamond();  // too few diamonds: nothing spent, nothing granted
    EXPECT_EQ(PlayerData::Diamonds, 0);

    using Amounts = std::vector<std::pair<double, int>>;
    EXPECT_EQ(offered, (Amounts{{25, 1}}));
    EXPECT_EQ(granted, (Amounts{{25, 1}, {150, 1}}));
    EXPECT_EQ(closed, 1);
    // The fallback of -1 keeps a missing key from passing as a stored zero.
    EXPECT_EQ(PlayerPrefs::GetInt("PlayerDiamonds", -1), 0);
}

// No video is available at first, so the first request just asks for a refresh. That makes the
// second one start the advertisement, whose completion callback is kept here and run by hand to
// show that the grant waits for it.
TEST_F(BoxTest, AdvertisedRewardsAreGrantedOnlyWhenTheAdvertisementEnds) {
    int refreshed = 0;
    std::function<void()> pending;
    std::vector<std::pair<double, int>> granted;
    BoardHooks& hooks = BoardHooks::Shared();
    hooks.IsRewardVideoAvailable = [&] { return refreshed > 0; };
    hooks.RefreshRewardVideo = [&] { ++refreshed; };
    hooks.ExecuteRewardAds = [&](std::function<void()> done) { pending = std::move(done); };
    hooks.UpdateValueReward = [&](double v, int u) { granted.push_back({v, u}); };
    Boot(1);
    game->WatchAdsMergeReward();
    EXPECT_EQ(refreshed, 1);
    EXPECT_FALSE(pending);
    game->WatchAdsMergeReward();
    ASSERT_TRUE(pending);
    EXPECT_TRUE(granted.empty());
    pending();
    EXPECT_EQ(granted.size(), 1u);
}

}  // namespace
}  // namespace mm
