// The store screen: opening, random unlock (spending, only locked skins, the refusals), cell taps
// and closing.

#include "engine/ui/Button.h"
#include "src/parkingdata/StoreItemUI.h"
#include "src/parkingdata/StorePage.h"
#include "src/parkingdata/StoreRoulette.h"
#include "src/parkingdata/StoreUIController.h"
#include "tests/unit/parkingdata/StoreFixture.h"

#include <algorithm>
#include <set>

namespace mm::Orvane {
namespace {

// Plays the store screen as a user would, over the fixture's small store: it opens, draws a random
// skin for coins, takes taps on cells, switches tabs and closes. SetUp leaves the screen open with
// its opening animation finished, so a test starts from a settled page. Screen actions only begin
// something, and the result is checked after enough frames have been stepped. Two further tests
// check the roulette's timing and picking on their own, without a scene.
class StoreScreenTest : public StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        Store = AddStore();
        Screen = BuildSkinStore();
        Screen->OpenStore();
        Seconds(1);
    }
    std::set<int> Unlocked() const {
        const auto& ids = StoreController::savedData.unlockedProductsIds;
        return {ids.begin(), ids.end()};
    }
    // Runs a random unlock to its end.
    void Unlock() {
        Screen->RandomUnlock();
        // RandomUnlock returns while the roulette is still turning; the prize is given during
        // these frames.
        Seconds(5);
    }

    StoreController* Store = nullptr;
    StoreUIController* Screen = nullptr;
};

TEST_F(StoreScreenTest, OpensOnThePageOfTheSelectedSkin) {
    EXPECT_TRUE(Screen->IsOpen());
    ASSERT_NE(Screen->CurrentPage(), nullptr);
    const auto products = Screen->CurrentPage()->Products();
    EXPECT_NE(std::find(products.begin(), products.end(), Store->GetProduct(1)), products.end());
    EXPECT_TRUE(Screen->IsRandomUnlockShown());
}

// One purchase attempt at the car skin price of 300: the coins before and after it, and how many
// skins it adds.
struct UnlockCase {
    const char* what;
    int coins;
    int coinsAfter;
    size_t newlyUnlocked;
};

TEST_F(StoreScreenTest, RandomUnlockSpendsThePriceOnlyWhenItCanBePaid) {
    const UnlockCase cases[] = {
        {"one coin short", 299, 299, 0},
        {"exactly the price", 300, 0, 1},
        {"plenty", 1000, 700, 1},
    };
    for (const UnlockCase& c : cases) {
        // Locks skins 2 and 3 again, so an earlier win does not leave the page with less to draw
        // from. The cases share one open screen.
        StoreController::savedData.unlockedProductsIds = {1, 10};
        Host.coins = c.coins;
        const std::set<int> before = Unlocked();
        Unlock();
        EXPECT_EQ(Host.coins, c.coinsAfter) << c.what;
        EXPECT_EQ(Unlocked().size() - before.size(), c.newlyUnlocked) << c.what;
        EXPECT_FALSE(Screen->IsRouletteRunning()) << c.what;
    }
}

TEST_F(StoreScreenTest, RandomUnlockWinsOnlyLockedSkinsOfThePageUntilNoneAreLeft) {
    Host.coins = 10000;
    Unlock();
    Unlock();
    // Skins 2 and 3 are the page's locked ones: the coming-soon cell and page 2's skin stay locked.
    EXPECT_EQ(Unlocked(), (std::set<int>{1, 2, 3, 10}));
    EXPECT_EQ(Host.coins, 10000 - 2 * 300);
    EXPECT_FALSE(Screen->IsRandomUnlockShown());
    // Nothing left to win on the page: the button does nothing but sound.
    const int sounds = Host.buttonSounds;
    Unlock();
    EXPECT_EQ(Host.coins, 10000 - 2 * 300);
    EXPECT_EQ(Host.buttonSounds, sounds + 1);
    // The won skin is applied and selected.
    EXPECT_EQ(Host.carSkins.size(), 2u);
    // Whether 2 or 3 is won last depends on the draw, so the selection is compared with the last
    // skin applied and not with a fixed id.
    EXPECT_EQ(Store->GetSelectedProductSkinID(StoreProductType::CharacterSkin), Host.carSkins.back()->id);
}

