#pragma once
// FxMoving: a scene decoration that drives back and forth along a horizontal line.
#include "engine/core/Component.h"

#include <glm/vec3.hpp>

namespace mm {

class FxMoving : public Component {
public:
    static constexpr float kMinSpeed = 0.8f;
    static constexpr float kMaxSpeed = 1.0f;

    // The line's ends; only their X matter.
    Transform* _PositionStart = nullptr;
    Transform* _PositionEnd = nullptr;

    void OnEnable() override;
    void Update() override;
    void LateUpdate() override;

    bool IsMovingRight() const { return _Direction; }
    float GetSpeed() const { return _Speed; }

private:
    void Face();

    glm::vec3 _TransformPosition{0};
    bool _Direction = true;
    float _Speed = 1;
};

}  // namespace mm
