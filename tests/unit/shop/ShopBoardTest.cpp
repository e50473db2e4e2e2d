// Bought cars arrive on the merge board as shop boxes; a full board stops the purchase.

#include "ShopFixture.h"

#include <gmock/gmock.h>

namespace mm {
namespace {

class ShopBoardTest : public ShopFixture {
protected:
    int FreeCells() const { return static_cast<int>(Board->GetFreeIndexXColumn().size()); }
    // Visits all 20 cells of the 4 by 5 board and skips those without a node.
    int CarsOfLevel(int level) const {
        int count = 0;
        for (int x = 0; x < 4; ++x)
            for (int y = 0; y < 5; ++y)
                if (NodeComponent* node = Board->GetNodeInGrid(x, y); node && node->GetLevel() == level)
                    ++count;
        return count;
    }
};

TEST_F(ShopBoardTest, EachPurchaseDropsABoxUntilTheBoardIsFull) {
    ApplicationLanguage::Text_description_no_more_park = "Full";
    ApplicationLanguage::Text_description_recycle_car = "Recycle";
    // Money must not be what stops the purchases: even 20 of them, from 200 coins at x1.1 each,
    // cost only about 11,455.
    PlayerData::Coins = 1e6;
    Build(true);
    ASSERT_NE(Board, nullptr);
    Open();
    // The open shop blocks touches on the board beneath it until Close gives them back.
    EXPECT_FALSE(Board->IsTouchReady());
    UIItemView* pebble = ItemRowOfLevel(1);
    const int free = FreeCells();
    ASSERT_GT(free, 0);

    for (int bought = 1; bought <= free; ++bought) {
        SCOPED_TRACE(bought);
        Tap(pebble->GetParts().BuyButton);
        // The cell is taken by the tap itself, before the box has landed, so quick taps cannot
        // claim one cell twice.
        EXPECT_EQ(FreeCells(), free - bought);
        EXPECT_EQ(pebble->NumberTimeBuy(), bought);
    }
    Seconds(2);  // the boxes land and open
    EXPECT_EQ(CarsOfLevel(1), free);

    // With the board full, the tap must still be answered with a message, but neither coins nor
    // count may move.
    const double coins = PlayerData::Coins;
    Tap(pebble->GetParts().BuyButton);
    EXPECT_EQ(PlayerData::Coins, coins);
    EXPECT_EQ(pebble->NumberTimeBuy(), free);
    EXPECT_THAT(MessageManager::Instance()->MessageText(), ::testing::AnyOf("Full", "Recycle"));

    View->Close();
    EXPECT_TRUE(Board->IsTouchReady());
}

}  // namespace
}  // namespace mm
