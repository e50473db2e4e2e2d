#pragma once
// The wheel of luck's sectors; the row index is the sector on the wheel.

#include "src/data/Picture.h"
#include "src/data/RewardEnums.h"

#include <vector>

namespace mm {

struct WheelLuckyProperty {
    RewardEnums::RewardId Id = RewardEnums::RewardId::Diamonds;
    int Quantity = 0;
    // Weight of the sector in the draw.
    int Percent = 0;
    Picture Icon;
};

class WheelLuckyData {
public:
    using RewardId = RewardEnums::RewardId;

    std::vector<WheelLuckyProperty> _WheelLuckyProperties;

    // Weighted draw that stops at the first running sum >= r; a uniformly drawn sector when none
    // qualifies (a default row for an empty table).
    RewardId GetRandomReward() const;
    // The first sector with that id; a uniformly drawn sector's quantity when none has it.
    int GetQuantity(RewardId id) const;
    const Picture& GetIcon(RewardId id) const;
    // By sector index: 0 / no picture outside the table.
    int GetQuantity(int index) const;
    const Picture& GetIcon(int index) const;
    // Index of the first sector with that id, else 0.
    int GetIndexReward(RewardId id) const;
    int GetSize() const { return static_cast<int>(_WheelLuckyProperties.size()); }

private:
    const WheelLuckyProperty* Find(RewardId id) const;
    const WheelLuckyProperty* At(int index) const;
    const WheelLuckyProperty& AnySector() const;
};

}  // namespace mm
