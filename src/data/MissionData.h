#pragma once
// One mission kind and its stages, in order.

#include "src/data/MissionEnums.h"
#include "src/data/RewardEnums.h"

#include <vector>

namespace mm {

struct MissionReward {
    RewardEnums::RewardId RewardId = RewardEnums::RewardId::Diamonds;
    int Value = 0;
    int Unit = 0;
};

struct MissionProperty {
    // The mission's own stage number.
    int Level = 0;
    int PlayerLevelUnlock = 0;
    int QuantityTarget = 0;
    int LevelTarget = 0;
    std::vector<MissionReward> _MissionReward;
};

class MissionData {
public:
    MissionEnums::MissionId _MissionId = MissionEnums::MissionId::None;
    std::vector<MissionProperty> _MissionProperties;

    MissionEnums::MissionId GetId() const { return _MissionId; }
    // A stage without a row gives Level -1, all numbers 0 and no rewards.
    MissionProperty GetMissionProperty(int level) const;
    // True past the last stage (always true for a table without stages).
    bool IsMaxLevel(int level) const;
};

}  // namespace mm
