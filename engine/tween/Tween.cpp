/*
 * Passes calls on a handle to the tween's core, which holds the state and does the timing. Each
 * method locks the weak reference first; when the core is gone, setters do nothing and queries
 * return 0 or false. Calls that would render, such as Complete and Goto, also check that the
 * target still exists.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/Tweens.h"

namespace mm {

Tween& Tween::SetEase(Ease ease) {
    if (auto core = Lock()) core->SetEase(ease);
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (auto core = Lock()) core->SetDelay(seconds);
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    if (auto core = Lock()) core->SetLoops(count, type);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (auto core = Lock()) core->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnStepComplete(std::function<void()> callback) {
    if (auto core = Lock()) core->onStepComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (auto core = Lock()) core->onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::SetUpdate(bool isUnscaled) {
    if (auto core = Lock()) core->SetUnscaled(isUnscaled);
    return *this;
}

Tween& Tween::SetTimeScale(float scale) {
    if (auto core = Lock()) core->SetTimeScale(scale);
    return *this;
}

Tween& Tween::SetRelative(bool isRelative) {
    if (auto core = Lock()) core->SetRelative(isRelative);
    return *this;
}

Tween& Tween::SetLink(GameObject* object) {
    if (auto core = Lock()) core->SetLink(object);
    return *this;
}

Tween& Tween::SetTarget(const void* target) {
    if (auto core = Lock()) core->SetTarget(target);
    return *this;
}

Tween Tween::TweenTimeScale(float scale, float duration) const {
    auto core = Lock();
    if (!core) return Tween();
    // The lambdas hold a weak reference, so the scale tween does not keep the tween it controls
    // alive. Once that one is gone, the getter gives 0 and the setter does nothing.
    std::weak_ptr<TweenCore> weak = core;
    return Tweens::To(
               core.get(),
               [weak] {
                   auto c = weak.lock();
                   return c ? c->TimeScale() : 0.0f;
               },
               [weak](float value) {
                   if (auto c = weak.lock()) c->SetTimeScale(value);
               },
               scale, duration)
        .SetEase(Ease::Linear);
}

float Tween::TimeScale() const {
    auto core = Lock();
    return core ? core->TimeScale() : 0;
}

void Tween::Complete(bool withCallbacks) {
    // The local reference keeps the core alive while its callbacks run.
    if (auto core = Lock(); core && !core->IsTargetGone()) core->CompleteNow(withCallbacks);
}

void Tween::Kill(bool complete) {
    auto core = Lock();
    if (!core) return;
    // Completion has to come before the kill, since a killed core ignores seeks. On a tween that
    // already finished, CompleteNow returns at once, so its callbacks do not fire twice.
    if (complete && !core->IsTargetGone()) core->CompleteNow(true);
    core->Kill();
}

void Tween::Pause() {
    if (auto core = Lock()) core->SetPaused(true);
}

void Tween::Play() {
    if (auto core = Lock()) core->SetPaused(false);
}

void Tween::Goto(float seconds, bool andPlay) {
    auto core = Lock();
    // A finished tween is refused here, so Goto cannot bring it back to life.
    if (!core || core->IsFinished() || core->IsTargetGone()) return;
    // Seek does not look at the pause flag, so a paused tween moves too and stays paused unless
    // andPlay is set. Reaching the end this way completes the tween without calling onComplete.
    core->Seek(seconds, false);
    if (andPlay) core->SetPaused(false);
}

bool Tween::IsActive() const {
    auto core = Lock();
    return core && !core->IsFinished() && !core->IsTargetGone();
}

bool Tween::IsPlaying() const {
    auto core = Lock();
    // IsActive is tested first, which also guards against a null core. A tween still waiting out
    // its delay counts as playing.
    return IsActive() && !core->IsPaused();
}

double Tween::Elapsed() const {
    auto core = Lock();
    return core ? core->Position() : 0;
}

int Tween::CompletedLoops() const {
    auto core = Lock();
    return core ? core->CompletedLoops() : 0;
}

float Tween::Duration() const {
    auto core = Lock();
    return core ? core->Duration() : 0;
}

}  // namespace mm
