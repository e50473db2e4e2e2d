/*
 * Turns passing time into Render calls and callbacks. Advance applies pause, time scale and delay,
 * then hands a position to Seek, which renders the loop ends it crosses, fires callbacks and keeps
 * the completion flag; RenderAt maps a position to a loop and an eased progress. Callbacks may
 * call back into the same tween, so Seek checks after each one whether it is still current.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace mm {

double TweenCore::FullDuration() const {
    // Tested before the endless case, so a zero-length tween completes at once even with endless
    // loops.
    if (_Duration <= 0) return 0;
    if (_Loops < 0) return std::numeric_limits<double>::infinity();
    return static_cast<double>(_Duration) * _Loops;
}

void TweenCore::SetLoops(int count, LoopType type) {
    _Loops = count < 0 ? -1 : std::max(count, 1);
    _LoopType = type;
}

int TweenCore::CompletedLoops() const {
    if (_Duration <= 0) return _IsComplete ? 1 : 0;
    if (_Position >= FullDuration()) return _Loops;
    return static_cast<int>(std::floor(_Position / _Duration));
}

void TweenCore::Advance(float delta) {
    if (IsFinished() || _IsPaused) return;
    double step = static_cast<double>(delta) * _TimeScale;
    if (_DelayLeft > 0) {
        _DelayLeft -= static_cast<float>(step);
        if (_DelayLeft > 0) return;
        // Time beyond the delay is not lost: with 0.1 s left and a step of 0.25, the tween moves
        // 0.15.
        step = -_DelayLeft;
        _DelayLeft = 0;
    }
    Seek(_Position + step, true);
}

void TweenCore::RenderAt(double position, bool callbacks) {
    // Must be above 0, as it is a divisor below; Seek deals with zero-length tweens before it gets
    // here.
    double duration = _Duration;
    // A position on a loop boundary shows the end of the loop that just finished.
    double loop = position <= 0 ? 0 : std::ceil(position / duration) - 1;
    if (_Loops > 0) loop = std::min(loop, static_cast<double>(_Loops - 1));
    // With 1 s loops, position 2 is loop 1 at time 1, and 2.25 is loop 2 at time 0.25.
    double time = std::clamp(position - loop * duration, 0.0, duration);
    if (_LoopType == LoopType::Yoyo && std::fmod(loop, 2.0) == 1.0) time = duration - time;
    _RenderedLoop = loop;
    _RenderedTime = time;
    Render(EaseValue(_Ease, static_cast<float>(time / duration)), callbacks);
}

void TweenCore::Seek(double position, bool callbacks) {
    if (_IsKilled) return;
    uint64_t serial = ++_SeekSerial;
    // A callback may kill the tween or move it elsewhere; the rest of this seek is then stale.
    auto isInterrupted = [&] { return _IsKilled || serial != _SeekSerial; };
    if (!_IsBegun) {
        _IsBegun = true;
        Begin();
    }
    double full = FullDuration();
    position = std::clamp(position, 0.0, full);
    double previous = _Position;
    // Stored before any callback runs, so that a nested Seek starts from the new position.
    _Position = position;

    if (_Duration <= 0) {
        _RenderedLoop = _RenderedTime = 0;
        Render(EaseValue(_Ease, 1), callbacks);
        if (isInterrupted() || _IsComplete) return;
        if (callbacks && onStepComplete) onStepComplete();
        if (isInterrupted()) return;
        _IsComplete = true;
        if (callbacks && onComplete) onComplete();
        return;
    }

    if (position > previous) {
        double doneBefore = std::floor(previous / _Duration);
        // From 0.5 to 2.25 with 1 s loops, the ends at 1 and 2 are each rendered and reported
        // before 2.25 is shown.
        double doneNow = position >= full ? _Loops : std::floor(position / _Duration);
        for (double loop = doneBefore; loop < doneNow; ++loop) {
            RenderAt((loop + 1) * _Duration, callbacks);
            if (isInterrupted()) return;
            if (callbacks && onStepComplete) onStepComplete();
            if (isInterrupted()) return;
        }
    }
    RenderAt(position, callbacks);
    if (isInterrupted()) return;
    if (callbacks && onUpdate) onUpdate();
    if (isInterrupted()) return;

    bool isDone = position >= full;
    if (isDone && !_IsComplete) {
        _IsComplete = true;
        if (callbacks && onComplete) onComplete();
    } else if (!isDone) {
        // Moving back from the end clears the flag, so a sequence can play this tween again.
        _IsComplete = false;
    }
}

void TweenCore::CompleteNow(bool callbacks) {
    if (IsFinished()) return;
    double full = FullDuration();
    // An endless tween goes to the end of its current loop: with 2 s loops, position 5 gives 6.
    double end = std::isinf(full) ? (std::floor(_Position / _Duration) + 1) * _Duration : full;
    Seek(end, callbacks);
    if (IsFinished()) return;
    // Reached by endless tweens, which Seek does not mark complete.
    _IsComplete = true;
    if (callbacks && onComplete) onComplete();
}

void TweenCore::Rewind() {
    if (!_IsBegun || _IsKilled) return;
    // Seeking a zero-length tween would complete it again, so only the flag is cleared.
    if (_Duration <= 0) {
        _IsComplete = false;
        return;
    }
    Seek(0, false);
}

}  // namespace mm
