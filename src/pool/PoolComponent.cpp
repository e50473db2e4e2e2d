/*
 * Times a pooled object from activation to its return, keeping one handle to the pending routine.
 */
#include "src/pool/PoolComponent.h"

#include "src/pool/PoolExtension.h"

namespace mm {

namespace {

constexpr float kMinDuration = 0.01f;

}  // namespace

void PoolComponent::ReturnPools() {
    PoolExtension::SetPool(poolID, GetTransform());
}

void PoolComponent::OnEnable() {
    if (duration < kMinDuration) return;
    StopRoutine(_ReturnRoutine);
    _ReturnRoutine = StartRoutine(ReturnAfterDuration());
}

void PoolComponent::OnDisable() {
    StopRoutine(_ReturnRoutine);
    _ReturnRoutine = {};
}

Routine PoolComponent::ReturnAfterDuration() {
    co_await WaitForSeconds{duration};
    // Cleared first, since ReturnPools deactivates the object and OnDisable would otherwise stop
    // this routine while it runs.
    _ReturnRoutine = {};
    ReturnPools();
}

}  // namespace mm
