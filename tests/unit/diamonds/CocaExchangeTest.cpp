// The currency exchange: stepping the amount, its colour by what the coins cover, and what a
// confirm changes.

#include "../wheel/FeatureFixture.h"
#include "scenes/features/diamonds/DiamondPopup.h"
#include "src/features/diamonds/CocaManager.h"
#include "src/features/diamonds/UICocaManager.h"

#include <cmath>

namespace mm {
namespace {

// The two text colours the amount field is compared with: blue while the coins cover a selected
// amount, red when they fall short or when the amount is 0.
constexpr Color kBlue{0, 0, 1, 1};
constexpr Color kRed{1, 0, 0, 1};

// Expands a value and its unit step into a plain number, each unit being a factor of 1000: 35 with
// unit 1 gives 35 * 1000 = 35000. Comparing expanded amounts makes the checks independent of the
// unit a balance is held in.
double Amount(double value, int unit) {
    return value * std::pow(1000.0, unit);
}

class CocaExchangeTest : public FeatureFixture {
protected:
    // Hides the fixture's Build and refreshes both pointers, since each case builds a new popup
    // after Reset. It must run before anything that uses Exchange or View.
    void Build() {
        FeatureFixture::Build(BuildCocaExchangePopup);
        Exchange = CocaManager::Instance();
        ASSERT_NE(Exchange, nullptr);
        View = Exchange->View();
    }
    Button* ButtonNamed(const char* name) const {
        return FindNamed(View->GetParts()._TransformHud->GetGameObject(), name);
    }
    const Text* Field() const { return View->GetParts()._IPValueExchange; }

    CocaManager* Exchange = nullptr;
    UICocaManager* View = nullptr;
};

// Walks through the buttons in order, each press starting from the amount the previous one left.
// The opening selects 1 if the coins cover it, otherwise 0.
TEST_F(CocaExchangeTest, StepsShowTheAmountInTheColourOfWhatTheCoinsCover) {
    struct Press {
        const char* button;  // null: the opening
        const char* shown;
        Color color;
        double coca;  // the selected amount
    };
    struct Case {
        const char* name;
        double coins;
        std::vector<Press> steps;
    };
    // One coca costs 10,000 coins. With 35,000 coins, 3 costs 30,000 and stays blue, while 4 costs
    // 40,000 and turns red but can still be selected. With 9,999 coins Max finds no whole coca and
    // returns to 0.
    const Case cases[] = {
        {"9,999 coins",
         9999,
         {{nullptr, "0", kRed, 0}, {"Minus", "0", kRed, 0}, {"Plus", "1", kRed, 1}, {"Max", "0", kRed, 0}}},
        {"35,000 coins",
         35000,
         {{nullptr, "1", kBlue, 1},
          {"Plus", "2", kBlue, 2},
          {"Plus", "3", kBlue, 3},
          {"Plus", "4", kRed, 4},
          {"Max", "3", kBlue, 3},  // whole coca only: 3.5 would read 4 and buy less
          {"Min", "1", kBlue, 1},
          {"Minus", "0", kRed, 0},
          {"Minus", "0", kRed, 0}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Reset();
        // The player's values are static, so the store is emptied and loaded again before the
        // coins are set; otherwise the balance of the previous case would carry over.
        PlayerPrefs::DeleteAll();
        PlayerData::Load();
        PlayerData::Coins = k.coins;
        Build();
        Exchange->EnableHud();
        Seconds(0.4f);
        EXPECT_EQ(View->GetParts()._LabelMax->GetText(), "Max");
        for (const auto& step : k.steps) {
            SCOPED_TRACE(step.button ? step.button : "opening");
            if (step.button) Tap(ButtonNamed(step.button));
            EXPECT_EQ(Field()->GetText(), step.shown);
            EXPECT_EQ(Field()->GetColor(), step.color);
            EXPECT_DOUBLE_EQ(Amount(Exchange->Exchange(), Exchange->ExchangeUnit()), step.coca);
            // The coin side must follow the selected amount at 10,000 per coca even when the
            // balance cannot pay for it.
            EXPECT_DOUBLE_EQ(Amount(Exchange->Coin(), Exchange->CoinUnit()), step.coca * 10000);
        }
        // Stepping only selects; the balance stays untouched until a confirm.
        EXPECT_EQ(PlayerData::Coins, k.coins);
    }
}

TEST_F(CocaExchangeTest, ConfirmTradesOnlyWhatTheCoinsCover) {
    struct Case {
        const char* name;
        double coins;
        // Pressed after the opening selection, which is already 1 once the coins reach 10,000. So
        // Plus at 15,000 selects 2 for 20,000 and is refused, and an empty list at 25,000 buys one
        // and leaves 15,000.
        std::vector<const char*> steps;
        double coinsAfter;
        double cocaAfter;
    };
    const Case cases[] = {
        {"the maximum of 35,000 coins", 35000, {"Max"}, 5000, 3},
        {"one of 25,000", 25000, {}, 15000, 1},
        {"too few coins", 9999, {"Plus"}, 9999, 0},
        {"more than the coins", 15000, {"Plus"}, 15000, 0},
        {"nothing selected", 20000, {"Minus"}, 20000, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Reset();
        PlayerPrefs::DeleteAll();
        PlayerData::Load();
        PlayerData::Coins = k.coins;
        Build();
        Exchange->EnableHud();
        Seconds(0.4f);
        for (const char* step : k.steps) Tap(ButtonNamed(step));
        Tap(ButtonNamed("Exchange"));
        EXPECT_DOUBLE_EQ(Amount(PlayerData::Coins, PlayerData::CoinUnit), k.coinsAfter);
        EXPECT_DOUBLE_EQ(Amount(PlayerData::Coca, PlayerData::CocaUnit), k.cocaAfter);
        // Loading replaces the values in memory with the stored ones, so the repeated coca check
        // fails if the trade was never saved.
        PlayerData::Load();  // what the store holds
        EXPECT_DOUBLE_EQ(Amount(PlayerData::Coca, PlayerData::CocaUnit), k.cocaAfter);
        // No time passes before the next check: closing has to deactivate the popup at once.
        Exchange->DisableHud();
        EXPECT_FALSE(View->GetParts()._TransformHud->GetGameObject()->ActiveSelf());
    }
}

}  // namespace
}  // namespace mm
