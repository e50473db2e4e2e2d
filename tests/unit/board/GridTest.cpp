// The grid: cell positions and hit bands, the usable area per player level, restoring cars from
// the store, and the tutorial's queries.

#include "tests/unit/board/BoardFixture.h"

#include "src/shell/Vector.h"

namespace mm {
namespace {

using GridTest = BoardFixture;

// Cells are 1.2 apart, columns running right and rows running down. With 4 columns the middle lies
// between columns 1 and 2, so column 0 is at -1.5 * 1.2 = -1.8 and column 1 at -0.6. With 3 rows,
// row 1 sits on the centre line.
TEST_F(GridTest, CellPositionsAreCentredOnTheBoard) {
    Boot(4);  // 10 cells: 4 columns, 3 rows
    ASSERT_EQ(game->GetColumn(), 4);
    ASSERT_EQ(game->GetRow(), 3);
    const glm::vec3 c = layout.centre;
    struct Case {
        int x, y;
        float X, Y;
    } cases[] = {{0, 0, -1.8f, 1.2f}, {3, 0, 1.8f, 1.2f}, {0, 2, -1.8f, -1.2f}, {1, 1, -0.6f, 0}};
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.x << "," << k.y);
        glm::vec3 p = game->GetPositionWithIndex(k.x, k.y);
        EXPECT_NEAR(p.x, c.x + k.X, 1e-5);
        EXPECT_NEAR(p.y, c.y + k.Y, 1e-5);
        EXPECT_EQ(p.z, 0);
    }
}

// A band is as wide as the 1.2 cell pitch but shifted: it covers 0.5 left and 0.7 right of a
// cell's centre, 0.2 below and 1.0 above. The cases sit 0.01 to either side of each border. Row 0
// is centred at dy 1.2, so its band ends at 2.2 and anything higher gives row -1.
TEST_F(GridTest, HitBandsReachFurtherRightAndUpThanLeftAndDown) {
    Boot(4);
    const glm::vec3 c = layout.centre;
    struct Case {
        float dy;  // from the centre of row 1
        int row;
    } rows[] = {{0, 1},     {-0.1f, 1}, {-0.19f, 1}, {-0.21f, 2}, {0.99f, 1},
                {1.01f, 0}, {2.19f, 0}, {2.21f, -1}, {9, -1}};
    for (const Case& k : rows) {
        SCOPED_TRACE(k.dy);
        EXPECT_EQ(game->GetIndexYWithPositionY(c.y + k.dy), k.row);
    }
    struct Column {
        float dx;  // from the centre of column 0
        int column;
    } columns[] = {{0, 0}, {-0.49f, 0}, {-0.51f, -1}, {0.69f, 0}, {0.71f, 1}, {3.6f, 3}};
    for (const Column& k : columns) {
        SCOPED_TRACE(k.dx);
        EXPECT_EQ(game->GetIndexXWithPositionX(c.x - 1.8f + k.dx), k.column);
    }
    // Anything above column 3's top band is the trash; nothing else outside the grid is.
    EXPECT_EQ(game->GetNodeInGrid(3, -1), game->GetTrashNode());
    EXPECT_EQ(game->GetTrashNode()->GetPoolId(), PoolEnums::PoolId::Trash);
    // The trash has to read as not busy although it is no cell of the grid.
    EXPECT_FALSE(game->GetTrashNode()->IsBusy());
    EXPECT_EQ(game->GetNodeInGrid(2, -1), nullptr);
    EXPECT_EQ(game->GetNodeInGrid(4, 0), nullptr);
}

