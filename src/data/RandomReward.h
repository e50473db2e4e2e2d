#pragma once
// Car levels that random boxes carry, drawn by weight per player level.

#include <vector>

namespace mm {

struct RandomRewardDetails {
    int ItemLevel = 0;
    int Percent = 0;
};

struct RandomRewardProperty {
    // Player level.
    int Level = 0;
    std::vector<RandomRewardDetails> Details;
};

class RandomReward {
public:
    std::vector<RandomRewardProperty> _RewardProperties;

    // Draws from the row of that player level (every detail gets exactly its weight). A player above
    // every row draws from the highest row; a matching row without weight, or a gap in the table,
    // gives car level 1.
    int GetRandomItemLevel(int level) const;
};

}  // namespace mm
