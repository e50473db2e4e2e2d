/*
 * Update advances a private copy of the local position and LateUpdate writes it to the transform,
 * with a freshly drawn speed for each leg. Without both line ends set, nothing moves.
 */
#include "src/board/FxMoving.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace mm {

void FxMoving::OnEnable() {
    if (!_PositionStart || !_PositionEnd) return;
    _TransformPosition = GetTransform()->LocalPosition();
    _TransformPosition.x = Random::Range(_PositionStart->LocalPosition().x, _PositionEnd->LocalPosition().x);
    _Speed = Random::Range(kMinSpeed, kMaxSpeed);
    // The integer range leaves out its upper bound, so this draws 0 or 1.
    _Direction = Random::Range(0, 2) == 1;
    Face();
}

void FxMoving::Update() {
    if (!_PositionStart || !_PositionEnd) return;
    float step = _Speed * Time::DeltaTime();
    if (_Direction) {
        _TransformPosition.x += step;
        // Each heading tests only its own end, so a step that overshoots cannot turn the mover
        // round again on the next frame.
        if (_TransformPosition.x >= _PositionEnd->LocalPosition().x) {
            _Direction = false;
            _Speed = Random::Range(kMinSpeed, kMaxSpeed);
            Face();
        }
    } else {
        _TransformPosition.x -= step;
        if (_TransformPosition.x <= _PositionStart->LocalPosition().x) {
            _Direction = true;
            _Speed = Random::Range(kMinSpeed, kMaxSpeed);
            Face();
        }
    }
}

void FxMoving::LateUpdate() {
    if (_PositionStart && _PositionEnd) GetTransform()->SetLocalPosition(_TransformPosition);
}

void FxMoving::Face() {
    GetTransform()->SetLocalEulerAngles({0, _Direction ? 0.0f : 180.0f, 0});
}

}  // namespace mm
