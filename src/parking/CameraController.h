#pragma once
// CameraController: frames the parking lot from the camera's fixed pitch: straight on under the
// start and win panels, turned by -15° during play. Either way the lot with its kerbs fills the
// part of the screen that the HUD's top and bottom rows leave free, as far as the screen's width
// or that part's height allows; the framing follows a change of the screen or its safe area.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/Rect.h"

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
    // What is framed around the field's cells: the kerbs, and the roofs of tall vehicles.
    static constexpr float kKerbMargin = 0.45f;
    static constexpr float kRoofHeight = 0.7f;

    static Camera* MainCamera() { return _MainCamera.Get(); }

    // Where a camera turned by `euler` (degrees) stands so that a lot of `size` cells fills
    // `viewport` (screen pixels, origin lower left) of a `screen`-sized view with the vertical
    // view angle `verticalFov` (degrees) as tightly as it can, centred along its loose axis.
    static glm::vec3 FramingPosition(glm::ivec2 size, const glm::vec3& euler, const Rect& viewport,
                                     glm::vec2 screen, float verticalFov);
    // The yaw the rotation routine starts from: above 180° it counts as negative, so the turn
    // takes the short way.
    static glm::vec3 ShortWayStart(const glm::vec3& euler);
    // World units across the whole screen's width at the field's centre under the panels' framing:
    // what the field panels size themselves by, so they look alike on every lot.
    static float MenuScreenWidth(glm::ivec2 size);

    static void Init(const Orvane::Level& level);
    static void ChangeAngleToGamePosition(const Orvane::Level& level);
    static void ChangeAngleToMenuPosition(const Orvane::Level& level);

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    struct Framing {
        glm::vec3 position{0};
        glm::vec3 euler{0};
    };
    static Framing FramingFor(const Orvane::Level& level, float yaw);
    static glm::vec3 ViewEuler(float yaw);
    static void MoveTo(const Orvane::Level& level, float yaw);
    // Screen pixels (origin lower left) where the lot goes: what the HUD leaves free.
    static Rect Viewport();
    Routine OpeningZoom();
    Routine Rotate(glm::vec3 finalEuler, float duration);

    static inline Ref<CameraController> _Instance;
    static inline Ref<Camera> _MainCamera;
    RoutineHandle _Rotation;
    // The level and yaw framed last, and when its move ends.
    static inline const Orvane::Level* _FramedLevel = nullptr;
    static inline float _FramedYaw = 0;
    static inline Rect _FramedViewport{};
    static inline double _MoveEnd = 0;
};

}  // namespace mm
