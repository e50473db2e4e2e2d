/*
 * Builds tweens by giving Tweens::To a target, a getter, a setter, an end value and a duration,
 * then linking the result to the target's object. The returned Tween can be configured further by
 * the caller.
 */
#include "engine/ui/UITweens.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace mm {

// The callbacks hold a raw pointer, so the link matters: without it the tween could call into a
// destroyed component. The pointer is also used at once to find the object, so it must not be
// null.
Tween UITweens::Fade(Graphic* graphic, float endAlpha, float duration) {
    return Tweens::To(
               graphic, [graphic] { return graphic->Alpha(); }, [graphic](float a) { graphic->SetAlpha(a); },
               endAlpha, duration)
        .SetLink(graphic->GetGameObject());
}

Tween UITweens::Fade(CanvasGroup* group, float endAlpha, float duration) {
    return Tweens::To(
               group, [group] { return group->Alpha(); }, [group](float a) { group->SetAlpha(a); }, endAlpha,
               duration)
        .SetLink(group->GetGameObject());
}

// Runs on a vec4 of all four channels, so the alpha of `end` is reached too.
Tween UITweens::ChangeColor(Graphic* graphic, const Color& end, float duration) {
    return Tweens::To(
               graphic, [graphic] { return graphic->GetColor().ToVec4(); },
               [graphic](glm::vec4 c) {
                   graphic->SetColor({c.r, c.g, c.b, c.a});
               },
               end.ToVec4(), duration)
        .SetLink(graphic->GetGameObject());
}

Tween UITweens::Fill(Image* image, float endAmount, float duration) {
    return Tweens::To(
               image, [image] { return image->FillAmount(); }, [image](float v) { image->SetFillAmount(v); },
               endAmount, duration)
        .SetLink(image->GetGameObject());
}

Tween UITweens::MoveAnchored(RectTransform* rect, glm::vec2 end, float duration) {
    return Tweens::To(
               rect, [rect] { return rect->AnchoredPosition(); },
               [rect](glm::vec2 p) { rect->SetAnchoredPosition(p); }, end, duration)
        .SetLink(rect->GetGameObject());
}

}  // namespace mm
