#pragma once
// PoolComponent: on a pooled object; with a duration it hands itself back that many seconds
// after each activation (effects that end by themselves).

#include "engine/core/Component.h"
#include "src/pool/PoolEnums.h"

namespace mm {

class PoolComponent : public Component {
public:
    PoolEnums::PoolId poolID = PoolEnums::PoolId::None;
    // Seconds after activation until the object returns itself; below 0.01 it never does.
    float duration = 0;

    // Hands the object back at once (the end action of an effect's animation).
    void ReturnPools();

    void OnEnable() override;
    void OnDisable() override;
    bool WantsUpdate() const override { return false; }

private:
    Routine ReturnAfterDuration();

    RoutineHandle _ReturnRoutine;
};

}  // namespace mm
