#pragma once
// TimeManager: per-frame callbacks for objects that are not updated themselves (the HUD's
// refresh), and the seconds of scaled time since the manager started.

#include "engine/core/Delegate.h"
#include "src/shell/Singleton.h"

namespace mm {

class TimeManager : public Singleton<TimeManager> {
public:
    using UpdateCallback = Delegate<void()>;

    TimeManager* RegisterTimeUpdate(UpdateCallback action);
    TimeManager* UnregisterTimeUpdate(const UpdateCallback& action);

    float CurrentTime() const { return _CurrentTime; }

    void Start() override;
    void Update() override;

private:
    void UpdateCurrentTime();

    Event<> HandleOnUpdateTime;
    float _CurrentTime = 0;
};

}  // namespace mm
