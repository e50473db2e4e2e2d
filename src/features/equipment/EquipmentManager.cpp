/*
 * Holds the level of each ability in memory, with the fraction looked up for it in the equipment
 * table. Awake takes the data, installs the board's hook, creates the entries and then loads the
 * stored levels into them. Later changes go through SetAbility, which updates the entry, stores
 * the level and tells listeners to recompute earnings. Readers get the fraction from GetPercents,
 * directly or through the hook.
 */
#include "src/features/equipment/EquipmentManager.h"

#include "engine/storage/PlayerPrefs.h"
#include "src/board/BoardHooks.h"
#include "src/data/GameData.h"
#include "src/shell/ActionManagerExtension.h"

#include <algorithm>

namespace mm {

void EquipmentManager::SetData(const EquipmentGroupData* equipmentData,
                               const EquipmentData& multiRewardCoins) {
    // Only a pointer to the table is kept, so the table must outlive this manager; the multi
    // reward row is copied.
    _EquipmentData = equipmentData;
    _EquipmentMultiRewardCoins = multiRewardCoins;
    _IsDataSet = true;
}

void EquipmentManager::Awake() {
    Singleton::Awake();
    if (!IsInstance()) return;
    // Data given through SetData beforehand is not overwritten by the installed game data.
    if (!_IsDataSet && GameData::HasCurrent()) {
        const GameData& data = GameData::Current();
        SetData(&data.Equipment, data.EquipmentMultiRewardCoins);
    }
    // The board's earnings and boosts read the fractions through this hook; it is set before
    // Load posts UpdateEarningCoins, so the earnings take the stored levels at once.
    BoardHooks::Shared().GetPercents = [](AbilityId id) {
        const EquipmentManager* manager = Instance();
        return manager ? manager->GetPercents(id) : 0.0f;
    };
    Init();
    Load();
}

void EquipmentManager::OnDestroy() {
    // Guarded so that destroying a duplicate does not remove the live instance's hook.
    if (IsInstance()) BoardHooks::Shared().GetPercents = nullptr;
    Singleton::OnDestroy();
}

void EquipmentManager::Init() {
    _EquipmentProperties.clear();
    // Counting starts at 1, so id 0 gets no entry, and Find, SetAbility and the buy checks treat
    // it as unknown.
    for (int id = 1; id < EquipmentEnums::GetLength(); ++id)
        _EquipmentProperties.push_back({static_cast<AbilityId>(id), 0, 0});
}

void EquipmentManager::Load() {
    for (EquipmentProperty& property : _EquipmentProperties) {
        // An ability never stored reads as level 0. Its fraction is not stored but looked up
        // again, so a changed table takes effect on the next load.
        property.level = PlayerPrefs::GetInt(EquipmentEnums::GetKey(property.id), 0);
        property.percent = PercentOf(property.id, property.level);
    }
    ActionManagerExtension::PostActionEvent(this, ActionEnums::ActionID::UpdateEarningCoins);
    ActionManagerExtension::PostActionEvent(this, ActionEnums::ActionID::UpdateDiscountBuy);
}

float EquipmentManager::PercentOf(AbilityId id, int level) const {
    const EquipmentData* row =
        _EquipmentData ? _EquipmentData->GetDataItemWithLevelAndID(level, id) : nullptr;
    return row ? row->Value : 0.0f;
}

const EquipmentManager::EquipmentProperty* EquipmentManager::Find(AbilityId id) const {
    for (const EquipmentProperty& property : _EquipmentProperties)
        if (property.id == id) return &property;
    return nullptr;
}

float EquipmentManager::GetPercents(AbilityId id) const {
    // The two timed boosts bypass levels and entries. The fraction 1.0 means 100% on top, a
    // doubling.
    if (id == AbilityId::MultiRewardCoins) return _EquipmentMultiRewardCoins.Value;
    if (id == AbilityId::FlightMultiRewardCoins) return 1.0f;
    const EquipmentProperty* property = Find(id);
    return property ? property->percent : 0.0f;
}

bool EquipmentManager::IsBuyCompleted(AbilityId id, int level) const {
    const EquipmentProperty* property = Find(id);
    return property && property->level >= level;
}

bool EquipmentManager::IsUnlockedToBuy(AbilityId id, int level) const {
    const EquipmentProperty* property = Find(id);
    // At level 2, levels up to 3 pass and 4 does not. Levels already owned pass too, so
    // IsBuyCompleted is needed to tell them apart.
    return property && property->level + 1 >= level;
}

void EquipmentManager::SetAbility(AbilityId id, int level) {
    auto found = std::find_if(_EquipmentProperties.begin(), _EquipmentProperties.end(),
                              [id](const EquipmentProperty& p) { return p.id == id; });
    if (found == _EquipmentProperties.end()) return;
    EquipmentProperty* property = &*found;
    property->level = level;
    const EquipmentData* row =
        _EquipmentData ? _EquipmentData->GetDataItemWithLevelAndID(level, id) : nullptr;
    if (!row) {
        // A level without a row gives nothing and is not kept past this run.
        property->percent = 0;
        return;
    }
    // The fraction is in place before the event goes out, so listeners that read it through the
    // hook get the new value.
    property->percent = row->Value;
    Save(id, level);
    ActionManagerExtension::PostActionEvent(this, ActionEnums::ActionID::UpdateEarningCoins);
}

void EquipmentManager::Save(AbilityId id, int level) const {
    PlayerPrefs::SetInt(EquipmentEnums::GetKey(id), level);
}

}  // namespace mm
