#include "scenes/SceneList.h"

#include "engine/core/BuildSettings.h"
#include "scenes/demo/DemoScene.h"

namespace mm {

void RegisterScenes() {
    BuildSettings::Add("Demo", BuildDemoScene);
}

}  // namespace mm
