#pragma once
// EarningManager: the earnings per second of the cars on the track, raised by the equipment and
// the two coin boosts, and the way lap payouts reach the player's coins.
#include "src/data/ItemNodeData.h"
#include "src/shell/ActionEventDispatcher.h"
#include "src/shell/Singleton.h"

#include <string>
#include <vector>

namespace mm {

class EarningManager : public Singleton<EarningManager> {
public:
    // The equipment ability IncreaseEarnCoins as a fraction (0.1 = 10 %).
    float percentPlus = 0;

    void Awake() override;
    void OnDestroy() override;

    void RegisterData(const ItemNodeData* data);
    // Removes the first listed car of the same level; nothing when none is listed.
    void UnRegisterData(const ItemNodeData* data);
    // Applies the equipment and the boosts to an amount with unit.
    void GetRealEarning(double& value, int& unit) const;
    std::string GetProfitPerSec() const;
    void UpdateEarning(double rawCoins, int unit) { SetCoins(rawCoins, unit); }
    void SetCoins(double quantity, int unit);

    double ProfitPerSec() const { return _RealProfitPerSec; }
    int ProfitUnit() const { return _RealProfitUnit; }
    double BaseProfitPerSec() const { return _ProfitPerSec; }
    int BaseProfitUnit() const { return _ProfitUnit; }
    int CountInMining() const { return static_cast<int>(_DataInMining.size()); }
    bool WantsUpdate() const override { return false; }

private:
    void HandleUpdateEarningCoins(const std::any& param);
    void RefreshReal();

    std::vector<const ItemNodeData*> _DataInMining;
    double _ProfitPerSec = 0;
    int _ProfitUnit = 0;
    double _RealProfitPerSec = 0;
    int _RealProfitUnit = 0;
    ActionCallback _UpdateCallback;
};

}  // namespace mm
