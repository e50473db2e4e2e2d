#pragma once
// Sequence: tweens, waits and callbacks laid out on one timeline and played as one tween (its
// loops, ease, delay and callbacks apply to the whole). A tween put into a sequence is driven
// by it from then on; its own time scale and pause are ignored there, and endless loops become
// one loop.
//
//   Sequence s = Tweens::CreateSequence();
//   s.Append(Tweens::Scale(tf, 0.5f, 0.15f)).Append(Tweens::Scale(tf, 1.0f, 0.35f).SetEase(Ease::OutBack));
//   s.AppendCallback([] { ... });

#include "engine/tween/Tween.h"
#include "engine/tween/TweenCore.h"

#include <functional>
#include <memory>
#include <vector>

namespace mm {

class SequenceCore final : public TweenCore {
public:
    SequenceCore() : TweenCore(0, Ease::Linear) {}

    void Insert(double time, std::shared_ptr<TweenCore> child);
    void AppendInterval(float seconds) { SetDuration(Duration() + (seconds > 0 ? seconds : 0)); }
    double LastStart() const { return _LastStart; }

protected:
    void Render(float eased, bool callbacks) override;

private:
    struct Entry {
        double start;
        std::shared_ptr<TweenCore> core;
    };
    bool Visit(Entry& entry, double time, bool callbacks);

    std::vector<Entry> _Entries;
    double _LastStart = 0;
    double _LastTime = 0;
    double _LastLoop = 0;
};

class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(const Tween& tween) : Tween(tween) {}

    // After everything added so far.
    Sequence& Append(const Tween& tween);
    // At the start of the element added last.
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float time, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);

private:
    std::shared_ptr<SequenceCore> LockSequence() const;
};

}  // namespace mm
