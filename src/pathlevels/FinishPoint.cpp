/*
 * Keeps the manager's count in step with cars entering and leaving their places. The
 * checklevelComplete flag lets an entry count once and lets an exit take off only what was
 * counted.
 */
#include "src/pathlevels/FinishPoint.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "src/pathlevels/YardGameManager.h"

namespace mm {

void FinishPoint::Start() {
    Gm = World::FindObjectOfType<_YARD_TRAINER::_GameManager>();
}

bool FinishPoint::IsOwnCar(const Collider* other) const {
    return other && other->GetGameObject()->Tag() == GetGameObject()->Tag();
}

void FinishPoint::OnTriggerEnter(Collider* other) {
    // Gm is looked up once, in Start; without it neither the flag nor the colour changes.
    if (!IsOwnCar(other) || checklevelComplete || !Gm) return;
    Gm->count += 1;
    Log::Info("[FinishPoint] count {}", Gm->count);
    if (Black && color) Black->color = color->color;
    checklevelComplete = true;
}

void FinishPoint::OnTriggerExit(Collider* other) {
    if (!IsOwnCar(other) || !checklevelComplete || !Gm) return;
    Gm->count -= 1;
    if (Black) Black->color = kEmptyColor;
    checklevelComplete = false;
}

}  // namespace mm
