/*
 * Fills in one diamond offer and handles its button. Init writes the amount and sale tag from
 * _Data, SetStateUnLock sets the lock that DoBuy obeys, and DoBuy has DiamondManager grant the
 * diamonds once a rewarded advertisement completes.
 */
#include "src/features/diamonds/DiamondItemView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "src/ads/AdManagerExtension.h"
#include "src/features/diamonds/DiamondManager.h"
#include "src/sound/SoundManagerExtension.h"
#include "src/startup/ApplicationManager.h"

#include <fmt/format.h>

namespace mm {

void DiamondItemView::Init() {
    if (_Parts._TextValue) {
        // The random offer names the spread of what it may pay, not one amount.
        const auto [fewest, most] = DiamondManager::RandomDiamondsRange();
        _Parts._TextValue->SetText(_Data.id == IapEnums::IapId::Tapjoy
                                       ? fmt::format("{}\u2013{}", fewest, most)
                                       : std::to_string(_Data.Value));
    }
    if (_Parts._TextSalePercents) _Parts._TextSalePercents->SetText(_Data.DescriptionSalePercent);
    // An empty sale text hides the whole tag, not just its label.
    if (_Parts._TransformSale)
        _Parts._TransformSale->GetGameObject()->SetActive(!_Data.DescriptionSalePercent.empty());
}

void DiamondItemView::SetStateUnLock(bool state) {
    // Stored even when there is no lock picture, since DoBuy relies on the flag and not on the
    // picture.
    IsLocked = !state;
    if (Transform* lock = _Parts._TransformLock; lock && lock->GetGameObject()->ActiveSelf() != IsLocked)
        lock->GetGameObject()->SetActive(IsLocked);
}

void DiamondItemView::DoBuy() {
    SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::TapOnButton);
    if (IsLocked) return;
    if (_Data.id == IapEnums::IapId::FreePack) {
        // Copied so that the callback does not need this view, which may be gone when the
        // advertisement ends.
        const int value = _Data.Value;
        AdManagerExtension::ExecuteRewardAds(this, [value] {
            if (DiamondManager* shop = DiamondManager::Instance()) shop->GrantDiamonds(value);
        });
        return;
    }
    if (!AdManagerExtension::IsRewardVideoAvailable(this)) {
        if (ApplicationManager* application = ApplicationManager::Instance())
            application->AlertNoAdsAvailable();
        return;
    }
    // The random amount is drawn only on completion, so nothing is decided for an advertisement
    // that is not finished.
    AdManagerExtension::ExecuteRewardAds(this, [] {
        if (DiamondManager* shop = DiamondManager::Instance())
            shop->GrantDiamonds(DiamondManager::DrawRandomDiamonds());
    });
}

}  // namespace mm
