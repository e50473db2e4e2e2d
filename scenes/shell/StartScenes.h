#pragma once
// "Scene-Init" (where the game starts) and "Scene-Loading" (the way back from a parking level):
// each holds the loading screen and a GameInstance that leads into the merge scene.

namespace mm {

void BuildInitScene();
void BuildLoadingScene();

}  // namespace mm
