/*
 * Places the camera so the whole lot shows in the free part of the screen, and moves it between
 * the menu and game yaws. Init jumps to a framing and MoveTo animates to one; both get it from
 * FramingFor, which also remembers level, yaw and viewport so that LateUpdate can frame again when
 * the viewport changes. The camera and this memory are static, so Awake must run before the static
 * methods have an effect.
 */
#include "src/parking/CameraController.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "src/parking/EnvironmentController.h"
#include "src/parking/GameUIController.h"
#include "src/parking/LevelController.h"
#include "src/parking/UIController.h"
#include "src/parkingdata/Level.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace mm {

// Works in the camera's own frame, where depth is z, and searches for the nearest depth at which
// every corner of the lot's box fits. The viewport must have a positive size: that makes the room
// on each axis grow with distance, which the search relies on.
glm::vec3 CameraController::FramingPosition(glm::ivec2 size, const glm::vec3& euler, const Rect& viewport,
                                            glm::vec2 screen, float verticalFov) {
    const glm::quat rotation = Transform::FromEuler(euler);
    const glm::quat toView = glm::inverse(rotation);
    const float ty = std::tan(glm::radians(verticalFov) / 2), tx = ty * screen.x / screen.y;
    // The viewport's edges as slopes of the view (x right, y up, over the distance ahead).
    const glm::vec2 low{(2 * viewport.x / screen.x - 1) * tx, (2 * viewport.y / screen.y - 1) * ty};
    // A viewport covering the whole screen gives slopes from -tx to tx and -ty to ty; a bottom row
    // taking a tenth of the height raises low.y to -0.8 ty.
    const glm::vec2 high{(2 * viewport.XMax() / screen.x - 1) * tx,
                         (2 * viewport.YMax() / screen.y - 1) * ty};

    std::vector<glm::vec3> points;  // in the view's frame, seen from the origin
    for (float x : {-kKerbMargin, static_cast<float>(size.x) + kKerbMargin})
        for (float z : {-kKerbMargin, static_cast<float>(size.y) + kKerbMargin})
            for (float y : {0.0f, kRoofHeight}) points.push_back(toView * glm::vec3(x, y, z));

    // With the camera at s in that frame, a point q shows in the viewport when
    // low <= (q - s).xy / (q - s).z <= high: for a depth s.z each axis leaves an interval of s.x
    // (and of s.y). The nearest depth at which both are open frames the lot tightest.
    auto interval = [&](float depth, int axis) {
        float from = -std::numeric_limits<float>::max(), to = std::numeric_limits<float>::max();
        for (const glm::vec3& q : points) {
            const float ahead = q.z - depth;
            // Each corner narrows the range: the high edge sets a least camera position and the
            // low edge a greatest. If from ends up above to, the lot does not fit at this depth.
            from = std::max(from, q[axis] - high[axis] * ahead);
            to = std::min(to, q[axis] - low[axis] * ahead);
        }
        return glm::vec2(from, to);
    };
    auto fits = [&](float depth) {
        return interval(depth, 0).x <= interval(depth, 0).y && interval(depth, 1).x <= interval(depth, 1).y;
    };
    float nearest = std::numeric_limits<float>::max();
    // Staying one unit short of the nearest corner keeps `ahead` at 1 or more, so the inequalities
    // above hold their direction.
    for (const glm::vec3& q : points) nearest = std::min(nearest, q.z - 1);
    float nearDepth = nearest, farDepth = nearest - 1000;
    // Bisects a span of 1000 units: a depth that fits becomes the far end, one that does not the
    // near end. The far end is used afterwards because it is the side that fits.
    for (int i = 0; i < 60; ++i) {
        const float middle = (nearDepth + farDepth) / 2;
        (fits(middle) ? farDepth : nearDepth) = middle;
    }
    const glm::vec2 x = interval(farDepth, 0), y = interval(farDepth, 1);
    return rotation * glm::vec3((x.x + x.y) / 2, (y.x + y.y) / 2, farDepth);
}

// A yaw of 345 becomes -15, so a turn to 0 covers 15 degrees instead of 345.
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
    // If another controller has taken over, the shared state is its own and stays. Otherwise the
    // borrowed level pointer is dropped, so LateUpdate cannot follow it later.
    if (_Instance.Get() != this) return;
    _Instance = nullptr;
    _FramedLevel = nullptr;
}

void CameraController::Start() {
    Camera* camera = _MainCamera.Get();
    if (!camera) return;
    camera->fieldOfView = kStartFieldOfView;
    StartRoutine(OpeningZoom());
}

