/*
 * Looks up wheel sectors by reward id or by index and draws a weighted reward. The public getters
 * go through Find, At or AnySector and turn a missing row into a fallback value.
 */
#include "src/data/WheelLuckyData.h"

#include "src/data/TableLookup.h"

namespace mm {

const WheelLuckyProperty* WheelLuckyData::Find(RewardId id) const {
    return FindFirst(_WheelLuckyProperties, [&](const WheelLuckyProperty& p) { return p.Id == id; });
}

const WheelLuckyProperty* WheelLuckyData::At(int index) const {
    if (index < 0 || index >= GetSize()) return nullptr;
    return &_WheelLuckyProperties[static_cast<size_t>(index)];
}

const WheelLuckyProperty& WheelLuckyData::AnySector() const {
    // Static, because the caller receives a reference that must outlive this call.
    static const WheelLuckyProperty none;
    if (_WheelLuckyProperties.empty()) return none;
    return _WheelLuckyProperties[static_cast<size_t>(Random::Range(0, GetSize()))];
}

WheelLuckyData::RewardId WheelLuckyData::GetRandomReward() const {
    // With weights 20, 30 and 50, r runs from 0 to 99: 0 to 20 picks row 0, 21 to 50 row 1 and 51
    // to 99 row 2.
    const int index = DrawWeightedIndex(
        _WheelLuckyProperties, [](const WheelLuckyProperty& p) { return p.Percent; }, DrawStop::AtOrAbove);
    return index >= 0 ? _WheelLuckyProperties[static_cast<size_t>(index)].Id : AnySector().Id;
}

int WheelLuckyData::GetQuantity(RewardId id) const {
    const WheelLuckyProperty* found = Find(id);
    return found ? found->Quantity : AnySector().Quantity;
}

const Picture& WheelLuckyData::GetIcon(RewardId id) const {
    const WheelLuckyProperty* found = Find(id);
    return found ? found->Icon : NoPicture();
}

int WheelLuckyData::GetQuantity(int index) const {
    const WheelLuckyProperty* found = At(index);
    return found ? found->Quantity : 0;
}

const Picture& WheelLuckyData::GetIcon(int index) const {
    const WheelLuckyProperty* found = At(index);
    return found ? found->Icon : NoPicture();
}

int WheelLuckyData::GetIndexReward(RewardId id) const {
    const WheelLuckyProperty* found = Find(id);
    // Find returns an address inside the vector, so subtracting the start gives the row index.
    return found ? static_cast<int>(found - _WheelLuckyProperties.data()) : 0;
}

}  // namespace mm
