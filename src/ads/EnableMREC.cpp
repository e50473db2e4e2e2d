/*
 * Ties the medium rectangle to activation; only the enabling side logs a missing manager.
 */
#include "src/ads/EnableMREC.h"

#include "src/ads/AdsManager.h"

namespace mm {

void EnableMREC::OnEnable() {
    if (AdsManager* ads = AdsManager::InstanceOrLog()) ads->ShowMRecAds();
}

void EnableMREC::OnDisable() {
    if (AdsManager* ads = AdsManager::Instance()) ads->HideMRecAds();
}

}  // namespace mm
