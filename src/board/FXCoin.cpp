/*
 * Shows a pooled text at a point, lets it rise and returns it to its pool when the tween ends.
 */
#include "src/board/FXCoin.h"

#include "engine/tween/Tweens.h"
#include "src/pool/PoolExtension.h"

namespace mm {

void FXCoin::Awake() {
    if (!_TextCoins) _TextCoins = GetGameObject()->AddComponent<BoardLabel>();
}

void FXCoin::Enable(const glm::vec3& position, const std::string& value) {
    if (!GetGameObject()->ActiveSelf()) GetGameObject()->SetActive(true);
    _TextCoins->text = value;
    Transform* transform = GetTransform();
    transform->SetPosition(position);
    // Completing the previous tween first keeps two moves from driving the same transform when a
    // text is reused.
    Tweens::Complete(transform);
    PoolEnums::PoolId id = _PoolId;
    Tweens::Move(transform, position + glm::vec3(0, 1, 0), kRiseSeconds)
        .SetEase(Ease::Linear)
        .OnComplete([id, transform] { PoolExtension::SetPool(id, transform); });
}

}  // namespace mm
