#pragma once
// UIPopInOnShow: pops a popup's card in each time its root is shown, for popups whose manager
// only shows and hides the root.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace mm {

class UIPopInOnShow : public Component {
public:
    void SetPanel(GameObject* panel) { _Panel = panel; }

    void OnEnable() override;
    bool WantsUpdate() const override { return false; }

private:
    Ref<GameObject> _Panel;
};

}  // namespace mm
