#include "scenes/shell/StartScenes.h"

#include "engine/core/GameObject.h"
#include "scenes/shell/LoadingScreen.h"
#include "src/startup/GameInstance.h"

namespace mm {
namespace {

void BuildStartScene(const char* name) {
    BuildLoadingScreen();  // a second copy (coming back) gives way to the persistent one
    GameObject::Create(name)->AddComponent<GameInstance>()->sceneID = SceneEnums::SceneID::SceneDev;
}

}  // namespace

void BuildInitScene() {
    BuildStartScene("Game Instance");
}
void BuildLoadingScene() {
    BuildStartScene("Game Instance (return)");
}

}  // namespace mm
