#pragma once
// FXCoin: the floating payout text of a lap (pool FxRaiseGold).
#include "engine/core/Component.h"
#include "src/board/BoardLabel.h"
#include "src/pool/PoolEnums.h"

#include <glm/vec3.hpp>

#include <string>

namespace mm {

class FXCoin : public Component {
public:
    static constexpr float kRiseSeconds = 0.5f;

    BoardLabel* _TextCoins = nullptr;
    PoolEnums::PoolId _PoolId = PoolEnums::PoolId::FxRaiseGold;

    void Awake() override;
    // Board units between the middles of two payout texts that rise one above the other without
    // touching (the label's pixels are a hundredth of a unit, the outline and shadow included).
    float LineSpacing() const { return _TextCoins->pixelSize * 0.014f; }
    // Shows `value` at `position`, floats it up one unit at an even speed (texts stacked while they
    // rise keep their spacing) and hands itself back.
    void Enable(const glm::vec3& position, const std::string& value);

    bool WantsUpdate() const override { return false; }
};

}  // namespace mm
