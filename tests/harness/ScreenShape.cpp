/*
 * Switches a running game to another screen shape and maps HUD boxes to window pixels.
 */
#include "tests/harness/ScreenShape.h"

#include "engine/platform/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/RectTransform.h"

namespace mm {

void UseScreen(GameHarness& game, const ScreenShape& screen) {
    RenderSystem::SetScreenSize(screen.size);
    Canvas::SetScreenSize(screen.size);
    Input::SetWindowSize(screen.size.x, screen.size.y);
    Canvas::SetSafeAreaInsets(screen.insets);
    game.StepFrames(2);
}

Rect WindowRect(const RectTransform* rect) {
    const Rect box = rect->CanvasRect();
    const float scale = rect->GetCanvas()->ScaleFactor();
    // The box's top edge is its YMax: at scale 1.5 on 1920 pixels, a YMax of 1200 gives 120.
    return {box.x * scale, Canvas::ScreenSize().y - box.YMax() * scale, box.width * scale,
            box.height * scale};
}

}  // namespace mm
