#pragma once
// TopSafeArea: moves a piece of the interface down below the screen's top inset (a notch).

#include "engine/core/Component.h"

namespace mm {

class TopSafeArea : public Component {
public:
    void SetTransformArea(Transform* area) { _TransformArea = area; }
    void OnEnable() override;
    bool WantsUpdate() const override { return false; }

private:
    Transform* _TransformArea = nullptr;
};

}  // namespace mm
