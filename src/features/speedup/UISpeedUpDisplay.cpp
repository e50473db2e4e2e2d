/*
 * Shows the boost banner each time the object is enabled: it pops in, stays, then fades out
 * through the canvas group.
 */
#include "src/features/speedup/UISpeedUpDisplay.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "src/features/message/PopIn.h"

namespace mm {

void UISpeedUpDisplay::Bind(CanvasGroup* group, GameObject* banner) {
    _Group = group;
    _Banner = banner;
}

void UISpeedUpDisplay::OnEnable() {
    CanvasGroup* group = _Group.Get();
    if (!group) return;
    group->SetAlpha(1);
    if (GameObject* banner = _Banner.Get()) PopIn::Play(banner->GetTransform(), true, 0.3f);
    // The delay makes the fade end kSeconds after enabling. Its lambdas hold a raw group pointer,
    // so OnDisable kills the tween.
    Tweens::To(
        group, [group] { return group->Alpha(); }, [group](float alpha) { group->SetAlpha(alpha); }, 0.0f,
        kFadeSeconds)
        .SetDelay(kSeconds - kFadeSeconds);
}

void UISpeedUpDisplay::OnDisable() {
    if (CanvasGroup* group = _Group.Get()) Tweens::Kill(group);
    if (GameObject* banner = _Banner.Get()) Tweens::Kill(banner->GetTransform());
}

}  // namespace mm
