#pragma once
// EnableMREC: put on a screen that carries a medium rectangle. While the screen is active the
// medium rectangle shows (or the banner, when there is none to show); when it goes, the banner
// takes its place again.

#include "engine/core/Component.h"

namespace mm {

class EnableMREC : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    bool WantsUpdate() const override { return false; }
};

}  // namespace mm
