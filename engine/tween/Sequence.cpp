/*
 * Plays child tweens on one timeline. Insert stores a child with its start second and stretches
 * the sequence to cover its end; Render turns the sequence's progress into a time, and Visit seeks
 * each child to its own part of it. The handle methods choose the start: the current end for
 * Append, the last start for Join.
 */
#include "engine/tween/Sequence.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace mm {
namespace {

// A point on the timeline that only fires its completion callback.
class CallbackTween final : public TweenCore {
public:
    CallbackTween() : TweenCore(0, Ease::Linear) {}

protected:
    void Render(float, bool) override {}
};

}  // namespace

void SequenceCore::Insert(double time, std::shared_ptr<TweenCore> child) {
    if (!child || child.get() == this || child->IsNested() || child->IsFinished()) {
        Log::Warning("[Tween] a sequence takes only a running tween that is in no other sequence");
        return;
    }
    // An endless child has an infinite FullDuration, which would make the sequence infinitely long
    // as well.
    if (child->Loops() < 0) {
        Log::Warning("[Tween] a tween with endless loops plays one loop inside a sequence");
        child->SetLoops(1, child->GetLoopType());
    }
    time = std::max(time, 0.0);
    child->SetNested();
    _LastStart = time;
    double end = time + child->Delay() + child->FullDuration();
    if (end > Duration()) SetDuration(static_cast<float>(end));
    // Kept in order of start, so that a jump fires the parts' callbacks in timeline order.
    auto at = std::upper_bound(_Entries.begin(), _Entries.end(), time,
                               [](double t, const Entry& e) { return t < e.start; });
    _Entries.insert(at, {time, std::move(child)});
}

bool SequenceCore::Visit(Entry& entry, double time, bool callbacks) {
    TweenCore& child = *entry.core;
    // Returning true skips a dead child but lets the pass go on; false, at the end, stops it once
    // a callback has killed the sequence.
    if (child.IsKilled()) return true;
    if (child.IsTargetGone()) {
        child.Kill();
        return true;
    }
    // Seconds into the child, its delay counted as waiting: with start 2 and delay 0.5, time 3
    // gives 0.5.
    double local = time - entry.start - child.Delay();
    if (local < 0) {
        // The completion flag is tested too, because a zero-length child stays at position 0 even
        // after it has fired.
        if (child.Position() > 0 || child.IsComplete()) child.Rewind();
    } else if (!child.IsComplete() || local < child.FullDuration()) {
        child.Seek(local, callbacks);
    }
    return !IsKilled();
}

void SequenceCore::Render(float eased, bool callbacks) {
    // Unless eased, the exact time: parts must start and end on their own seconds.
    double time = GetEase() == Ease::Linear ? RenderedTime() : static_cast<double>(eased) * Duration();
    // A new loop of a restarting sequence must rewind the children first, or those completed in
    // the last loop would be skipped by Visit. The forward pass below then plays them up to the
    // new time.
    bool isRestart = RenderedLoop() != _LastLoop && GetLoopType() == LoopType::Restart;
    bool isBackwards = time < _LastTime;
    _LastTime = time;
    _LastLoop = RenderedLoop();
    // Later parts first when going back, so that earlier ones leave the final look. Index
    // loops: a callback may add parts meanwhile.
    if (isRestart) {
        for (size_t i = _Entries.size(); i-- > 0;) {
            TweenCore& child = *_Entries[i].core;
            if (!child.IsKilled() && !child.IsTargetGone()) child.Rewind();
        }
    } else if (isBackwards) {
        for (size_t i = _Entries.size(); i-- > 0;)
            if (i < _Entries.size() && !Visit(_Entries[i], time, callbacks)) return;
        return;
    }
    for (size_t i = 0; i < _Entries.size(); ++i)
        if (!Visit(_Entries[i], time, callbacks)) return;
}

std::shared_ptr<SequenceCore> Sequence::LockSequence() const {
    return std::static_pointer_cast<SequenceCore>(Lock());
}

Sequence& Sequence::Insert(float time, const Tween& tween) {
    if (auto sequence = LockSequence()) sequence->Insert(time, tween.Lock());
    return *this;
}

Sequence& Sequence::Append(const Tween& tween) {
    // The current duration is the start, so waits count: after a 0.15 s tween and a 0.1 s
    // interval, the next part starts at 0.25.
    if (auto sequence = LockSequence()) sequence->Insert(sequence->Duration(), tween.Lock());
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    if (auto sequence = LockSequence()) sequence->Insert(sequence->LastStart(), tween.Lock());
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (auto sequence = LockSequence()) sequence->AppendInterval(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (auto sequence = LockSequence()) {
        // A zero-length child completes on the first visit at or after its start. If that visit
        // comes from a jump without callbacks, it is marked complete silently and does not fire
        // later unless it is rewound.
        auto point = std::make_shared<CallbackTween>();
        point->onComplete = std::move(callback);
        sequence->Insert(sequence->Duration(), std::move(point));
    }
    return *this;
}

}  // namespace mm
