/*
 * Logs each request with a positive length and ignores the rest.
 */
#include "engine/platform/Vibration.h"

#include "engine/core/Log.h"

namespace mm {

void Vibration::Vibrate(int milliseconds) {
    if (milliseconds <= 0) return;
    Log::Info("[Platform] Vibrate {} ms", milliseconds);
}

}  // namespace mm
