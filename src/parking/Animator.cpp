/*
 * Plays trigger-named pose sequences on transforms. AddClip stores a clip with its target's rest
 * pose, SetTrigger starts Play for it, and Play eases through the poses frame by frame. _Running
 * holds one routine per transform, not per trigger, so two clips on the same target never run
 * against each other.
 */
#include "src/parking/Animator.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace mm {

void Animator::AddClip(const std::string& trigger, AnimatorClip clip) {
    if (!clip.target) {
        Log::Warning("[Animator] Clip \"{}\" has no target", trigger);
        return;
    }
    RestPose rest{clip.target->LocalPosition(), clip.target->LocalEulerAngles(), clip.target->LocalScale()};
    // Adding a trigger again replaces its clip and its rest pose.
    _Clips[trigger] = Entry{std::move(clip), rest};
}

void Animator::SetTrigger(const std::string& trigger) {
    auto found = _Clips.find(trigger);
    if (found == _Clips.end()) {
        Log::Warning("[Animator] {} has no trigger \"{}\"", Name(), trigger);
        return;
    }
    _Fired.push_back(trigger);
    const Transform* target = found->second.clip.target;
    if (auto running = _Running.find(target); running != _Running.end()) StopRoutine(running->second);
    _Running[target] = StartRoutine(Play(found->second));
}

// Goals are built from the stored rest pose, not the current one, so repeated triggers do not
// drift.
Routine Animator::Play(const Entry& entry) {
    Transform* target = entry.clip.target;
    const RestPose& rest = entry.rest;
    for (const AnimatorPose& pose : entry.clip.poses) {
        const glm::vec3 fromPosition = target->LocalPosition();
        const glm::vec3 fromEuler = target->LocalEulerAngles();
        const glm::vec3 fromScale = target->LocalScale();
        const glm::vec3 toPosition = rest.position + pose.position;
        const glm::vec3 toEuler = rest.euler + pose.euler;
        const glm::vec3 toScale = rest.scale * pose.scale;
        // Euler angles read back in 0..360 may be far from the rest angles: take the short way.
        const glm::vec3 turn = glm::mod(toEuler - fromEuler + 540.0f, 360.0f) - 180.0f;
        // A pose with zero duration skips the loop, and its division, and is applied at once.
        for (float t = 0; t < pose.duration;) {
            co_await NextFrame{};
            t += Time::DeltaTime();
            const float e = EaseValue(pose.ease, t / pose.duration);
            target->SetLocalPosition(glm::mix(fromPosition, toPosition, e));
            // From 350 to 10 degrees, turn is (10 - 350 + 540) mod 360 - 180 = 20, not -340.
            target->SetLocalEulerAngles(fromEuler + turn * e);
            target->SetLocalScale(glm::mix(fromScale, toScale, e));
        }
        // The last step usually runs past the duration, so the exact pose is set here.
        target->SetLocalPosition(toPosition);
        target->SetLocalEulerAngles(toEuler);
        target->SetLocalScale(toScale);
    }
    _Running.erase(target);
}

}  // namespace mm
