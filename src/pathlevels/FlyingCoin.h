#pragma once
// COINS: a collected coin on its way to the HUD's coin counter. It shrinks and flies to the
// point the camera sees behind the counter; entering the gathering trigger there (tagged "Coin")
// it counts once for the merge game.

#include "engine/core/Component.h"

namespace mm {

class IngameUi;
namespace _YARD_TRAINER {
class _GameManager;
}

class COINS : public Component {
public:
    static constexpr float kShrink = 1.05f;  // the scale is divided by this every physics step
    static constexpr float kSpeed = 10;      // world units per second

    IngameUi* UI = nullptr;
    _YARD_TRAINER::_GameManager* GM = nullptr;
    bool colldied = false;  // counted

    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter(Collider* other) override;
};

}  // namespace mm
