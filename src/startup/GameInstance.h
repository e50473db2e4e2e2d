#pragma once
// GameInstance: a start or return scene's one job — before its first frame, load the scene it
// names through the loading screen.

#include "engine/core/Component.h"
#include "src/shell/SceneEnums.h"

namespace mm {

class GameInstance : public Component {
public:
    SceneEnums::SceneID sceneID = SceneEnums::SceneID::SceneDev;

    void Start() override;
    bool WantsUpdate() const override { return false; }
};

}  // namespace mm
