#pragma once
// CanvasHelper: a marker that scenes may put on a canvas; it does nothing by itself.

#include "engine/core/Component.h"

namespace mm {

class CanvasHelper : public Component {
public:
    bool WantsUpdate() const override { return false; }
};

}  // namespace mm
