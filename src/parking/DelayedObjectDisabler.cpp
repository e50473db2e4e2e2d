#include "src/parking/DelayedObjectDisabler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

namespace mm {

void DelayedObjectDisabler::OnEnable() {
    // Owned by this component: a hide or a destroy before the end stops the wait.
    Routines::Delay(
        delay, [this] { GetGameObject()->SetActive(false); }, {}, this);
}

}  // namespace mm
