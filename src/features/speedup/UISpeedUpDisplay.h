#pragma once
// UISpeedUpDisplay: the celebration across the screen when a boost starts from the speed-up
// popup. Each time the pool hands it out it pops its banner in and fades away before it hands
// itself back.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace mm {

class CanvasGroup;
class GameObject;

class UISpeedUpDisplay : public Component {
public:
    // Seconds on screen, the fade at the end included; the pooled object returns itself after.
    static constexpr float kSeconds = 2.0f;
    static constexpr float kFadeSeconds = 0.4f;

    void Bind(CanvasGroup* group, GameObject* banner);

    void OnEnable() override;
    void OnDisable() override;
    bool WantsUpdate() const override { return false; }

private:
    Ref<CanvasGroup> _Group;
    Ref<GameObject> _Banner;
};

}  // namespace mm
