#pragma once
// CameraController: frames the parking field from the camera's fixed pitch: straight on under
// the start and win panels (the field's width plus a margin fills the screen), turned by -15°
// and pulled back to the field's diagonal during play.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"

#include <glm/glm.hpp>

namespace mm {

namespace Orvane {
class Level;
}

class CameraController : public Component {
public:
    static constexpr float kStartFieldOfView = 45;
    static constexpr float kPlayFieldOfView = 50;
    static constexpr float kGameYaw = -15;
    static constexpr float kMoveSeconds = 0.5f;

    static Camera* MainCamera() { return _MainCamera.Get(); }

    // Where a camera looking along the unit `forward` stands so that a line `width` long across
    // the view through `center` fills the screen's width, for a horizontal view angle `hfov`.
    static glm::vec3 GetCameraPosition(const glm::vec3& center, float width, const glm::vec3& forward,
                                       float hfov);
    static glm::vec3 GetCameraPosition(const glm::vec3& center, float width, const glm::vec3& forward) {
        return GetCameraPosition(center, width, forward, _Hfov);
    }
    // The yaw the rotation routine starts from: above 180° it counts as negative, so the turn
    // takes the short way.
    static glm::vec3 ShortWayStart(const glm::vec3& euler);

    static void Init(const Orvane::Level& level);
    static void ChangeAngleToGamePosition(const Orvane::Level& level);
    static void ChangeAngleToMenuPosition(const Orvane::Level& level);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

private:
    static glm::vec3 FieldCenter(const Orvane::Level& level);
    static glm::vec3 ViewEuler(float yaw);
    static void MoveTo(const Orvane::Level& level, float width, float yaw);
    Routine OpeningZoom();
    Routine Rotate(glm::vec3 finalEuler, float duration);

    static inline Ref<CameraController> _Instance;
    static inline Ref<Camera> _MainCamera;
    static inline float _Hfov = 1;
    RoutineHandle _Rotation;
};

}  // namespace mm
