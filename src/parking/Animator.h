#pragma once
// Animator: named triggers that each start a short procedural animation of a transform. A clip
// is a list of poses (offsets from the transform's rest pose) reached one after the other; the
// last pose is where the clip stays, so a clip that should spring back ends with a zero pose.
// A new trigger on the same transform takes over from the pose it has reached.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

#include <glm/glm.hpp>

#include <string>
#include <unordered_map>
#include <vector>

namespace mm {

struct AnimatorPose {
    glm::vec3 position{0};  // added to the rest local position
    glm::vec3 euler{0};     // added to the rest local Euler angles, degrees
    glm::vec3 scale{1};     // multiplies the rest local scale
    float duration = 0.2f;  // seconds to reach this pose from the previous one
    Ease ease = Ease::InOutSine;
};

struct AnimatorClip {
    Transform* target = nullptr;
    std::vector<AnimatorPose> poses;
};

class Animator : public Component {
public:
    // The rest pose of `clip.target` is taken when the clip is added.
    void AddClip(const std::string& trigger, AnimatorClip clip);
    // Starts the trigger's clip; an unknown trigger only logs a warning.
    void SetTrigger(const std::string& trigger);
    // Every trigger set so far, in order (what a player has seen happen).
    const std::vector<std::string>& FiredTriggers() const { return _Fired; }

    bool WantsUpdate() const override { return false; }

private:
    struct RestPose {
        glm::vec3 position, euler, scale;
    };
    struct Entry {
        AnimatorClip clip;
        RestPose rest;
    };
    Routine Play(const Entry& entry);

    std::unordered_map<std::string, Entry> _Clips;
    std::unordered_map<const Transform*, RoutineHandle> _Running;
    std::vector<std::string> _Fired;
};

}  // namespace mm
