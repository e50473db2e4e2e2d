#include "src/parking/CameraController.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "src/parking/EnvironmentController.h"
#include "src/parking/LevelController.h"
#include "src/parkingdata/Level.h"

#include <glm/gtc/constants.hpp>

#include <cmath>

namespace mm {

glm::vec3 CameraController::GetCameraPosition(const glm::vec3& center, float width, const glm::vec3& forward,
                                              float hfov) {
    const float distance = width / (2 * std::tan(hfov / 2));
    return center - forward * distance;
}

glm::vec3 CameraController::ShortWayStart(const glm::vec3& euler) {
    glm::vec3 start = euler;
    if (start.y > 180) start.y -= 360;
    return start;
}

void CameraController::Awake() {
    _Instance = this;
    _MainCamera = GetComponent<Camera>();
}

void CameraController::OnDestroy() {
    if (_Instance.Get() == this) _Instance = nullptr;
}

void CameraController::Start() {
    Camera* camera = _MainCamera.Get();
    if (!camera) return;
    const float fov = glm::radians(camera->fieldOfView);
    _Hfov = 2 * std::atan(std::tan(fov / 2) * camera->Aspect());
    camera->fieldOfView = kStartFieldOfView;
    StartRoutine(OpeningZoom());
}

Routine CameraController::OpeningZoom() {
    co_await NextFrame{};
    constexpr float kSeconds = 1.5f;
    for (float t = 0; t < kSeconds;) {
        co_await NextFrame{};
        t += Time::DeltaTime();
        if (Camera* camera = _MainCamera.Get())
            camera->fieldOfView = kStartFieldOfView + EaseValue(Ease::OutBack, t / kSeconds) *
                                                          (kPlayFieldOfView - kStartFieldOfView);
    }
    if (Camera* camera = _MainCamera.Get()) camera->fieldOfView = kPlayFieldOfView;
    if (EnvironmentController* environment = LevelController::Environment()) environment->ShowStartPanel();
}

glm::vec3 CameraController::FieldCenter(const Orvane::Level& level) {
    return {level.size.x / 2.0f, 0, level.size.y / 2.0f};
}

glm::vec3 CameraController::ViewEuler(float yaw) {
    glm::vec3 euler = _MainCamera ? _MainCamera->GetTransform()->EulerAngles() : glm::vec3(0);
    euler.y = yaw;
    return euler;
}

void CameraController::Init(const Orvane::Level& level) {
    Camera* camera = _MainCamera.Get();
    if (!camera) return;
    Transform* transform = camera->GetTransform();
    const glm::vec3 euler = ViewEuler(0);
    const glm::vec3 forward = Transform::FromEuler(euler) * glm::vec3(0, 0, 1);
    transform->SetPosition(GetCameraPosition(FieldCenter(level), level.size.x + 5.0f, forward));
    transform->SetEulerAngles(euler);
}

void CameraController::MoveTo(const Orvane::Level& level, float width, float yaw) {
    CameraController* self = _Instance.Get();
    Camera* camera = _MainCamera.Get();
    if (!self || !camera) return;
    const glm::vec3 euler = ViewEuler(yaw);
    const glm::vec3 forward = Transform::FromEuler(euler) * glm::vec3(0, 0, 1);
    Tweens::Move(camera->GetTransform(), GetCameraPosition(FieldCenter(level), width, forward), kMoveSeconds)
        .SetEase(Ease::InOutSine);
    self->_Rotation = self->StartRoutine(self->Rotate(euler, kMoveSeconds));
}

void CameraController::ChangeAngleToGamePosition(const Orvane::Level& level) {
    const float diagonal = std::sqrt(float(level.size.x * level.size.x + level.size.y * level.size.y));
    MoveTo(level, diagonal + 1, kGameYaw);
}

void CameraController::ChangeAngleToMenuPosition(const Orvane::Level& level) {
    MoveTo(level, level.size.x + 5.0f, 0);
}

Routine CameraController::Rotate(glm::vec3 finalEuler, float duration) {
    Transform* transform = GetTransform();
    const glm::vec3 start = ShortWayStart(transform->EulerAngles());
    for (float t = 0; t < duration;) {
        co_await NextFrame{};
        t += Time::DeltaTime();
        transform->SetEulerAngles(start + EaseValue(Ease::InOutSine, t / duration) * (finalEuler - start));
    }
    transform->SetEulerAngles(finalEuler);
}

}  // namespace mm
