/*
 * Builds tween cores for Transform properties, plain values, shakes, paths and sequences, and
 * advances them once per frame. The factories hand their core to Add, which stores it in one
 * process-wide list and returns a handle with only a weak pointer, so the list is the owner.
 * Update walks that list in the order of adding, then sweeps out finished and nested cores.
 * Complete and Kill change the state of cores but leave their removal to that sweep; KillAll
 * empties the list itself unless Update is in the middle of walking it.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/ShakeTween.h"
#include "engine/tween/ValueTween.h"

#include <algorithm>
#include <utility>

namespace mm {
namespace {

struct RunningTweens {
    // Can still hold finished or nested cores until the next sweep, so readers filter with
    // IsRunning instead of trusting the size.
    std::vector<std::shared_ptr<TweenCore>> cores;
    // True while Update walks the list; KillAll reads it to decide whether it may clear.
    bool isUpdating = false;
};

// A function-local static is built on first use, so a call made during static initialisation still
// finds a constructed list.
RunningTweens& Running() {
    static RunningTweens running;
    return running;
}

// The test shared by Complete, Kill, IsTweening and ActiveCount. Update spells the conditions out
// instead, because a tween whose target is gone has to be killed there, not just skipped.
bool IsRunning(const TweenCore& core) {
    return !core.IsFinished() && !core.IsNested() && !core.IsTargetGone();
}

// A tween of a Transform: identified by it and killed once its GameObject is gone.
template <class Core, class... Args>
std::shared_ptr<Core> ForTransform(Transform* transform, Args&&... args) {
    auto core = std::make_shared<Core>(std::forward<Args>(args)...);
    core->SetTarget(transform);
    // Dereferences the transform, so callers must rule out null before they get here.
    core->SetLink(transform->GetGameObject());
    return core;
}

Tween NoTransform() {
    Log::Warning("[Tween] no transform to tween");
    return Tween();
}

// One property of a Transform through its getter and setter.
template <class T, class Get, class Set>
std::pair<std::function<T()>, std::function<void(T)>> Accessors(Transform* transform, Get get, Set set) {
    // Both closures keep the raw pointer and are valid only as long as the Transform. The link set
    // in ForTransform is what lets Update kill the tween instead of calling them after the object
    // has gone.
    return {[transform, get] { return T((transform->*get)()); },
            [transform, set](T value) { (transform->*set)(value); }};
}

template <class Core, class T, class Get, class Set>
Tween PropertyTween(Transform* transform, Get get, Set set, const T& end, float duration) {
    if (!transform) return NoTransform();
    auto [getter, setter] = Accessors<T>(transform, get, set);
    // The start value is not read here: ValueTween::Begin fetches it through the getter, and for a
    // relative tween adds `end` to it.
    return Tweens::Add(ForTransform<Core>(transform, std::move(getter), std::move(setter), end, duration));
}

template <class Get, class Set>
Tween Shake(Transform* transform, Get get, Set set, float duration, const ShakeSettings& settings) {
    if (!transform) return NoTransform();
    auto [getter, setter] = Accessors<glm::vec3>(transform, get, set);
    return Tweens::Add(
        ForTransform<ShakeTween>(transform, std::move(getter), std::move(setter), duration, settings));
}

template <class T>
Tween Value(const void* target, std::function<T()> getter, std::function<void(T)> setter, const T& end,
            float duration) {
    auto core = std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), end, duration);
    // The target is only compared by address, to find the tween again. Unlike ForTransform this
    // sets no link, so a caller whose closures use an object must link the tween to it.
    core->SetTarget(target);
    return Tweens::Add(std::move(core));
}

}  // namespace

Tween Tweens::Add(std::shared_ptr<TweenCore> core) {
    // Checked on every add: a test or a restart may have cleared the hooks meanwhile.
    for (auto [phase, hook] : {std::pair{FramePhase::AfterUpdate, &Tweens::Update},
                               std::pair{FramePhase::Shutdown, &Tweens::OnShutdown}}) {
        auto handler = Delegate<void()>::From(hook);
        // The Contains check keeps one handler per phase; a second AfterUpdate entry would advance
        // every tween twice a frame.
        if (!Runtime::Hooks(phase).Contains(handler)) Runtime::Hooks(phase).Add(handler);
    }
    // Taken before the move below, which leaves `core` empty.
    std::weak_ptr<TweenCore> weak = core;
    Running().cores.push_back(std::move(core));
    return Tween(std::move(weak));
}

void Tweens::Update() {
    RunningTweens& running = Running();
    running.isUpdating = true;
    // Tweens started by callbacks wait for the next frame. Nothing is removed from the list
    // before the sweep below, so the cores stay alive through their callbacks.
    size_t count = running.cores.size();
    // Walks by index up to the count taken beforehand: a callback that adds a tween can reallocate
    // the vector, which would invalidate iterators. The raw pointer survives that, since only the
    // shared pointers move, not the cores.
    for (size_t i = 0; i < count; ++i) {
        TweenCore* core = running.cores[i].get();
        // A core can finish or join a sequence after it was added, even through a callback earlier
        // in this same loop.
        if (core->IsFinished() || core->IsNested()) continue;
        // Tested before Advance, so the setter is not called on an object that no longer exists.
        if (core->IsTargetGone()) {
            core->Kill();
            continue;
        }
        core->Advance(core->IsUnscaled() ? Time::UnscaledDeltaTime() : Time::DeltaTime());
    }
    running.isUpdating = false;
    // Nested cores leave the list too; from then on it neither owns nor advances them, which is
    // left to their sequence.
    std::erase_if(running.cores, [](const auto& core) { return core->IsFinished() || core->IsNested(); });
}

void Tweens::OnShutdown() {
    KillAll(false);
}

Tween Tweens::Move(Transform* transform, const glm::vec3& end, float duration) {
    return PropertyTween<ValueTween<glm::vec3>>(transform, &Transform::Position, &Transform::SetPosition, end,
                                                duration);
}

Tween Tweens::LocalMove(Transform* transform, const glm::vec3& end, float duration) {
    return PropertyTween<ValueTween<glm::vec3>>(transform, &Transform::LocalPosition,
                                                &Transform::SetLocalPosition, end, duration);
}

Tween Tweens::Scale(Transform* transform, const glm::vec3& end, float duration) {
    return PropertyTween<ValueTween<glm::vec3>>(transform, &Transform::LocalScale, &Transform::SetLocalScale,
                                                end, duration);
}

Tween Tweens::Scale(Transform* transform, float end, float duration) {
    // Uniform scale: an end of 0.5 becomes (0.5, 0.5, 0.5).
    return Scale(transform, glm::vec3(end), duration);
}

Tween Tweens::Rotate(Transform* transform, const glm::vec3& endEuler, float duration) {
    // EulerTween shifts the end by whole turns. From 350 to 10 degrees the delta is -340,
    // floor((-340 + 180) / 360) is -1, so the delta becomes 20 and the setter sees values running
    // from 350 to 370.
    return PropertyTween<EulerTween>(transform, &Transform::EulerAngles, &Transform::SetEulerAngles, endEuler,
                                     duration);
}

Tween Tweens::LocalRotate(Transform* transform, const glm::vec3& endEuler, float duration) {
    return PropertyTween<EulerTween>(transform, &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles,
                                     endEuler, duration);
}

Tween Tweens::RotateQuaternion(Transform* transform, const glm::quat& end, float duration) {
    // Blends with slerp, so the turn follows one arc instead of three separate axis angles.
    return PropertyTween<ValueTween<glm::quat>>(transform, &Transform::Rotation, &Transform::SetRotation, end,
                                                duration);
}

Tween Tweens::LocalRotateQuaternion(Transform* transform, const glm::quat& end, float duration) {
    return PropertyTween<ValueTween<glm::quat>>(transform, &Transform::LocalRotation,
                                                &Transform::SetLocalRotation, end, duration);
}

Tween Tweens::To(const void* target, std::function<float()> getter, std::function<void(float)> setter,
                 float end, float duration) {
    return Value<float>(target, std::move(getter), std::move(setter), end, duration);
}

Tween Tweens::To(const void* target, std::function<glm::vec2()> getter, std::function<void(glm::vec2)> setter,
                 const glm::vec2& end, float duration) {
    return Value<glm::vec2>(target, std::move(getter), std::move(setter), end, duration);
}

Tween Tweens::To(const void* target, std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter,
                 const glm::vec3& end, float duration) {
    return Value<glm::vec3>(target, std::move(getter), std::move(setter), end, duration);
}

Tween Tweens::To(const void* target, std::function<glm::vec4()> getter, std::function<void(glm::vec4)> setter,
                 const glm::vec4& end, float duration) {
    return Value<glm::vec4>(target, std::move(getter), std::move(setter), end, duration);
}

Tween Tweens::ShakePosition(Transform* transform, float duration, const glm::vec3& strength, int vibrato,
                            float randomness, bool fadeOut) {
    // Works on the local position, so the shake rides along with a moving parent.
    return Shake(transform, &Transform::LocalPosition, &Transform::SetLocalPosition, duration,
                 {strength, vibrato, randomness, fadeOut});
}

Tween Tweens::ShakeScale(Transform* transform, float duration, const glm::vec3& strength, int vibrato,
                         float randomness, bool fadeOut) {
    return Shake(transform, &Transform::LocalScale, &Transform::SetLocalScale, duration,
                 {strength, vibrato, randomness, fadeOut});
}

PathTween Tweens::Path(Transform* transform, std::vector<glm::vec3> waypoints, float duration,
                       const PathOptions& options) {
    if (!transform) {
        // Called for its warning alone; the empty Tween is dropped because this method returns a
        // PathTween.
        NoTransform();
        return PathTween();
    }
    // The transform is passed twice: the first sets target and link, the second goes to the
    // constructor of the core.
    return PathTween(
        Add(ForTransform<PathTweenCore>(transform, transform, std::move(waypoints), duration, options)));
}

Sequence Tweens::CreateSequence() {
    return Sequence(Add(std::make_shared<SequenceCore>()));
}

int Tweens::Complete(const void* target, bool withCallbacks) {
    // A snapshot: callbacks may start or kill tweens while these complete.
    std::vector<std::shared_ptr<TweenCore>> snapshot = Running().cores;
    int count = 0;
    for (auto& core : snapshot) {
        // IsRunning is asked at each step, so a tween that an earlier callback ended is neither
        // completed again nor counted. One that a callback starts for the same target is not in
        // the snapshot and keeps running.
        if (core->Target() != target || !IsRunning(*core)) continue;
        core->CompleteNow(withCallbacks);
        ++count;
    }
    return count;
}

int Tweens::Kill(const void* target, bool complete) {
    if (complete) return Complete(target, true);
    int count = 0;
    for (auto& core : Running().cores) {
        if (core->Target() != target || !IsRunning(*core)) continue;
        // The core stays in the list, so the loop's iterators are not disturbed by a removal here;
        // Update sweeps it later.
        core->Kill();
        ++count;
    }
    return count;
}

void Tweens::KillAll(bool complete) {
    RunningTweens& running = Running();
    if (complete) {
        std::vector<std::shared_ptr<TweenCore>> snapshot = running.cores;
        for (auto& core : snapshot)
            if (IsRunning(*core)) core->CompleteNow(true);
    }
    // Reads the live list, not the snapshot, so tweens started by the completion callbacks are
    // killed as well.
    for (auto& core : running.cores) core->Kill();
    // Clearing during Update would destroy the core whose callback is running and leave the loop
    // indexing past the end; in that case the sweep in Update does the removal.
    if (!running.isUpdating) running.cores.clear();
}

bool Tweens::IsTweening(const void* target) {
    return std::any_of(Running().cores.begin(), Running().cores.end(),
                       [target](const auto& core) { return core->Target() == target && IsRunning(*core); });
}

int Tweens::ActiveCount() {
    // Counts instead of returning the list size, which may include cores waiting for the sweep.
    return static_cast<int>(std::count_if(Running().cores.begin(), Running().cores.end(),
                                          [](const auto& core) { return IsRunning(*core); }));
}

}  // namespace mm
