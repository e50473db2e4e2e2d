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
    // Shows `value` at `position`, floats it up one unit and hands itself back.
    void Enable(const glm::vec3& position, const std::string& value);

    bool WantsUpdate() const override { return false; }
};

}  // namespace mm
