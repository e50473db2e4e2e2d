#include "scenes/shell/StartScenes.h"

#include "engine/core/GameObject.h"
#include "scenes/features/ads/AdsScene.h"
#include "scenes/shell/LoadingScreen.h"
#include "src/features/message/SaveFailureAlert.h"
#include "src/startup/GameInstance.h"

namespace mm {
namespace {

void BuildSaveFailureAlert() {
    if (SaveFailureAlert::Instance()) return;
    GameObject* holder = GameObject::Create("Save Failure Alert");
    holder->SetActive(false);  // persistent before it wakes
    holder->AddComponent<SaveFailureAlert>()->SetIsPersistent(true);
    holder->SetActive(true);
}

void BuildStartScene(const char* name) {
    BuildLoadingScreen();     // a second copy (coming back) gives way to the persistent one
    BuildAdsController();     // once, with the first scene; it lives as long as the game
    BuildSaveFailureAlert();  // the same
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
