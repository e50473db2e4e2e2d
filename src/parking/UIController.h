#pragma once
// UIController: the parking HUD's static access (level label, replay and skip buttons) and the
// black fade that covers the screen at scene start.

#include "engine/core/Object.h"

namespace mm {

class Canvas;
class Image;
class GameUIController;

class UIController {
public:
    static constexpr float kStartFadeSeconds = 0.5f;

    static inline Ref<Image> blackFadePanel;
    static inline Ref<Canvas> blackFadeCanvas;
    static inline Ref<GameUIController> gameUI;

    static void SetLevel(int level);
    static void SetReplayButtonVisibility(bool shown);
    static void SetSkipButtonVisibility(bool shown);
    static void SetHintButtonVisibility(bool shown);
    // The scene start's fade from black.
    static void FadeInScene();
};

}  // namespace mm
