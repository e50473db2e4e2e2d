#pragma once
// UITweens: tweens of UI values. Each is targeted at the component it changes, so
// Tweens::Complete(image) finishes a running fill before a new one starts, and dies with the
// component's object.

#include "engine/render/Color.h"
#include "engine/tween/Tween.h"

#include <glm/glm.hpp>

namespace mm {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

class UITweens {
public:
    static Tween Fade(Graphic* graphic, float endAlpha, float duration);
    static Tween Fade(CanvasGroup* group, float endAlpha, float duration);
    static Tween ChangeColor(Graphic* graphic, const Color& end, float duration);
    static Tween Fill(Image* image, float endAmount, float duration);
    static Tween MoveAnchored(RectTransform* rect, glm::vec2 end, float duration);
};

}  // namespace mm
