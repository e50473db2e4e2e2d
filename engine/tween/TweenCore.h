#pragma once
// TweenCore: the timing shared by every kind of tween (delay, loops, ease, own time scale,
// callbacks, pause, completion). A kind supplies Begin (read start values when it first runs)
// and Render (show the value for an eased progress). Game code holds Tween handles, not cores.

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

#include <functional>
#include <memory>

namespace mm {

enum class LoopType { Restart, Yoyo };

class TweenCore {
public:
    explicit TweenCore(float duration, Ease ease = kDefaultEase) : _Duration(duration), _Ease(ease) {}
    virtual ~TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    // One frame of `delta` seconds (already scaled or unscaled as the tween asked).
    void Advance(float delta);
    // Moves to `position` seconds (delay excluded, loops summed), firing step, update and
    // completion callbacks when asked to; going backwards never fires step or completion.
    void Seek(double position, bool callbacks);
    // Jumps to the end (of the current loop when loops are endless) and finishes.
    void CompleteNow(bool callbacks);
    // Back to the start without callbacks, so that a restarting sequence can play it again.
    void Rewind();
    void Kill() { _IsKilled = true; }

    // True once the target of this tween no longer exists; such a tween must not Render.
    bool IsTargetGone() const { return _IsLinked && !_Link; }

    bool IsFinished() const { return _IsKilled || _IsComplete; }
    bool IsKilled() const { return _IsKilled; }
    bool IsComplete() const { return _IsComplete; }
    bool IsBegun() const { return _IsBegun; }

    float Duration() const { return _Duration; }
    // Length of all loops without the delay; infinite for endless loops.
    double FullDuration() const;
    double Position() const { return _Position; }
    int CompletedLoops() const;

    const void* Target() const { return _Target; }
    void SetTarget(const void* target) { _Target = target; }
    void SetLink(GameObject* object) {
        _Link = object;
        _IsLinked = object != nullptr;
    }

    Ease GetEase() const { return _Ease; }
    void SetEase(Ease ease) { _Ease = ease; }
    float Delay() const { return _Delay; }
    void SetDelay(float seconds) { _Delay = _DelayLeft = seconds > 0 ? seconds : 0; }
    int Loops() const { return _Loops; }
    LoopType GetLoopType() const { return _LoopType; }
    void SetLoops(int count, LoopType type);
    bool IsUnscaled() const { return _IsUnscaled; }
    void SetUnscaled(bool unscaled) { _IsUnscaled = unscaled; }
    float TimeScale() const { return _TimeScale; }
    void SetTimeScale(float scale) { _TimeScale = scale < 0 ? 0 : scale; }
    bool IsPaused() const { return _IsPaused; }
    void SetPaused(bool paused) { _IsPaused = paused; }
    bool IsRelative() const { return _IsRelative; }
    void SetRelative(bool relative) { _IsRelative = relative; }
    // Set when a sequence took this tween over; the manager then leaves it to the sequence.
    bool IsNested() const { return _IsNested; }
    void SetNested() { _IsNested = true; }

    std::function<void()> onComplete;
    std::function<void()> onStepComplete;
    std::function<void()> onUpdate;

protected:
    void SetDuration(float duration) { _Duration = duration; }
    // The loop being rendered (0 for the first) and the seconds into it before the ease
    // (counted backwards on the way back of a yoyo).
    double RenderedLoop() const { return _RenderedLoop; }
    double RenderedTime() const { return _RenderedTime; }
    virtual void Begin() {}
    // Shows the value for eased progress `eased` of the current loop.
    virtual void Render(float eased, bool callbacks) = 0;

private:
    void RenderAt(double position, bool callbacks);

    float _Duration;
    Ease _Ease;
    float _Delay = 0;
    float _DelayLeft = 0;
    int _Loops = 1;  // -1: endless
    LoopType _LoopType = LoopType::Restart;
    float _TimeScale = 1;
    double _Position = 0;
    double _RenderedLoop = 0;
    double _RenderedTime = 0;
    uint64_t _SeekSerial = 0;  // tells a Seek that a callback moved or finished the tween
    const void* _Target = nullptr;
    Ref<GameObject> _Link;
    bool _IsLinked = false;
    bool _IsUnscaled = false;
    bool _IsPaused = false;
    bool _IsRelative = false;
    bool _IsNested = false;
    bool _IsBegun = false;
    bool _IsComplete = false;
    bool _IsKilled = false;
};

}  // namespace mm
