/*
 * Drops a box onto its cell and swaps it for a car. SetPosition starts the fall, landing sets
 * IsReady and calls UnBox, and UnBox asks the board for the car, returns the box to its pool and
 * sets off a firework.
 */
#include "src/board/BoxBehaviour.h"

#include "engine/tween/Tweens.h"
#include "src/board/GameManager.h"
#include "src/pool/PoolExtension.h"
#include "src/sound/SoundManagerExtension.h"

namespace mm {

void BoxBehaviour::Awake() {
    if (!_SpriteBox) _SpriteBox = CreateBoardPicture("SpriteBox", GetTransform());
}

NodeComponent* BoxBehaviour::SetPosition(const glm::vec3& position) {
    IsReady = false;
    Transform* transform = GetTransform();
    // A cell at y = 1 starts the box at y = 4.
    transform->SetPosition({position.x, position.y + kDropHeight, 0});
    Tweens::Complete(transform);
    // A Ref instead of this, as the box may be gone before the fall ends; Get then gives null.
    Ref<BoxBehaviour> self(this);
    Tweens::Move(transform, {position.x, position.y, 0}, kDropSeconds)
        .SetEase(Ease::OutBack)
        .OnComplete([self] {
            if (BoxBehaviour* box = self.Get()) {
                box->IsReady = true;
                box->UnBox();
            }
        });
    return this;
}

void BoxBehaviour::SetIcon(BoxEnums::BoxId id) {
    _SpriteBox->sprite = _BoxData ? _BoxData->GetIcon(id) : NoPicture();
}

void BoxBehaviour::UnBox() {
    if (!IsReady) return;
    // Cleared at once, so one landing gives one car.
    IsReady = false;
    SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::BoxOpen);
    if (GameManager* board = GameManager::Instance()) board->SetBaseItemGrid(_ItemNodeData, _XColumn, _YRow);
    // Read before the box goes back to its pool; the firework is placed here before it is switched
    // on.
    glm::vec3 position = GetPosition();
    PoolExtension::SetPool(_PoolId, GetTransform());
    if (Transform* firework = PoolExtension::GetPool(PoolEnums::PoolId::FxExplose_Firework, false)) {
        firework->SetPosition(position);
        firework->GetGameObject()->SetActive(true);
    }
}

}  // namespace mm
