#pragma once
// BoardLabel: a text shown in the board's world (the track counter, a lap payout).
#include "engine/core/Component.h"
#include "engine/render/Color.h"

#include <string>

namespace mm {

class BoardLabel : public Component {
public:
    std::string text;
    Color color = Color::White();

    bool WantsUpdate() const override { return false; }
};

}  // namespace mm
