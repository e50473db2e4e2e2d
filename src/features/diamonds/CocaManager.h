#pragma once
// CocaManager: the currency exchange, coins into coca at 10,000 coins a coca. The player steps
// the amount with -, +, minimum and maximum and confirms; each opening starts at the minimum.
// Its view is the UICocaManager set by the scene.

#include "engine/core/Object.h"
#include "src/features/diamonds/UICocaManager.h"
#include "src/shell/IDialog.h"
#include "src/shell/Singleton.h"

namespace mm {

class CocaManager : public Singleton<CocaManager>, public IDialog {
public:
    void SetView(UICocaManager* view) { _UiCocaManager = view; }
    UICocaManager* View() const { return _UiCocaManager.Get(); }

    void Awake() override;
    bool WantsUpdate() const override { return false; }

    void EnableHud() override;
    void DisableHud() override;
    void MinValue();
    void MinusValue();
    void PlusValue();
    void MaxValue();
    void ExchangeValue();

    // The selected coca and what it costs in coins, amounts with unit.
    double Exchange() const { return _ExchangeValue; }
    int ExchangeUnit() const { return _ExchangeUnit; }
    double Coin() const { return _Coin; }
    int CoinUnit() const { return _CoinUnit; }
    // Some coca is selected and the coins cover it.
    bool IsAffordable() const;

private:
    // Recomputes the cost and shows the amount, blue when affordable and red otherwise.
    void RefreshValue();

    Ref<UICocaManager> _UiCocaManager;
    double _ExchangeValue = 0;
    int _ExchangeUnit = 0;
    double _Coin = 0;
    int _CoinUnit = 0;
    double _CoinExchange = 0;
};

}  // namespace mm
