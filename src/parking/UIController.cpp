/*
 * Passes HUD changes on to the registered GameUIController and runs the opening fade; each call
 * does nothing while a reference it needs is empty.
 */
#include "src/parking/UIController.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UITweens.h"
#include "src/parking/GameUIController.h"

namespace mm {

void UIController::SetLevel(int level) {
    if (GameUIController* ui = gameUI.Get()) ui->SetLevel(level);
}

void UIController::SetReplayButtonVisibility(bool shown) {
    if (GameUIController* ui = gameUI.Get()) ui->SetReplayButtonVisibility(shown);
}

void UIController::SetSkipButtonVisibility(bool shown) {
    if (GameUIController* ui = gameUI.Get()) ui->SetSkipButtonVisibility(shown);
}

void UIController::SetHintButtonVisibility(bool shown) {
    if (GameUIController* ui = gameUI.Get()) ui->SetHintButtonVisibility(shown);
}

void UIController::FadeInScene() {
    Image* panel = blackFadePanel.Get();
    Canvas* canvas = blackFadeCanvas.Get();
    if (!panel || !canvas) return;
    canvas->SetEnabled(true);
    panel->SetAlpha(1);
    // The callback runs after the fade, when the canvas may already be gone, so it holds a Ref and
    // looks the canvas up again instead of keeping the raw pointer.
    Ref<Canvas> canvasRef = canvas;
    UITweens::Fade(panel, 0, kStartFadeSeconds).OnComplete([canvasRef] {
        if (Canvas* c = canvasRef.Get()) c->SetEnabled(false);
    });
}

}  // namespace mm
