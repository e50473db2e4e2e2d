/*
 * Holds the one shared unload event, created on first use.
 */
#include "engine/core/Resources.h"

namespace mm {

Event<>& Resources::UnloadHooks() {
    static Event<> hooks;
    return hooks;
}

}  // namespace mm