TEST_F(StoreScreenTest, TheStoreStaysOpenWhileTheRouletteRuns) {
    Host.coins = 300;
    Screen->RandomUnlock();
    // Long enough for the roulette to start and far too short for it to finish.
    Frames(5);
    ASSERT_TRUE(Screen->IsRouletteRunning());
    Screen->CloseStore();
    // Both calls must be ignored while the roulette turns. The host does not stop at zero, so a
    // second charge would leave -300.
    Screen->RandomUnlock();
    Seconds(5);
    EXPECT_TRUE(Screen->IsOpen());
    EXPECT_EQ(Host.coins, 0);
    Screen->CloseStore();
    Seconds(1);
    EXPECT_FALSE(Screen->IsOpen());
}

TEST_F(StoreScreenTest, TappingAnUnlockedCellSelectsItAndALockedOneDoesNothing) {
    Store->UnlockProduct(2);
    // Unlocking 2 selected it, so 1 is selected again here; otherwise the tap on 2 below would
    // change nothing and prove nothing.
    Store->TryToSelectProduct(Store->GetProduct(1));
    StorePage* page = Screen->CurrentPage();
    page->CellOf(Store->GetProduct(3))->Tap();
    EXPECT_EQ(Store->GetSelectedProductSkinID(StoreProductType::CharacterSkin), 1);
    page->CellOf(Store->GetProduct(2))->Tap();
    EXPECT_EQ(Store->GetSelectedProductSkinID(StoreProductType::CharacterSkin), 2);
}

TEST_F(StoreScreenTest, TabsSwitchThePagesToTheirType) {
    Screen->SelectType(StoreProductType::EnvironmentSkin);
    Frames(1);
    const auto products = Screen->CurrentPage()->Products();
    // Without this an empty page would pass the loop below unnoticed.
    ASSERT_FALSE(products.empty());
    for (const StoreProduct* product : products) EXPECT_EQ(product->type, StoreProductType::EnvironmentSkin);
    // Exactly the environment price. Skin 11 is the one locked environment skin, so the outcome of
    // the draw is certain.
    Host.coins = 600;
    Unlock();
    EXPECT_TRUE(Store->IsProductUnlocked(11));
    EXPECT_EQ(Host.coins, 0);
}

TEST(StoreRouletteTest, TicksSlowDownToHalfASecondAndOneProductNeedsNoRoulette) {
    EXPECT_TRUE(StoreRoulette::TickDelays(1).empty());
    EXPECT_FLOAT_EQ(StoreRoulette::FinalWait(1), 0.025f);
    const std::vector<float> delays = StoreRoulette::TickDelays(3);
    ASSERT_GT(delays.size(), 5u);
    EXPECT_TRUE(std::is_sorted(delays.begin(), delays.end()));
    EXPECT_GE(delays.back(), 0.5f);
    // The delay before the last is still under half a second, so the series ends at the first
    // delay to reach it.
    EXPECT_LT(delays[delays.size() - 2], 0.5f);
    EXPECT_FLOAT_EQ(StoreRoulette::FinalWait(3), delays.back() / 2);
}

TEST(StoreRouletteTest, TheHighlightAlwaysMovesToAnotherLockedProduct) {
    CarSkinProduct a, b, c;
    std::vector<StoreProduct*> set = {&a, &b, &c};
    // A fixed seed repeats the same picks on every run, so a failure can be reproduced.
    std::mt19937 random(7);
    StoreProduct* current = &a;
    for (int i = 0; i < 50; ++i) {
        StoreProduct* next = StoreRoulette::PickOther(set, current, random);
        EXPECT_NE(next, current);
        current = next;
    }
    // With a single product there is no other to move to, and the current one is returned.
    EXPECT_EQ(StoreRoulette::PickOther({&a}, &a, random), &a);
}

}  // namespace
}  // namespace mm::Orvane
