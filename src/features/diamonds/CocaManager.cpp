/*
 * Lets the player choose an amount of coca and pay for it in coins. Amounts are pairs of value and
 * unit. The step methods change the selected pair and then call RefreshValue, which recomputes the
 * cost, so IsAffordable and ExchangeValue work with a cost that matches the selection.
 */
#include "src/features/diamonds/CocaManager.h"

#include "engine/core/Log.h"
#include "src/board/GameManager.h"
#include "src/data/PlayerData.h"
#include "src/features/diamonds/UICocaManager.h"
#include "src/features/hud/UIGameManager.h"
#include "src/shell/ActionManagerExtension.h"
#include "src/shell/Helper.h"
#include "src/startup/ApplicationManager.h"

#include <cmath>
#include <string>

namespace mm {
namespace {

constexpr Color kAffordable{0, 0, 1, 1};
constexpr Color kUnaffordable{1, 0, 0, 1};

}  // namespace

void CocaManager::Awake() {
    Singleton::Awake();
    if (!IsInstance()) return;
    // A view set by the scene is kept; only without one is it looked for on the same object.
    if (!_UiCocaManager) _UiCocaManager = GetComponent<UICocaManager>();
    if (!_UiCocaManager) Log::Error("[Coca Manager] The exchange has no view!");
    // The rate is zero until this runs, and both the minimum and the cost are computed from it.
    _CoinExchange = 10000;
}

void CocaManager::EnableHud() {
    if (ApplicationManager* application = ApplicationManager::Instance()) application->SetDialog(this);
    if (UICocaManager* view = _UiCocaManager.Get()) view->EnableHud();
    if (GameManager* board = GameManager::Instance()) board->DisableTouch();
    if (UIGameManager* hud = UIGameManager::Instance()) hud->EnableHubCoins();
    // Each opening drops the previous selection and fits the new one to the coins held now.
    MinValue();
}

void CocaManager::DisableHud() {
    if (ApplicationManager* application = ApplicationManager::Instance()) application->UnSetDialog(this);
    if (UICocaManager* view = _UiCocaManager.Get()) view->Close();
    if (GameManager* board = GameManager::Instance()) board->EnableTouch();
    if (UIGameManager* hud = UIGameManager::Instance()) hud->EnableHubLevel();
}

bool CocaManager::IsAffordable() const {
    // Nothing selected is nothing to buy: shown red, and a confirm does nothing.
    return _ExchangeValue > 0 &&
           Helper::IsEqualOrSmaller(PlayerData::Coins, PlayerData::CoinUnit, _Coin, _CoinUnit);
}

void CocaManager::MinValue() {
    // One coca if the coins cover it, else none: 10,000 coins select 1, while 9,999 select 0.
    _ExchangeValue =
        Helper::IsEqualOrSmaller(PlayerData::Coins, PlayerData::CoinUnit, _CoinExchange, 0) ? 1 : 0;
    _ExchangeUnit = 0;
    RefreshValue();
}

void CocaManager::MinusValue() {
    Helper::MinusValue(_ExchangeValue, _ExchangeUnit, 1, 0, _ExchangeValue, _ExchangeUnit);
    RefreshValue();
}

// Not capped by the coins: the player may step past what they can pay, which turns the amount red
// and makes a confirm do nothing.
void CocaManager::PlusValue() {
    Helper::AddValue(_ExchangeValue, _ExchangeUnit, 1, 0);
    RefreshValue();
}

// With 25,000 coins the quotient 2.5 is cut to 2. Only unit 0 is cut, because a fraction of a
// larger unit can still be whole coca.
void CocaManager::MaxValue() {
    Helper::GetTimesValue(PlayerData::Coins, PlayerData::CoinUnit, _CoinExchange, 0, _ExchangeValue,
                          _ExchangeUnit);
    Helper::FixUnit(_ExchangeValue, _ExchangeUnit);
    // Coca is bought whole: the most the coins pay for, as the counter shows it.
    if (_ExchangeUnit == 0) _ExchangeValue = std::floor(_ExchangeValue);
    RefreshValue();
}

void CocaManager::ExchangeValue() {
    if (!IsAffordable()) return;
    Helper::MinusValue(PlayerData::Coins, PlayerData::CoinUnit, _Coin, _CoinUnit, PlayerData::Coins,
                       PlayerData::CoinUnit);
    Helper::AddValue(PlayerData::Coca, PlayerData::CocaUnit, _ExchangeValue, _ExchangeUnit);
    // Has to follow the payment and the credit, as it overwrites the selection and cost they use;
    // it also picks the new minimum from the coins that are left.
    MinValue();
    PlayerData::SaveCoca();
    PlayerData::SaveCoins();
    // Posted once both balances are final and saved, so listeners refresh from the new amounts.
    ActionManagerExtension::PostActionEvent(this, ActionEnums::ActionID::RefreshUICoins);
    ActionManagerExtension::PostActionEvent(this, ActionEnums::ActionID::RefreshUICoca);
}

void CocaManager::RefreshValue() {
    // Three coca cost 30,000 coins. This comes before the view check, so the cost stays right
    // without a view.
    Helper::GetRealExchangeCoins(_Coin, _CoinUnit, _ExchangeValue, _ExchangeUnit, _CoinExchange, 0);
    UICocaManager* view = _UiCocaManager.Get();
    if (!view) return;
    ApplicationManager* application = ApplicationManager::Instance();
    const std::string text = application ? application->AppendFromUnit(_ExchangeValue, _ExchangeUnit, false)
                                         : std::to_string(static_cast<long long>(_ExchangeValue));
    view->UpdateTextExchangeValue(text, IsAffordable() ? kAffordable : kUnaffordable);
}

}  // namespace mm
