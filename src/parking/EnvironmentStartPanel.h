#pragma once
// EnvironmentStartPanel: the panel over the field before a level starts — the title and a
// breathing "tap to play". Input opens once the title has faded in.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

namespace mm {

class Canvas;
class CanvasGroup;
class Image;
class RectTransform;
class Text;

namespace Orvane {
class Level;
}

class EnvironmentStartPanel : public Component {
public:
    Ref<Canvas> startCanvas;
    Ref<CanvasGroup> startCanvasGroup;
    Ref<Image> titleImage;
    Ref<Text> tapToPlayText;
    float growthDuration = 1.5f, shrinkageDuration = 1.5f;
    float growthScale = 1.1f, shrinkageScale = 0.9f;
    Ease growthEasing = Ease::InOutSine, shrinkageEasing = Ease::InOutSine;

    void Init(const Orvane::Level& level);
    void ShowStartPanel();
    void FadeOut(float duration);
    void CopyFrom(const EnvironmentStartPanel& other);
    bool IsShown() const;

    bool WantsUpdate() const override { return false; }

private:
    void StartTapTextAnimation();
    Routine Breathe();

    RoutineHandle _Breathing;
};

}  // namespace mm
