#pragma once
// Tweens: creates tweens and runs them once per frame, after Update (scaled frame time, or
// real time for unscaled tweens). Transform tweens die with their GameObject; other modules
// build their own tweens (image fill, colour, volume) on To() with a link to their object:
//
//   Tweens::To(image, [image] { return image->FillAmount(); },
//              [image](float v) { image->SetFillAmount(v); }, 1.0f, 0.2f)
//       .SetLink(image->GetGameObject());
//
// Kill and Complete by target find the running tweens created for that target (the Transform
// for Transform tweens) or given it with SetTarget; a tween inside a sequence ends with its
// sequence (or through its own handle).

#include "engine/tween/PathTween.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <functional>
#include <memory>
#include <vector>

namespace mm {

class Transform;

class Tweens {
public:
    // Transform tweens; world space unless named Local.
    static Tween Move(Transform* transform, const glm::vec3& end, float duration);
    static Tween LocalMove(Transform* transform, const glm::vec3& end, float duration);
    static Tween Scale(Transform* transform, const glm::vec3& end, float duration);
    static Tween Scale(Transform* transform, float end, float duration);
    // Euler angles in degrees, each axis the short way round.
    static Tween Rotate(Transform* transform, const glm::vec3& endEuler, float duration);
    static Tween LocalRotate(Transform* transform, const glm::vec3& endEuler, float duration);
    static Tween RotateQuaternion(Transform* transform, const glm::quat& end, float duration);
    static Tween LocalRotateQuaternion(Transform* transform, const glm::quat& end, float duration);

    // Any value through a getter and a setter; `target` identifies it for Kill/Complete.
    static Tween To(const void* target, std::function<float()> getter, std::function<void(float)> setter,
                    float end, float duration);
    static Tween To(const void* target, std::function<glm::vec2()> getter,
                    std::function<void(glm::vec2)> setter, const glm::vec2& end, float duration);
    static Tween To(const void* target, std::function<glm::vec3()> getter,
                    std::function<void(glm::vec3)> setter, const glm::vec3& end, float duration);
    static Tween To(const void* target, std::function<glm::vec4()> getter,
                    std::function<void(glm::vec4)> setter, const glm::vec4& end, float duration);

    // Shakes the local position or the scale by up to `strength` per axis, about `vibrato`
    // times per second, each shake turning by up to `randomness` degrees from the opposite of
    // the last; with fadeOut the shakes shrink towards the end. Ends at the value it started
    // from. Linear unless an ease is set.
    static Tween ShakePosition(Transform* transform, float duration, const glm::vec3& strength,
                               int vibrato = 10, float randomness = 90, bool fadeOut = true);
    static Tween ShakeScale(Transform* transform, float duration, const glm::vec3& strength, int vibrato = 10,
                            float randomness = 90, bool fadeOut = true);

    // Moves along a Catmull-Rom curve through `waypoints`, starting at waypoint 0, at constant
    // speed. Linear unless an ease is set.
    static PathTween Path(Transform* transform, std::vector<glm::vec3> waypoints, float duration,
                          const PathOptions& options = {});

    // An empty sequence, played from the next frame on.
    static Sequence CreateSequence();

    // Complete or kill the running tweens of `target`; both return how many they ended.
    static int Complete(const void* target, bool withCallbacks = true);
    static int Kill(const void* target, bool complete = false);
    static void KillAll(bool complete = false);
    static bool IsTweening(const void* target);
    // Running tweens (those inside sequences not counted).
    static int ActiveCount();

    // Takes a new core into the running set.
    static Tween Add(std::shared_ptr<TweenCore> core);

private:
    static void Update();
    static void OnShutdown();
};

}  // namespace mm
