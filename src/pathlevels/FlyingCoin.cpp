/*
 * Shrinks a coin and flies it to the HUD's counter, then credits it when it enters the "Coin"
 * trigger, both in the manager's count and, through IngameUi, in a stored one.
 */
#include "src/pathlevels/FlyingCoin.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "src/pathlevels/IngameUi.h"
#include "src/pathlevels/YardGameManager.h"

namespace mm {

void COINS::Start() {
    UI = World::FindObjectOfType<IngameUi>();
    GM = World::FindObjectOfType<_YARD_TRAINER::_GameManager>();
}

void COINS::FixedUpdate() {
    Transform* transform = GetTransform();
    transform->SetLocalScale(transform->LocalScale() / kShrink);
    if (!UI) return;
    glm::vec3 target = UI->CoinsWorldPoint();
    glm::vec3 position = transform->Position();
    glm::vec3 towards = target - position;
    float step = kSpeed * Time::FixedDeltaTime();
    float distance = glm::length(towards);
    // When less than one step remains, the coin lands exactly on the target, which avoids
    // overshooting and dividing by a zero distance.
    transform->SetPosition(distance <= step ? target : position + towards / distance * step);
}

void COINS::OnTriggerEnter(Collider* other) {
    if (colldied || !other || !other->GetGameObject()->CompareTag("Coin")) return;
    // The object lives on for another second, so this flag stops a further trigger entry from
    // counting it again.
    colldied = true;
    if (GM) {
        GM->coins += 1;
        Log::Info("[COINS] coins {}", GM->coins);
    }
    GameObject::Destroy(GetGameObject(), 1);
    if (UI) UI->plusCoins();
}

}  // namespace mm
