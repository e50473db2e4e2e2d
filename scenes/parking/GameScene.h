#pragma once
// The parking puzzle's scene "Game": the field with its environment, the camera, the HUD, the
// tutorial overlay, the skin store and the controllers that run the play.

namespace mm {

void BuildGameScene();

}  // namespace mm
