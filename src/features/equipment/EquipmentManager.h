#pragma once
// EquipmentManager: the levels of the four equipment abilities and the fraction each gives.
// The two permanent ones are bought in the shop; the two timed boosts have a fixed fraction.
// Levels are stored per ability under its key; only levels with a table row are stored.

#include "src/data/EquipmentData.h"
#include "src/data/EquipmentEnums.h"
#include "src/data/EquipmentGroupData.h"
#include "src/shell/Singleton.h"

#include <vector>

namespace mm {

class EquipmentManager : public Singleton<EquipmentManager> {
public:
    using AbilityId = EquipmentEnums::AbilityId;

    struct EquipmentProperty {
        AbilityId id = AbilityId::None;
        float percent = 0;
        int level = 0;
    };

    // Set before the object becomes active; unset, the installed game data is used.
    void SetData(const EquipmentGroupData* equipmentData, const EquipmentData& multiRewardCoins);
    bool WantsUpdate() const override { return false; }

    void Awake() override;
    void OnDestroy() override;

    float GetPercents(AbilityId id) const;
    bool IsBuyCompleted(AbilityId id, int level) const;
    bool IsUnlockedToBuy(AbilityId id, int level) const;
    void SetAbility(AbilityId id, int level);
    void Save(AbilityId id, int level) const;

    const std::vector<EquipmentProperty>& Properties() const { return _EquipmentProperties; }

private:
    void Init();
    void Load();
    const EquipmentProperty* Find(AbilityId id) const;
    float PercentOf(AbilityId id, int level) const;

    const EquipmentGroupData* _EquipmentData = nullptr;
    EquipmentData _EquipmentMultiRewardCoins;
    bool _IsDataSet = false;
    std::vector<EquipmentProperty> _EquipmentProperties;
};

}  // namespace mm
