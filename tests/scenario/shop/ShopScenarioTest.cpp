// The car shop in the real merge scene, opened and used through the finger.

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "scenes/DevControls.h"
#include "src/board/GameManager.h"
#include "src/data/PlayerData.h"
#include "src/features/shop/UIItemView.h"
#include "src/shell/Helper.h"
#include "src/startup/ApplicationManager.h"
#include "tests/harness/BoardPlay.h"

#include <gtest/gtest.h>

using namespace mm;

namespace {

glm::vec2 PixelOf(const Component* ui) {
    return ui->GetComponent<RectTransform>()->ScreenPosition();
}

// Null stands for two cases, no object with this name and an object without a Button, so one null
// check at the caller covers both.
Button* ButtonNamed(const std::string& name) {
    GameObject* object = World::Find(name);
    return object ? object->GetComponent<Button>() : nullptr;
}

// Searches the live scene for UIItemView components, so the test calls it once the shop has been
// opened; null means that no row has this level.
UIItemView* RowOfLevel(int level) {
    for (UIItemView* row : World::FindObjectsOfType<UIItemView>())
        if (row->Level() == level) return row;
    return nullptr;
}

TEST(ShopScenarioTest, BuyingACarChargesRaisesThePriceAndDropsABox) {
    GameHarness game;
    ASSERT_TRUE(BootReturningPlayer(game)) << game.Error();
    Button* shop = ButtonNamed("Shop");
    ASSERT_NE(shop, nullptr);

    game.Tap(PixelOf(shop));
    game.StepSeconds(0.5f);  // the popup pops in
    EXPECT_TRUE(ApplicationManager::Instance()->IsDialogEnable);
    UIItemView* row = RowOfLevel(1);
    ASSERT_NE(row, nullptr);
    // Price and unit are read before the first tap, so the same baseline serves the refused
    // purchase and the paid one.
    double price = row->Prices();
    int unit = row->PriceUnit();

    // Without the coins nothing changes.
    game.Tap(PixelOf(row->GetParts().BuyButton));
    EXPECT_EQ(row->Prices(), price);
    EXPECT_EQ(PlayerData::Coins, 0);

    DevAddCoins(price * 3, unit);
    game.StepFrames(2);
    // Read after the top-up, so the later comparison sees just what the purchase took.
    double coinsBefore = PlayerData::Coins;
    game.Tap(PixelOf(row->GetParts().BuyButton));
    game.StepSeconds(0.5f);
    EXPECT_GT(row->Prices(), price);
    EXPECT_LT(PlayerData::Coins, coinsBefore);
    EXPECT_EQ(PlayerData::GetNumberBuyItemProfitCoefficient(1), 1);
    // The purchase arrives as a shop box on the board.
    int occupied = 0;
    // Walks 4 columns by 5 rows after both taps, so a count of exactly one also shows that the
    // refused tap dropped no box.
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 4; ++x) occupied += GameManager::Instance()->GetNodeInGrid(x, y) != nullptr;
    EXPECT_EQ(occupied, 1);
}

}  // namespace
