/*
 * Runs a clip as an endless there-and-back scale tween on the picture; stopping kills that tween
 * and sets the scale back to 1, so the next clip starts from normal size.
 */
#include "src/tutorial/HandAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace mm {

void HandAnimation::Play(const HandClip& clip) {
    Stop();
    GameObject* picture = _Picture.Get();
    if (!picture) return;
    // Stored after Stop, which clears it.
    _PlayingClip = clip.Name;
    Tweens::Scale(picture->GetTransform(), clip.Scale, clip.Seconds)
        .SetEase(Ease::InOutSine)
        .SetLoops(-1, LoopType::Yoyo)
        .SetLink(GetGameObject());
}

void HandAnimation::Stop() {
    _PlayingClip.clear();
    GameObject* picture = _Picture.Get();
    if (!picture) return;
    Tweens::Kill(picture->GetTransform());
    picture->GetTransform()->SetLocalScale(glm::vec3(1));
}

}  // namespace mm