Routine CameraController::OpeningZoom() {
    co_await NextFrame{};
    constexpr float kSeconds = 1.5f;
    for (float t = 0; t < kSeconds;) {
        co_await NextFrame{};
        t += Time::DeltaTime();
        // OutBack overshoots, so the angle passes the play value for a moment before settling on
        // it.
        if (Camera* camera = _MainCamera.Get())
            camera->fieldOfView = kStartFieldOfView + EaseValue(Ease::OutBack, t / kSeconds) *
                                                          (kPlayFieldOfView - kStartFieldOfView);
    }
    if (Camera* camera = _MainCamera.Get()) camera->fieldOfView = kPlayFieldOfView;
    if (EnvironmentController* environment = LevelController::Environment()) environment->ShowStartPanel();
}

// Waiting for _MoveEnd keeps this from fighting the move's tween. FramingFor stores the new
// viewport, so each change is handled once, and only the position needs setting because the angles
// do not depend on the viewport.
void CameraController::LateUpdate() {
    // A banner coming or going, a turned phone: frame the lot again once no move runs.
    if (!_FramedLevel || Time::TimeSinceStart() < _MoveEnd || Viewport() == _FramedViewport) return;
    const Framing framing = FramingFor(*_FramedLevel, _FramedYaw);
    GetTransform()->SetPosition(framing.position);
}

Rect CameraController::Viewport() {
    if (const GameUIController* ui = UIController::gameUI.Get()) return ui->FieldViewport();
    const Camera* camera = _MainCamera.Get();
    return camera ? Rect(0, 0, camera->PixelRect().width, camera->PixelRect().height) : Rect(0, 0, 1, 1);
}

// Only the yaw is replaced; pitch and roll stay as the camera has them.
glm::vec3 CameraController::ViewEuler(float yaw) {
    glm::vec3 euler = _MainCamera ? _MainCamera->GetTransform()->EulerAngles() : glm::vec3(0);
    euler.y = yaw;
    return euler;
}

CameraController::Framing CameraController::FramingFor(const Orvane::Level& level, float yaw) {
    Framing framing;
    framing.euler = ViewEuler(yaw);
    const Camera* camera = _MainCamera.Get();
    if (!camera) return framing;
    _FramedLevel = &level;
    _FramedYaw = yaw;
    _FramedViewport = Viewport();
    // Uses the play angle even while OpeningZoom is still changing the camera's, so the framing is
    // right once the zoom ends.
    framing.position = FramingPosition(level.size, framing.euler, _FramedViewport, camera->PixelRect().Size(),
                                       kPlayFieldOfView);
    return framing;
}

// Calls FramingPosition directly, because FramingFor would overwrite the remembered framing. With
// the centre 10 units ahead on a 1080 x 1920 screen, the width is 2 * 10 * 0.466 * 0.5625, about
// 5.2.
float CameraController::MenuScreenWidth(glm::ivec2 size) {
    const Camera* camera = _MainCamera.Get();
    if (!camera) return static_cast<float>(size.x);
    const glm::vec3 euler = ViewEuler(0);
    const glm::vec2 screen = camera->PixelRect().Size();
    const glm::vec3 position = FramingPosition(size, euler, Viewport(), screen, kPlayFieldOfView);
    const glm::vec3 center{size.x / 2.0f, 0, size.y / 2.0f};
    const float ahead = glm::dot(center - position, Transform::FromEuler(euler) * glm::vec3(0, 0, 1));
    return 2 * ahead * std::tan(glm::radians(kPlayFieldOfView) / 2) * screen.x / screen.y;
}

void CameraController::Init(const Orvane::Level& level) {
    Camera* camera = _MainCamera.Get();
    if (!camera) return;
    const Framing framing = FramingFor(level, 0);
    camera->GetTransform()->SetPosition(framing.position);
    camera->GetTransform()->SetEulerAngles(framing.euler);
    _MoveEnd = 0;
}

// The position tween and the Rotate routine share one duration and one ease, so place and angle
// change in step.
void CameraController::MoveTo(const Orvane::Level& level, float yaw) {
    CameraController* self = _Instance.Get();
    Camera* camera = _MainCamera.Get();
    if (!self || !camera) return;
    const Framing framing = FramingFor(level, yaw);
    Tweens::Move(camera->GetTransform(), framing.position, kMoveSeconds).SetEase(Ease::InOutSine);
    self->_Rotation = self->StartRoutine(self->Rotate(framing.euler, kMoveSeconds));
    _MoveEnd = Time::TimeSinceStart() + kMoveSeconds;
}

void CameraController::ChangeAngleToGamePosition(const Orvane::Level& level) {
    MoveTo(level, kGameYaw);
}

void CameraController::ChangeAngleToMenuPosition(const Orvane::Level& level) {
    MoveTo(level, 0);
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
