/*
 * Folds the enabled groups on an object and its ancestors into one state. Multiplying and and-ing
 * give the same result in either order, so the walk can simply go upwards.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

#include <algorithm>

namespace mm {

void CanvasGroup::SetAlpha(float alpha) {
    _Alpha = std::clamp(alpha, 0.f, 1.f);
}

void CanvasGroup::Cascade::Apply(const CanvasGroup& group) {
    if (!group.Enabled()) return;
    // Two nested groups at 0.5 leave 0.25.
    alpha *= group._Alpha;
    isInteractable = isInteractable && group._IsInteractable;
    isBlockingRaycasts = isBlockingRaycasts && group._IsBlockingRaycasts;
}

CanvasGroup::Cascade CanvasGroup::CascadeAt(const GameObject* object) {
    Cascade cascade;
    for (const Transform* t = object->GetTransform(); t; t = t->GetParent())
        t->GetGameObject()->ForEachComponent<CanvasGroup>([&](CanvasGroup* group) { cascade.Apply(*group); });
    return cascade;
}

}  // namespace mm