// Levels 3 and 4 show a last row that is only partly filled: 9 cells in 4 columns need 3 rows, and
// 9 - 8 leaves one cell in the last; 10 cells leave two.
TEST_F(GridTest, UsableAreaFollowsThePlayersLevel) {
    // Each row holds a level, the experience it needs, its number of cells and its number of track
    // places.
    SetTables({{1, 10, 3, 1}, {2, 20, 8, 2}, {3, 30, 9, 3}, {4, 40, 10, 3}});
    struct Case {
        int level, column, row, maxActive;
        std::vector<glm::ivec2> lastRow;  // usable cells of the last row
    } cases[] = {
        {1, 2, 2, 4, {{0, 1}, {1, 1}}},  // MaxItem 3 still gives the 2 x 2 start area
        {2, 4, 2, 8, {{0, 1}, {1, 1}, {2, 1}, {3, 1}}},
        {3, 4, 3, 9, {{0, 2}}},
        {4, 4, 3, 10, {{0, 2}, {1, 2}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.level);
        Boot(k.level);
        EXPECT_EQ(game->GetColumn(), k.column);
        EXPECT_EQ(game->GetRow(), k.row);
        EXPECT_EQ(game->GetMaxNodeActive(), k.maxActive);
        std::vector<glm::ivec2> lastRow;
        int usable = 0;
        // Nodes exist for the whole maximum grid, and the unusable ones are merely inactive. Going
        // through x on the outside also collects the last row from left to right, the order the
        // expected lists use.
        for (int x = 0; x < layout.maxColumn; ++x)
            for (int y = 0; y < layout.maxRow; ++y) {
                bool isUsable = game->IsUsableCell(x, y);
                usable += isUsable;
                EXPECT_EQ(game->GetGridNode(x, y)->GetGameObject()->ActiveSelf(), isUsable) << x << "," << y;
                if (isUsable && y == k.row - 1) lastRow.push_back({x, y});
            }
        EXPECT_EQ(usable, k.maxActive);
        EXPECT_EQ(lastRow, k.lastRow);
        // Nothing is stored, so each usable cell must be listed as free.
        EXPECT_EQ(static_cast<int>(game->GetFreeIndexXColumn().size()), k.maxActive);
        // Takes the board down so that the next case can boot at another level.
        CoreFixture::Reset();
    }
}

TEST_F(GridTest, BoardComesBackFromTheStoreWithoutTheSavedCellsInTheFreeLists) {
    PlayerData::SaveItemStatic(3, 0, 0);
    PlayerData::SaveItemStatic(5, 1, 1);
    PlayerData::SaveItemStatic(2, 3, 4);  // outside the usable area: stays in the store only
    Boot(2);
    EXPECT_EQ(ItemLevel(0, 0), 3);
    EXPECT_EQ(ItemLevel(1, 1), 5);
    EXPECT_EQ(game->GetNodeInGrid(3, 4), nullptr);
    EXPECT_FALSE(IsFree(0, 0));
    EXPECT_FALSE(IsFree(1, 1));
    EXPECT_TRUE(IsFree(1, 0));
    // 8 usable cells less the 2 restored cars. The x and y of a free cell sit in two separate
    // lists, which must stay equally long.
    EXPECT_EQ(game->GetFreeIndexXColumn().size(), 6u);
    EXPECT_EQ(game->GetFreeIndexYColumn().size(), 6u);
    glm::vec3 p = Item(1, 1)->GetPosition();
    EXPECT_NEAR(p.x, Cell(1, 1).x, 1e-5);
    EXPECT_NEAR(p.y, Cell(1, 1).y, 1e-5);
    EXPECT_EQ(game->GetGridNode(1, 1)->GetItemLevel(), 5);
    // The car outside the area is skipped, not erased, so its entry still holds level 2.
    EXPECT_EQ(PlayerPrefs::GetInt("ItemStatic-3-4", -1), 2);
}

TEST_F(GridTest, FreeCellsAreDrawnOnceAndEmptyListsAnswerMinusOne) {
    Boot(1);
    std::vector<glm::ivec2> drawn;
    for (int i = 0; i < 4; ++i) drawn.push_back(game->GetFreeIndexGrid());
    // The order of the draws is not part of the contract, so the cells are sorted before they are
    // compared with the full 2 x 2 area.
    std::sort(drawn.begin(), drawn.end(), [](auto a, auto b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    EXPECT_EQ(drawn, (std::vector<glm::ivec2>{{0, 0}, {0, 1}, {1, 0}, {1, 1}}));
    EXPECT_FALSE(game->IsFreeIndexGrid());
    EXPECT_EQ(game->GetFreeIndexGrid(), glm::ivec2(-1, -1));
    // Freeing the same cell twice must not list it twice or more than one removal can undo: two
    // additions and one removal leave a single entry.
    game->SetFreeIndexGrid(1, 0);
    game->SetFreeIndexGrid(1, 0);
    game->SetUnFreeIndexGrid(1, 0);
    EXPECT_EQ(game->GetFreeIndexXColumn().size(), 1u);
}

// Two level 3 cars are stored, but the one at (1, 0) is also stored as moving. That leaves one
// parked level 3 and one level 2, so there is no pair to merge and the first query is empty.
TEST_F(GridTest, TutorialQueriesSkipCarsOutOnTheTrack) {
    PlayerData::SaveItemStatic(3, 0, 0);
    PlayerData::SaveItemStatic(3, 1, 0);
    PlayerData::SaveItemMoving(3, 1, 0);
    PlayerData::SaveItemStatic(2, 0, 1);
    Boot(2);
    EXPECT_TRUE(game->GetRandomFreeToUseItemNode().empty());
    EXPECT_EQ(game->GetPositionBusyItemNode(), Cell(1, 0));
    EXPECT_EQ(game->GetPositionFreeItemNode(), Cell(0, 0));

    // A second level 2 car completes a parked pair. The board reads the store while it loads, so
    // the restart is what brings the car in.
    PlayerData::SaveItemStatic(2, 2, 1);
    Restart();
    EXPECT_EQ(game->GetRandomFreeToUseItemNode(), (std::vector<glm::vec3>{Cell(0, 1), Cell(2, 1)}));
}

// With no cars at all, both queries answer the null vector, which callers have to check before
// they use the position.
TEST_F(GridTest, EmptyBoardAnswersNoPosition) {
    Boot(1);
    EXPECT_EQ(game->GetPositionBusyItemNode(), Vector::Vector3Null);
    EXPECT_EQ(game->GetPositionFreeItemNode(), Vector::Vector3Null);
}

}  // namespace
}  // namespace mm
