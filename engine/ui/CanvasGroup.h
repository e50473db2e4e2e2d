#pragma once
// CanvasGroup: alpha, interactivity and hit blocking for a whole subtree. Groups nest: alphas
// multiply, and a group that is not interactable or does not block raycasts switches that off
// for everything below it, whatever the groups further down say.

#include "engine/core/Component.h"

namespace mm {

class CanvasGroup : public Component {
public:
    float Alpha() const { return _Alpha; }
    void SetAlpha(float alpha);
    bool IsInteractable() const { return _IsInteractable; }
    void SetInteractable(bool interactable) { _IsInteractable = interactable; }
    bool IsBlockingRaycasts() const { return _IsBlockingRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _IsBlockingRaycasts = blocks; }

    // The combined state of the enabled groups on `object` and above it.
    struct Cascade {
        float alpha = 1;
        bool isInteractable = true;
        bool isBlockingRaycasts = true;

        void Apply(const CanvasGroup& group);
    };
    static Cascade CascadeAt(const GameObject* object);

    bool WantsUpdate() const override { return false; }

private:
    float _Alpha = 1;
    bool _IsInteractable = true;
    bool _IsBlockingRaycasts = true;
};

}  // namespace mm
