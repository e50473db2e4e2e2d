#include "scenes/features/rating/AttributionScene.h"

#include "engine/core/GameObject.h"
#include "src/ads/FireEventManager.h"
#include "src/board/BoardHooks.h"

namespace mm {

GameObject* BuildFireEventManager() {
    // A root of its own: keeping an object keeps its whole root, and the scene's other managers
    // must go with the scene.
    GameObject* holder = GameObject::Create("Fire Event Manager");
    holder->SetActive(false);
    holder->AddComponent<FireEventManager>()->SetIsPersistent(true);
    holder->SetActive(true);
    BoardHooks& hooks = BoardHooks::Shared();
    hooks.AnalyticsLevelUp = [](int level) {
        if (FireEventManager* events = FireEventManager::Instance()) events->AnalyticsLevelUp(level);
    };
    hooks.LogCarLevel = [](int level) {
        if (FireEventManager* events = FireEventManager::Instance()) events->LogCarLevel(level);
    };
    return holder;
}

}  // namespace mm
