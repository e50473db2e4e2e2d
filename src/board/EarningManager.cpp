/*
 * Keeps the income per second of the cars on the track. A base sum grows and shrinks as cars
 * register and leave; the real figure is worked out anew from it after each such change and on
 * each UpdateEarningCoins event, with the equipment bonus and the boosts applied. An amount is a
 * value together with its unit, so the two have to be changed as a pair.
 */
#include "src/board/EarningManager.h"

#include "src/board/BoardHooks.h"
#include "src/data/PlayerData.h"
#include "src/shell/ActionManagerExtension.h"
#include "src/shell/AmountText.h"
#include "src/shell/Contains.h"
#include "src/shell/Helper.h"
#include "src/startup/ApplicationManager.h"

#include <algorithm>

namespace mm {

void EarningManager::Awake() {
    Singleton::Awake();
    if (!IsInstance()) return;
    // Kept in a member because OnDestroy hands the same callback back to unsubscribe.
    _UpdateCallback = ActionCallback::From(this, &EarningManager::HandleUpdateEarningCoins);
    ActionManagerExtension::RegisterActionEvent(this, ActionEnums::ActionID::UpdateEarningCoins,
                                                _UpdateCallback);
    // Run once by hand so the real figure is set before the first event arrives.
    HandleUpdateEarningCoins({});
}

void EarningManager::OnDestroy() {
    // The event bus may have gone first when the whole scene is taken down.
    if (IsInstance() && ActionEventDispatcher::Instance())
        ActionManagerExtension::RemoveActionEvent(this, ActionEnums::ActionID::UpdateEarningCoins,
                                                  _UpdateCallback);
    Singleton::OnDestroy();
}

void EarningManager::HandleUpdateEarningCoins(const std::any&) {
    const BoardHooks& hooks = BoardHooks::Shared();
    // Without the hook, percentPlus keeps the value it had.
    if (hooks.GetPercents) percentPlus = hooks.GetPercents(EquipmentEnums::AbilityId::IncreaseEarnCoins);
    // Recomputed even without equipment: the boosts post this event too.
    RefreshReal();
    BoardHooks::Call(hooks.UpdateTextProfitPerSec);
}

void EarningManager::RefreshReal() {
    // Starts from the base each time; applying the bonus to the previous real figure would
    // compound it.
    _RealProfitPerSec = _ProfitPerSec;
    _RealProfitUnit = _ProfitUnit;
    GetRealEarning(_RealProfitPerSec, _RealProfitUnit);
}

void EarningManager::GetRealEarning(double& value, int& unit) const {
    value = value + value * percentPlus;
    // The boosts add up rather than multiply each other: 100 with percentPlus 0.1 is 110, and
    // boosts of 1 and 2 make it 110 + 110 + 220 = 440.
    value = value + value * Contains::MultiRewardCoins + value * Contains::FlightMultiRewardCoins;
    Helper::FixUnit(value, unit);
}

void EarningManager::RegisterData(const ItemNodeData* data) {
    if (!data) return;
    _DataInMining.push_back(data);
    Helper::AddValue(_ProfitPerSec, _ProfitUnit, data->ProfitPerSec, data->ProfitPerSecUnit);
    RefreshReal();
}

void EarningManager::UnRegisterData(const ItemNodeData* data) {
    if (!data) return;
    // Matched by level, not by pointer, and just the first match goes: levels 3, 5, 3 less a 3
    // leave 5, 3.
    auto found = std::find_if(_DataInMining.begin(), _DataInMining.end(),
                              [data](const ItemNodeData* d) { return d->Level == data->Level; });
    if (found == _DataInMining.end()) return;
    const ItemNodeData* listed = *found;
    _DataInMining.erase(found);
    Helper::MinusValue(_ProfitPerSec, _ProfitUnit, listed->ProfitPerSec, listed->ProfitPerSecUnit,
                       _ProfitPerSec, _ProfitUnit);
    RefreshReal();
}

std::string EarningManager::GetProfitPerSec() const {
    if (ApplicationManager* app = ApplicationManager::Instance())
        return app->AppendFromUnit(_RealProfitPerSec, _RealProfitUnit, true);
    return AmountText().AppendFromUnit(_RealProfitPerSec, _RealProfitUnit, true);
}

void EarningManager::SetCoins(double quantity, int unit) {
    // Adds to the balance despite the method's name: 50 on top of 200 in the same unit gives 250.
    Helper::AddValue(PlayerData::Coins, PlayerData::CoinUnit, quantity, unit);
    PlayerData::SaveCoins();
    BoardHooks::Call(BoardHooks::Shared().UpdateTextCoins, false);
}

}  // namespace mm
