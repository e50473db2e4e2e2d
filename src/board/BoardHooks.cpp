/*
 * Holds the one shared hook table, built empty on first use.
 */
#include "src/board/BoardHooks.h"

namespace mm {

BoardHooks& BoardHooks::Shared() {
    static BoardHooks hooks;
    return hooks;
}

}  // namespace mm
