#pragma once
// Tween: a handle to a running tween, returned by the Tweens factories. Setters chain:
//
//   Tweens::Scale(tf, 1.0f, 0.25f).SetEase(Ease::OutBack).OnComplete([] { ... });
//
// A handle never keeps its tween alive: once the tween finished or was killed, every call is a
// no-op and IsActive() is false. Settings are meant to be made right after creation (and
// before the tween is put into a sequence).

#include "engine/tween/Ease.h"
#include "engine/tween/TweenCore.h"

#include <functional>
#include <memory>

namespace mm {

class GameObject;

class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<TweenCore> core) : _Core(std::move(core)) {}

    Tween& SetEase(Ease ease);
    // Seconds of waiting before the first loop (scaled like the tween itself).
    Tween& SetDelay(float seconds);
    // `count` loops (-1: endless); Yoyo plays every second loop backwards.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    Tween& OnComplete(std::function<void()> callback);
    // After each finished loop, the last one included.
    Tween& OnStepComplete(std::function<void()> callback);
    // After each change of the value.
    Tween& OnUpdate(std::function<void()> callback);
    // Unscaled tweens run on real time, untouched by Time::SetTimeScale (pause screens).
    Tween& SetUpdate(bool isUnscaled);
    Tween& SetTimeScale(float scale);
    // The end value is an offset from the value at the start.
    Tween& SetRelative(bool isRelative = true);
    // The tween dies with `object`: it is killed, without callbacks, once the object is gone.
    Tween& SetLink(GameObject* object);
    // The identity used by Tweens::Kill(target) and Tweens::Complete(target).
    Tween& SetTarget(const void* target);

    // Starts a tween of this tween's own time scale to `scale` (linear), e.g. a car that speeds
    // up from standstill. Its target is this tween's core, so Tweens::Kill(core) ends it.
    Tween TweenTimeScale(float scale, float duration) const;
    float TimeScale() const;

    // Jumps to the end and finishes (an endless tween: the end of its current loop).
    void Complete(bool withCallbacks = true);
    // Stops where it is, firing nothing; with `complete` it completes first.
    void Kill(bool complete = false);
    void Pause();
    void Play();
    // Moves to `seconds` of the tween (delay excluded), without callbacks; a remaining delay
    // still runs before it moves on. At or past the end the tween is complete.
    void Goto(float seconds, bool andPlay = false);

    bool IsActive() const;
    bool IsPlaying() const;
    // Seconds played so far, loops summed, delay excluded.
    double Elapsed() const;
    int CompletedLoops() const;
    // Length of one loop.
    float Duration() const;

    const TweenCore* Core() const { return _Core.lock().get(); }

protected:
    friend class Sequence;
    std::shared_ptr<TweenCore> Lock() const { return _Core.lock(); }

    std::weak_ptr<TweenCore> _Core;
};

}  // namespace mm
