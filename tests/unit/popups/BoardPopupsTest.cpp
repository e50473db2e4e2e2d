// The popups driven by the board itself: a merge to a car level never reached opens the new-car
// popup; a super-merge offer without an advertisement leaves the cars as they were until its
// free control merges them normally; the merge reward freezes the board while it is open.

#include "tests/unit/board/BoardFixture.h"

#include <gmock/gmock.h>

#include "engine/ui/Canvas.h"
#include "scenes/common/UiFactory.h"
#include "scenes/features/popups/PopupScenes.h"
#include "src/features/bonus/BonusManager.h"
#include "src/features/bonus/UIBonusManager.h"
#include "src/features/mergereward/MergeRewardManager.h"
#include "src/features/mergereward/UIMergeRewardManager.h"
#include "src/features/message/MessageManager.h"
#include "src/features/supermerge/SuperMergeManager.h"
#include "src/features/supermerge/UISuperMergeManager.h"
#include "src/features/unlock/UIUnlockManager.h"
#include "src/features/unlock/UnlockManager.h"
#include "src/shell/Helper.h"

namespace mm {
namespace {

class BoardPopupsTest : public BoardFixture {
protected:
    // Each triple is column, row and level, written to the saved data. The board picks the cars up
    // from there, so this has to run before Boot or Restart.
    void Park(std::initializer_list<std::array<int, 3>> cars) {
        for (const auto& car : cars) PlayerData::SaveItemStatic(car[2], car[0], car[1]);
    }
    // The popups are added on top of a board that has already booted, and one frame runs before
    // the test touches them.
    void BootWithPopups(int playerLevel) {
        Boot(playerLevel);
        GameObject::Create("Message Manager")->AddComponent<MessageManager>();
        Transform* root = MakeCanvas("Popups", 10)->GetTransform();
        BuildMessagePopup(root);
        BuildUnlockPopup(root);
        BuildMergeRewardPopup(root);
        BuildSuperMergePopup(root);
        Frames(1);
    }
    // A seed whose first draw (the merge choice) is a super-merge offer or not.
    static uint32_t SeedFor(bool isSuperMerge) {
        // Tries seeds from 1 upwards until the first draw falls on the wanted side: 0 to 4 is an
        // offer, anything higher is not. The test draw uses up that number, so callers have to
        // seed again with the result, as in Random::Seed(SeedFor(true)).
        for (uint32_t seed = 1;; ++seed) {
            Random::Seed(seed);
            if ((Random::Range(0, 100) <= 4) == isSuperMerge) return seed;
        }
    }
    UIUnlockManager* Unlock() { return World::FindObjectOfType<UIUnlockManager>(); }
    UISuperMergeManager* SuperMergeView() { return World::FindObjectOfType<UISuperMergeManager>(); }
};

TEST_F(BoardPopupsTest, MergeToANewCarLevelOpensTheUnlockPopupAndFreezesTheBoardUntilClosed) {
    Park({{0, 0, 1}, {1, 0, 1}});
    BootWithPopups(1);
    // Seeded right before the drag, because any draw in between would use up the chosen number.
    Random::Seed(SeedFor(false));
    Drag(Cell(0, 0), Cell(1, 0));
    ASSERT_EQ(ItemLevel(1, 0), 2);
    EXPECT_TRUE(Unlock()->IsOpen());
    // The announced level is kept in the preferences, so it can outlast the restart further down.
    EXPECT_EQ(PlayerPrefs::GetInt(UnlockManager::AmmountCarStr), 2);
    EXPECT_FALSE(game->IsTouchReady());
    UnlockManager::Instance()->DisableHud();
    EXPECT_FALSE(Unlock()->IsOpen());
    EXPECT_TRUE(game->IsTouchReady());

    // The same level again is no news.
    Park({{0, 1, 1}, {1, 1, 1}});
    // The restart brings up a new board, so the message manager, the canvas and the one popup
    // needed here are built again.
    Restart();
    GameObject::Create("Message Manager")->AddComponent<MessageManager>();
    Transform* root = MakeCanvas("Popups", 10)->GetTransform();
    BuildUnlockPopup(root);
    Frames(1);
    Random::Seed(SeedFor(false));
    Drag(Cell(0, 1), Cell(1, 1));
    EXPECT_EQ(ItemLevel(1, 1), 2);
    EXPECT_FALSE(Unlock()->IsOpen());
}

TEST_F(BoardPopupsTest, SuperMergeWithoutAnAdvertisementShowsNothingNewUntilItsFreeMerge) {
    Park({{0, 0, 3}, {1, 0, 3}});
    PlayerData::LastLevelUnlocked = 5;
    PlayerData::SaveUnlockItemLevel();
    BootWithPopups(1);
    PlayerData::LastLevelUnlocked = 5;
    Random::Seed(SeedFor(true));
    Drag(Cell(0, 0), Cell(1, 0));
    ASSERT_TRUE(SuperMergeView()->IsOpen());
    // The offer shows the level of the two cars that were dropped together, not the level they
    // would become.
    EXPECT_EQ(SuperMergeView()->CarPicture(), "car_3");
    EXPECT_FALSE(game->IsReady());

    // The request has nothing to show, so after half a second the offer is still open and the
    // target cell still displays level 3.
    game->WatchAdsForSuperMerge();  // no ad controller
    Frames(30);
    EXPECT_TRUE(SuperMergeView()->IsOpen());
    EXPECT_EQ(ItemLevel(1, 0), 3);
    // The plain merge is kept from the drop on: a kill while the offer is open loses no car.
    EXPECT_EQ(PlayerData::LoadLevelItemStatic(1, 0), 4);
    EXPECT_EQ(PlayerData::LoadLevelItemStatic(0, 0), -1);

    // Closing the offer is what completes the plain merge on the board: two cars of level 3 become
    // one of level 4, and the source cell reads -1, which means empty.
    SuperMergeManager::Instance()->DisableHud();  // the free control
    Frames(30);
    EXPECT_FALSE(SuperMergeView()->IsOpen());
    EXPECT_EQ(ItemLevel(1, 0), 4);
    EXPECT_EQ(ItemLevel(0, 0), -1);
    EXPECT_TRUE(game->IsReady());
    EXPECT_TRUE(game->IsTouchReady());
}

TEST_F(BoardPopupsTest, MergeRewardFromTheBoardPaysTenSecondsOfEarningsOnceOnClose) {
    Park({{0, 0, 3}});
    BootWithPopups(1);
    // Dropping the car just past the start line sets it earning, which gives the profit per second
    // checked next.
    Drag(Cell(0, 0), game->GetPositionStartLine() + glm::vec3(0.7f, 0.6f, 0));
    ASSERT_DOUBLE_EQ(board.earningManager->ProfitPerSec(), 6);
    game->OpenMergeReward();
    auto* view = World::FindObjectOfType<UIMergeRewardManager>();
    ASSERT_TRUE(view->IsOpen());
    // Ten seconds at 6 per second make 60.
    EXPECT_EQ(view->CoinsText(), "+" + ApplicationManager::Instance()->AppendFromUnit(60.0, 0, true));
    EXPECT_FALSE(game->IsTouchReady());
    const double coins = PlayerData::Coins;
    game->WatchAdsMergeReward();  // no ad controller: nothing
    EXPECT_TRUE(view->IsOpen());
    EXPECT_DOUBLE_EQ(PlayerData::Coins, coins);
    // The second close must add nothing, so the balance rises by 60 and not by 120.
    MergeRewardManager::Instance()->DisableHud();
    MergeRewardManager::Instance()->DisableHud();
    Frames(2);
    EXPECT_FALSE(view->IsOpen());
    EXPECT_TRUE(game->IsTouchReady());
    EXPECT_DOUBLE_EQ(PlayerData::Coins, coins + 60);
}

TEST_F(BoardPopupsTest, SuperMergeByAdvertisementSettlesTheMergeOnce) {
    Park({{0, 0, 3}, {1, 0, 3}});
    BootWithPopups(1);
    int settled = 0;
    BoardHooks& hooks = BoardHooks::Shared();
    // This hook serves as the counter of settled merges. It must fire once, although the popup is
    // closed as part of the same reward.
    hooks.PostCompletedTutorialHowToPlayGame = [&] { ++settled; };
    hooks.IsRewardVideoAvailable = [] { return true; };
    // Calls the reward back at once, as if the advertisement had been watched to its end.
    hooks.ExecuteRewardAds = [](std::function<void()> onRewarded) { onRewarded(); };
    Random::Seed(SeedFor(true));
    Drag(Cell(0, 0), Cell(1, 0));
    ASSERT_TRUE(SuperMergeView()->IsOpen());
    game->WatchAdsForSuperMerge();
    Frames(30);
    EXPECT_FALSE(SuperMergeView()->IsOpen());
    EXPECT_EQ(settled, 1);
    // The seed is chosen for its first draw alone, so the test accepts a gain of either one or two
    // levels.
    EXPECT_THAT(ItemLevel(1, 0), testing::AnyOf(4, 5));
    EXPECT_TRUE(game->IsReady());
    EXPECT_TRUE(game->IsTouchReady());
}

TEST_F(BoardPopupsTest, TappingTheBonusCarOnTheBoardOpensItsPopupUnlessAnotherIsOpen) {
    BootWithPopups(1);
    const glm::vec3 spot{2.4f, 2.6f, 0};
    GameObject* car = BuildBonusCar(nullptr, spot);
    Transform* root = MakeCanvas("Bonus", 11)->GetTransform();
    BuildBonusPopup(root, car);
    // The default time stands for a bonus that was never taken, so the car is due almost at once
    // and half a second is enough for it to appear.
    PlayerData::_LastTimeAppearBonusReward = Helper::GetDefaultUTCTimeString();
    BonusManager::Instance()->RefreshAppearBonusReward();
    Seconds(0.5f);
    auto* view = World::FindObjectOfType<UIBonusManager>();

    // With another popup open, a tap right on the car must be ignored.
    UnlockManager::Instance()->EnableHud();
    Tap(spot);
    EXPECT_FALSE(view->IsOpen());
    UnlockManager::Instance()->DisableHud();

    // One unit to the side misses the car, so the popup stays closed although nothing else is
    // open.
    Tap(spot + glm::vec3(1, 0, 0));
    EXPECT_FALSE(view->IsOpen());
    Tap(spot);
    EXPECT_TRUE(view->IsOpen());
    EXPECT_FALSE(game->IsTouchReady());
    BonusManager::Instance()->DisableBonusManager();
    EXPECT_TRUE(game->IsTouchReady());
}

}  // namespace
}  // namespace mm
