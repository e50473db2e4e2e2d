/*
 * Runs a path level from set-up to win. Awake scales the ground and aims the camera, then Start
 * gathers the HUD, the number of finish points and the coins. LateUpdate compares that number with
 * count, which nothing here changes, and passes the win to the HUD.
 */
#include "src/pathlevels/YardGameManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "src/pathlevels/FinishPoint.h"
#include "src/pathlevels/IngameUi.h"
#include "src/pathlevels/PathLevelRules.h"

namespace mm::_YARD_TRAINER {

namespace {

constexpr glm::vec3 kCameraPosition{0, 13.25f, -1.8f};
constexpr float kCameraPitch = 80;
constexpr float kCoinSpinSeconds = 1;

}  // namespace

std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> found;
    for (const auto& object : World::Objects())
        if (!object->IsDestroyed() && object->ActiveInHierarchy() && object->CompareTag(tag))
            found.push_back(object.get());
    return found;
}

void _GameManager::Awake() {
    plat = FindGameObjectsWithTag("Ground");
    for (size_t index = 0; index < plat.size() && index < 2; ++index)
        plat[index]->GetTransform()->SetLocalScale({kGroundScale, 1, kGroundScale});
    cam = Camera::Main();
    if (!cam) return;
    cam->GetTransform()->SetPosition(kCameraPosition);
    cam->GetTransform()->SetEulerAngles({kCameraPitch, 0, 0});
}

void _GameManager::Start() {
    UI = World::FindObjectOfType<IngameUi>();
    // Counted once, so a finish point created after this would not raise the number of cars needed
    // to win.
    totalcars = static_cast<int>(World::FindObjectsOfType<FinishPoint>().size());
    ggg = FindGameObjectsWithTag("Coin");
    for (GameObject* coin : ggg)
        Tweens::Rotate(coin->GetTransform(), {0, -90, 0}, kCoinSpinSeconds)
            .SetEase(Ease::Linear)
            .SetLoops(-1, LoopType::Restart);
}

void _GameManager::LateUpdate() {
    if (!IsLevelWon(count, totalcars, stop)) return;
    // Set before the HUD call; count still equals totalcars on later frames, and this flag is what
    // stops a second report.
    stop = true;
    Log::Info("Levelcomplete");
    if (UI) UI->Levelcomplete();
}

}  // namespace mm::_YARD_TRAINER
