// Working the board through the pointer: merge, swap, move, trash, slide back, and what the
// tutorial's lock allows.

#include "tests/unit/board/BoardFixture.h"

#include "src/shell/ActionManagerExtension.h"

namespace mm {
namespace {

// Cars are parked in the store, the board is booted from it, and after a drag the grid, the store
// and the list of free cells must agree.
class DragTest : public BoardFixture {
protected:
    struct Car {
        // A level of -1 stands for an empty cell, matching both what ItemLevel returns and what
        // the store holds.
        int x, y, level;
    };
    // Writes to the store alone, so it has to come before Boot or Restart for the cars to appear.
    void Park(std::initializer_list<Car> cars) {
        for (const Car& car : cars) PlayerData::SaveItemStatic(car.level, car.x, car.y);
    }
    void ExpectStoredAndShown(const std::vector<Car>& cars) {
        for (const Car& car : cars) {
            SCOPED_TRACE(testing::Message() << "cell " << car.x << "," << car.y);
            EXPECT_EQ(ItemLevel(car.x, car.y), car.level);
            EXPECT_EQ(PlayerData::LoadLevelItemStatic(car.x, car.y), car.level);
            // The free list must hold exactly the empty cells among those given; a stale entry
            // would let a new car land on an occupied one.
            EXPECT_EQ(IsFree(car.x, car.y), car.level == -1);
            if (NodeComponent* item = Item(car.x, car.y)) {
                EXPECT_NEAR(item->GetPosition().x, Cell(car.x, car.y).x, 1e-4);
                EXPECT_NEAR(item->GetPosition().y, Cell(car.x, car.y).y, 1e-4);
                EXPECT_EQ(item->GetIndexX(), car.x);
                EXPECT_EQ(item->GetIndexY(), car.y);
                // The cell's own picture is shown while its car is dragged away, so it must be
                // gone once the car rests.
                EXPECT_FALSE(game->GetGridNode(car.x, car.y)->IsIconItemShown());
            }
        }
    }
};

// A merge grants the experience of the resulting level: level 2 gives 2 + 2 = 4, and the second
// merge brings the total to 8.
TEST_F(DragTest, TwoEqualCarsMergeOneLevelUpWithThatLevelsExperience) {
    std::vector<int> unlocked;
    int tutorialSteps = 0;
    BoardHooks::Shared().UnlockItemLevel = [&](int level) { unlocked.push_back(level); };
    BoardHooks::Shared().PostCompletedTutorialHowToPlayGame = [&] { ++tutorialSteps; };
    Park({{0, 0, 1}, {1, 0, 1}, {0, 1, 1}});
    Boot(1);
    NodeComponent* target = Item(1, 0);
    Drag(Cell(0, 0), Cell(1, 0));
    // The car dropped on is kept and raised a level, not replaced by a new object.
    EXPECT_EQ(Item(1, 0), target);
    ExpectStoredAndShown({{0, 0, -1}, {1, 0, 2}, {0, 1, 1}});
    EXPECT_EQ(PlayerData::Exp, 4);
    EXPECT_EQ(PlayerData::LastLevelUnlocked, 2);
    EXPECT_EQ(unlocked, std::vector<int>{2});
    EXPECT_EQ(tutorialSteps, 1);
    EXPECT_TRUE(game->IsReady());
    EXPECT_EQ(target->GetTransform()->LocalScale(), glm::vec3(1));

    // A second merge of that level unlocks nothing new.
    Park({{1, 1, 1}});
    // The car just parked exists in the store alone until the board is rebuilt from it.
    Restart();
    Drag(Cell(0, 1), Cell(1, 1));
    EXPECT_EQ(ItemLevel(1, 1), 2);
    EXPECT_EQ(PlayerData::Exp, 8);
    EXPECT_EQ(unlocked, std::vector<int>{2});
}

TEST_F(DragTest, WhereACarIsLetGoDecidesWhatHappens) {
    struct Case {
        const char* name;
        std::vector<Car> before;
        glm::ivec2 from;
        glm::vec3 offset;  // drop point relative to the target cell's centre
        glm::ivec2 to;
        std::vector<Car> after;
    } cases[] = {
        {"swap with another level",
         {{0, 0, 1}, {1, 0, 2}},
         {0, 0},
         {0.3f, -0.1f, 0},
         {1, 0},
         {{0, 0, 2}, {1, 0, 1}}},
        {"top level cars swap",
         {{0, 0, kTopCar}, {1, 0, kTopCar}},
         {0, 0},
         {},
         {1, 0},
         {{0, 0, kTopCar}, {1, 0, kTopCar}}},
        {"move to an empty cell", {{0, 0, 3}}, {0, 0}, {-0.3f, 0.4f, 0}, {1, 1}, {{0, 0, -1}, {1, 1, 3}}},
        {"dropped on itself", {{0, 0, 3}}, {0, 0}, {}, {0, 0}, {{0, 0, 3}}},
        {"dropped beside the board", {{0, 1, 3}}, {0, 1}, {-2, 0, 0}, {0, 1}, {{0, 1, 3}, {0, 0, -1}}},
        {"empty cell outside the usable area", {{1, 1, 3}}, {1, 1}, {}, {2, 1}, {{1, 1, 3}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        for (const Car& car : k.before) PlayerData::SaveItemStatic(car.level, car.x, car.y);
        Boot(1);
        // Taken before the drag, because the cell may hold another car afterwards.
        int draggedId = Item(k.from.x, k.from.y)->GetId();
        // Worked out from cell 0,0 at 1.2 units per cell, with y falling as the row number grows.
        // For the move to 1,1 with offset -0.3, 0.4 the drop point is 0.9 right and 0.8 below cell
        // 0,0, still nearest to 1,1.
        glm::vec3 to = glm::vec3(game->GetPositionWithIndex(0, 0).x + 1.2f * k.to.x,
                                 game->GetPositionWithIndex(0, 0).y - 1.2f * k.to.y, 0) +
                       k.offset;
        Drag(Cell(k.from.x, k.from.y), to);
        ExpectStoredAndShown(k.after);
        EXPECT_TRUE(game->IsReady());
        EXPECT_FALSE(game->IsBeginDrag());
        // Both cars have the same level, so the id is what tells a swap from a car that slid back.
        if (std::string(k.name) == "top level cars swap") EXPECT_EQ(Item(1, 0)->GetId(), draggedId);
        // The next case boots inside the same test, so the scene and the store are emptied here;
        // otherwise cars of this case would turn up in it.
        CoreFixture::Reset();
        PlayerPrefs::OpenInMemory();
    }
}

TEST_F(DragTest, TheTrashThrowsTheCarAway) {
    LogCapture log;
    Park({{1, 1, 4}});
    Boot(1);
    // Kept from before the drag, since the grid no longer leads to the car once it is thrown away.
    Transform* car = Item(1, 1)->GetTransform();
    // The drop is 1.5 units above the centre of the trash and still counts as a hit.
    Drag(Cell(1, 1), game->GetTrashNode()->GetPosition() + glm::vec3(0.2f, 1.5f, 0));
    ExpectStoredAndShown({{1, 1, -1}});
    EXPECT_FALSE(car->GetGameObject()->ActiveSelf());
    EXPECT_EQ(PoolManager::Instance()->PooledCount(PoolEnums::PoolId::BaseItemGrid), 4);
    EXPECT_TRUE(log.Contains("touch trash!!!!!!!!!!!!!!!"));
    EXPECT_TRUE(game->IsReady());
}

// Each refused drag must bring the car back to 0,0, because the next one picks it up there. Moving
// to an empty cell is the one drop that works under the lock.
TEST_F(DragTest, WhileTheTutorialLocksTheBoardACarCanOnlyMove) {
    Park({{0, 0, 2}, {1, 0, 2}, {0, 1, 3}});
    Boot(1);
    ActionManagerExtension::PostActionEvent(nullptr, ActionEnums::ActionID::SetStateInteractGame, false);
    Drag(Cell(0, 0), Cell(1, 0));                           // no merge
    Drag(Cell(0, 0), Cell(0, 1));                           // no swap
    Drag(Cell(0, 0), game->GetTrashNode()->GetPosition());  // not trashed
    Drag(Cell(0, 0), game->GetPositionStartLine());         // not on the track
    ExpectStoredAndShown({{0, 0, 2}, {1, 0, 2}, {0, 1, 3}, {1, 1, -1}});
    EXPECT_EQ(game->GetNumberBaseActive(), 0);
    Drag(Cell(0, 0), Cell(1, 1));
    ExpectStoredAndShown({{0, 0, -1}, {1, 1, 2}});

    ActionManagerExtension::PostActionEvent(nullptr, ActionEnums::ActionID::SetStateInteractGame, true);
    // The same kind of drop that was refused above now merges two level 2 cars into a level 3.
    Drag(Cell(1, 1), Cell(1, 0));
    ExpectStoredAndShown({{1, 1, -1}, {1, 0, 3}});
}

TEST_F(DragTest, DraggedCarKeepsTheGrabPointUnderTheFinger) {
    Park({{0, 0, 2}, {1, 0, 2}});
    Boot(1);
    // Pressed off centre on purpose: a car that snapped its centre to the pointer would end up 0.3
    // and 0.2 away from the position expected below.
    glm::vec3 grab = Cell(0, 0) + glm::vec3(0.3f, 0.2f, 0);
    Input::InjectDown(Pixel(grab));
    Frames(1);
    EXPECT_TRUE(game->GetGridNode(0, 0)->IsIconItemShown());  // the picture stays behind
    Input::InjectMove(Pixel(grab + glm::vec3(1, -1, 0)));
    Frames(2);
    glm::vec3 p = Item(0, 0)->GetPosition();
    EXPECT_NEAR(p.x, Cell(0, 0).x + 1, 1e-4);
    EXPECT_NEAR(p.y, Cell(0, 0).y - 1, 1e-4);
    EXPECT_TRUE(game->IsDrag());
    // The outline marks the other car of the same level, although the pointer is nearer to the
    // empty cell 1,1. The dragged car's own cell gets none.
    EXPECT_TRUE(game->GetGridNode(1, 0)->IsOutlineShown());
    EXPECT_FALSE(game->GetGridNode(0, 0)->IsOutlineShown());
    Input::InjectUp(Pixel(grab + glm::vec3(1, -1, 0)));
    Frames(30);
    EXPECT_FALSE(game->GetGridNode(1, 0)->IsOutlineShown());
}

// With touch disabled, neither the move nor the release reaches the board, so the drag stays open.
// After touch is enabled, a new press and release over 1,1 finish that first drag, even though the
// press falls on an empty cell.
TEST_F(DragTest, PopupsAndAnimationsHoldTheReleaseBack) {
    Park({{0, 0, 2}});
    Boot(1);
    Input::InjectDown(Pixel(Cell(0, 0)));
    Frames(1);
    game->DisableTouch();
    Input::InjectMove(Pixel(Cell(1, 1)));
    Frames(1);
    Input::InjectUp(Pixel(Cell(1, 1)));
    Frames(1);
    EXPECT_TRUE(game->IsBeginDrag());  // not seen
    game->EnableTouch();
    Input::InjectDown(Pixel(Cell(1, 1)));
    Frames(1);
    Input::InjectUp(Pixel(Cell(1, 1)));
    Frames(30);
    ExpectStoredAndShown({{0, 0, -1}, {1, 1, 2}});
}

// A kill may come at any frame of the merge animation: the store holds the merged car and its
// experience from the drop on, and the end of the animation pays nothing again.
TEST_F(DragTest, AMergeIsStoredInTheFrameOfTheDrop) {
    Park({{0, 0, 1}, {1, 0, 1}});
    Boot(1);
    // Just one frame after the release, so the checks below run in the middle of the animation.
    // The grid still shows level 1 while the store already holds level 2 and an empty source cell.
    Drag(Cell(0, 0), Cell(1, 0), /*settleFrames=*/1);
    EXPECT_EQ(ItemLevel(1, 0), 1);  // still animating
    EXPECT_EQ(PlayerData::LoadLevelItemStatic(0, 0), -1);
    EXPECT_EQ(PlayerData::LoadLevelItemStatic(1, 0), 2);
    EXPECT_EQ(PlayerPrefs::GetInt("PlayerExp"), 4);
    Frames(70);
    ExpectStoredAndShown({{0, 0, -1}, {1, 0, 2}});
    // Still 4: had the end of the animation paid again, this would read 8.
    EXPECT_EQ(PlayerPrefs::GetInt("PlayerExp"), 4);
}

TEST_F(DragTest, ASuperMergeOfferHoldsTheBoardUntilItIsSettledOnce) {
    int offers = 0, closed = 0;
    BoardHooks::Shared().SuperMergeItemLevel = [&](int) { ++offers; };
    BoardHooks::Shared().SuperMergeDisableHud = [&] { ++closed; };
    Park({{0, 0, 3}, {1, 0, 3}, {0, 1, 1}, {1, 1, 2}});
    Boot(8);
    // Draw until the offer comes; every other merge settles by itself.
    for (int i = 0; i < 60 && offers == 0; ++i) {
        // Both cars are put back at level 3 for each try, since a merge that settled by itself has
        // emptied 0,0 and raised 1,0. The fixture seeds the random numbers, so the draws do not
        // change from run to run.
        game->SetBaseItemGrid(board.gameManager->_ItemNodeGroupData->GetDataItemWithLevel(3), 0, 0);
        game->SetBaseItemGrid(board.gameManager->_ItemNodeGroupData->GetDataItemWithLevel(3), 1, 0);
        Drag(Cell(0, 0), Cell(1, 0));
    }
    ASSERT_EQ(offers, 1);
    EXPECT_FALSE(game->IsReady());
    // The target keeps its old level while the offer is open.
    EXPECT_EQ(ItemLevel(1, 0), 3);
    // Levels 1 and 2 would swap on a board that is not frozen.
    Drag(Cell(0, 1), Cell(1, 1));  // frozen: nothing moves
    EXPECT_EQ(ItemLevel(0, 1), 1);

    game->SuperMerge();
    int level = ItemLevel(1, 0);
    // A super merge may raise the car by one level or by two, and the store must match whichever
    // was drawn.
    EXPECT_TRUE(level == 4 || level == 5) << level;
    EXPECT_EQ(PlayerData::LoadLevelItemStatic(1, 0), level);
    // Read after the offer is settled, so any later change would mean a second payment.
    const int expAfterOffer = PlayerData::Exp;
    game->NormalMerge();  // the popup closing afterwards settles nothing more
    game->SuperMerge();
    Frames(30);
    EXPECT_EQ(ItemLevel(1, 0), level);
    EXPECT_EQ(PlayerData::Exp, expAfterOffer);
    // The closing hook runs twice over the three calls, while level and experience change just
    // once.
    EXPECT_EQ(closed, 2);
    EXPECT_TRUE(game->IsReady());
}

}  // namespace
}  // namespace mm
