#pragma once
// BoardLabel: a text shown in the board's world (the track counter, a lap payout).
#include "engine/core/Component.h"
#include "engine/render/Color.h"
#include "engine/render/TextLayout.h"

#include <string>

namespace mm {

class BoardLabel : public Component {
public:
    std::string text;
    Color color = Color::White();
    // Where the text sits against the object: centred on it, or starting or ending at it.
    TextAlign align = TextAlign::Center;
    int pixelSize = 40;  // a hundredth of a board unit per pixel

    bool WantsUpdate() const override { return false; }
};

}  // namespace mm
