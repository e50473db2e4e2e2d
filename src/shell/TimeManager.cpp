/*
 * Runs the registered callbacks on each Update. The manager's own clock is one of them, added in
 * Start, so CurrentTime stays at 0 until then.
 */
#include "src/shell/TimeManager.h"

#include "engine/core/Time.h"

namespace mm {

TimeManager* TimeManager::RegisterTimeUpdate(UpdateCallback action) {
    HandleOnUpdateTime += std::move(action);
    return this;
}

TimeManager* TimeManager::UnregisterTimeUpdate(const UpdateCallback& action) {
    HandleOnUpdateTime -= action;
    return this;
}

void TimeManager::Start() {
    RegisterTimeUpdate(UpdateCallback::From(this, &TimeManager::UpdateCurrentTime));
}

void TimeManager::Update() {
    HandleOnUpdateTime.Invoke();
}

void TimeManager::UpdateCurrentTime() {
    // Callbacks registered before Start run ahead of this one and still see the previous frame's
    // time.
    _CurrentTime += Time::DeltaTime();
}

}  // namespace mm
