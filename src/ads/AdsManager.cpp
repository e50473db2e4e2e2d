/*
 * Looks up the awake manager and logs an error when it is null.
 */
#include "src/ads/AdsManager.h"

#include "src/shell/LogGame.h"

namespace mm {

AdsManager* AdsManager::InstanceOrLog() {
    AdsManager* manager = InstanceAwake();
    if (!manager) LogGame::Error(kNullMessage);
    return manager;
}

}  // namespace mm
