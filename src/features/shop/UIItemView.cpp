/*
 * Runs one car row of the shop: works out its price, shows it as locked, visible or for sale, and
 * carries out the purchase. Init comes before SetPrices, which looks up earlier purchases by the
 * level, and UpdateUI comes last because it shows the results of both. A tap goes through
 * TouchDown, which checks, charges and saves, then OnBuyCompleted, which grants the car. For coca
 * and cash, OnIncreaseNumberTimeBuy then raises the price for the next purchase.
 */
#include "src/features/shop/UIItemView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/ads/AdPolicy.h"
#include "src/board/GameManager.h"
#include "src/data/PlayerData.h"
#include "src/features/hud/UIGameManager.h"
#include "src/features/missions/MissionManagerExtension.h"
#include "src/features/shop/ShopManager.h"
#include "src/features/shop/UICurrencyIcon.h"
#include "src/features/shop/UIShopCarPicture.h"
#include "src/features/shop/ViewText.h"
#include "src/settings/ApplicationLanguage.h"
#include "src/shell/ActionManagerExtension.h"
#include "src/shell/Helper.h"
#include "src/sound/SoundManagerExtension.h"
#include "src/startup/ApplicationManager.h"

#include <fmt/format.h>

#include <cmath>

namespace mm {
namespace {

constexpr const char* kHidden = "????";

void SetFill(Image* bar, float amount) {
    if (bar) bar->SetFillAmount(amount);
}

}  // namespace

void UIItemView::SetParts(const Parts& parts) {
    _Parts = parts;
    // The handler is added, not replaced, so this is meant to run once per row; a second call with
    // the same button would make one tap run TouchDown twice.
    if (Button* button = _Parts.BuyButton) button->OnClick.Add([this] { TouchDown(); });
}

void UIItemView::Init(int level, std::string name, float speed, float earning,
                      CurrencyEnums::CurrencyId currency) {
    _Level = level;
    _Name = std::move(name);
    _Timing = speed;
    _Earning = earning;
    _CurrencyId = currency;
    if (UIShopCarPicture* picture = _Parts.Picture) picture->SetLevel(level);
}

void UIItemView::SetPrices(double prices, int unit, float coefficient, float discount) {
    int count = PlayerData::GetNumberBuyItemProfitCoefficient(_Level);
    _NumberTimeBuy = count;
    _PriceCoefficient = coefficient;
    _DiscountPrice = discount;
    // A base price of 1000 with a discount of 0.05 becomes 950, before the growth for past
    // purchases.
    _Prices = prices * (1.0 - discount);
    _PriceUnit = unit;
    // Diamond-window rows come with no coefficient: their price is fixed, whatever was bought
    // of the level before (a zero factor would make them free).
    if (coefficient <= 0) return;
    // Five purchases at a time, normalising in between, so the value stays in range.
    const double factor = coefficient;
    // The exponents still add up to the full count: 12 purchases take two rounds of 5 and leave 2
    // for the last step. The loop stops at 5 or fewer, and a count of 0 multiplies by 1.
    while (count >= 6) {
        _Prices *= std::pow(factor, 5);
        Helper::FixUnit(_Prices, _PriceUnit);
        count -= 5;
    }
    _Prices *= std::pow(factor, count);
    Helper::FixUnit(_Prices, _PriceUnit);
}

void UIItemView::UpdateUI(bool isUnlock, bool isCanBuy) {
    // Both flags are stored first because RefreshInteract, called further down, reads them through
    // IsForSale.
    _IsUnlock = isUnlock;
    _IsCanBuy = isCanBuy;
    GameObject* banner = _Parts.DiscountBanner;
    // A reused row may still show the banner of its last level, so it is hidden first and shown
    // again only for a discounted row that can be bought.
    if (banner) banner->SetActive(false);
    if (!isUnlock) {
        if (UIShopCarPicture* picture = _Parts.Picture) picture->SetSilhouette(true);
        SetViewText(_Parts.Name, kHidden);
        SetViewText(_Parts.Price, kHidden);
        SetFill(_Parts.SpeedBar, 0);
        SetFill(_Parts.EarningBar, 0);
        if (UICurrencyIcon* icon = _Parts.BuyIcon) icon->SetCurrency(CurrencyEnums::CurrencyId::Lock);
        SetInteractable(false);
    } else {
        if (UIShopCarPicture* picture = _Parts.Picture) picture->SetSilhouette(false);
        SetViewText(_Parts.Name, _Name);
        UICurrencyIcon* icon = _Parts.BuyIcon;
        if (isCanBuy) {
            ApplicationManager* application = ApplicationManager::Instance();
            SetViewText(_Parts.Price,
                        application ? application->AppendFromUnit(_Prices, _PriceUnit, false) : "");
            if (icon) icon->SetCurrency(_CurrencyId);
            if (banner && _DiscountPrice > 0) {
                banner->SetActive(true);
                // At least two digits are shown: 0.05 reads "05%" and 0.15 reads "15%".
                SetViewText(_Parts.DiscountText, fmt::format("{:02.0f}%", _DiscountPrice * 100));
            }
        } else {
            // Unlocked but not yet for sale: the name, picture and bars are shown, while the price
            // stays hidden behind the padlock.
            SetViewText(_Parts.Price, kHidden);
            if (icon) icon->SetCurrency(CurrencyEnums::CurrencyId::Lock);
        }
        SetFill(_Parts.EarningBar, _Earning);
        SetFill(_Parts.SpeedBar, _Timing);
        // This sets the state that advert rows keep, since RefreshInteract leaves them alone. For
        // the other currencies it is then narrowed to what the player can pay.
        SetInteractable(isCanBuy);
        RefreshInteract();
    }
    SetViewText(_Parts.SpeedCaption, ApplicationLanguage::Text_label_speed);
    SetViewText(_Parts.EarningCaption, ApplicationLanguage::Text_label_earning);
}

void UIItemView::RefreshInteract() {
    // Also run on every row after a purchase: a row that is not for sale stays shut, whatever
    // the player could pay.
    if (!IsForSale()) {
        SetInteractable(false);
        return;
    }
    // Advert rows have no balance to compare, and CanAfford answers false for them, so going on
    // would shut their button.
    if (_CurrencyId == CurrencyEnums::CurrencyId::Ads) return;
    if (_CurrencyId == CurrencyEnums::CurrencyId::Diamonds ||
        _CurrencyId == CurrencyEnums::CurrencyId::Coca || _CurrencyId == CurrencyEnums::CurrencyId::Cash) {
        SetInteractable(CanAfford());
    }
}

bool UIItemView::CanAfford() const {
    switch (_CurrencyId) {
        case CurrencyEnums::CurrencyId::Diamonds:
            // The fraction is dropped just as it is when TouchDown charges, so check and charge
            // agree: a price of 9.5 needs and takes 9 diamonds. The price unit plays no part here.
            return PlayerData::Diamonds >= static_cast<int>(_Prices);
        case CurrencyEnums::CurrencyId::Coca:
            return Helper::IsEqualOrSmaller(PlayerData::Coca, PlayerData::CocaUnit, _Prices, _PriceUnit);
        case CurrencyEnums::CurrencyId::Cash:
            return Helper::IsEqualOrSmaller(PlayerData::Coins, PlayerData::CoinUnit, _Prices, _PriceUnit);
        default:
            return false;
    }
}

void UIItemView::TouchDown() {
    // The tap is checked again here, not left to the button state alone. This comes before the
    // sound, so a row that is not for sale stays silent.
    if (!IsForSale()) return;
    SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::TapOnButton);
    // The car arrives in a box on a free space: with none, nothing is charged.
    if (GameManager* board = GameManager::Instance(); board && !board->IsFreeIndexGrid()) {
        if (ApplicationManager* application = ApplicationManager::Instance()) application->AlertNoMorePark();
        return;
    }
    switch (_CurrencyId) {
        case CurrencyEnums::CurrencyId::Diamonds:
            if (!CanAfford()) return;
            // The balance is lowered and saved before OnBuyCompleted, because that call refreshes
            // the buy buttons against what is left. The coca and cash cases keep the same order.
            // Diamond purchases do not raise the purchase count, so their price stays as it is.
            PlayerData::Diamonds -= static_cast<int>(_Prices);
            PlayerData::SaveDiamonds();
            OnBuyCompleted();
            ActionManagerExtension::PostActionEvent(this, ActionEnums::ActionID::RefreshUIDiamonds);
            break;
        case CurrencyEnums::CurrencyId::Coca:
            if (!CanAfford()) return;
            Helper::MinusValue(PlayerData::Coca, PlayerData::CocaUnit, _Prices, _PriceUnit, PlayerData::Coca,
                               PlayerData::CocaUnit);
            PlayerData::SaveCoca();
            OnBuyCompleted();
            OnIncreaseNumberTimeBuy();
            ActionManagerExtension::PostActionEvent(this, ActionEnums::ActionID::RefreshUICoca);
            break;
        case CurrencyEnums::CurrencyId::Cash:
            if (!CanAfford()) return;
            Helper::MinusValue(PlayerData::Coins, PlayerData::CoinUnit, _Prices, _PriceUnit,
                               PlayerData::Coins, PlayerData::CoinUnit);
            PlayerData::SaveCoins();
            OnBuyCompleted();
            OnIncreaseNumberTimeBuy();
            ActionManagerExtension::PostActionEvent(this, ActionEnums::ActionID::RefreshUICoins);
            break;
        case CurrencyEnums::CurrencyId::Ads: {
            // The callback holds a Ref and tests it, so if the row is gone by the time the reward
            // comes, nothing is called on it.
            Ref<UIItemView> self(this);
            AdPolicy::ExecuteRewardOffer(this, AdPolicy::NoAdResponse::RefreshRewardVideo, [self] {
                if (self) self->OnBuyCompleted();
            });
            break;
        }
        default:
            break;
    }
}

void UIItemView::OnBuyCompleted() {
    Log::Info("[Shop Manager] Bought car level {}", _Level);
    if (GameManager* board = GameManager::Instance()) board->SetBoxReward(_Level);
    if (UIGameManager* hud = UIGameManager::Instance()) hud->UpdateTextCoins(true);
    // The other rows may have become too dear after this payment, so their buttons are checked
    // again. This row still has its old price here; for coca and cash, OnIncreaseNumberTimeBuy
    // updates it afterwards.
    if (ShopManager* shop = ShopManager::Instance()) shop->RefreshInteractItemView();
    MissionManagerExtension::PostMissionEvent(this, MissionEnums::MissionId::BuyItem);
}

void UIItemView::OnIncreaseNumberTimeBuy() {
    ++_NumberTimeBuy;
    // One more factor gives the same price, up to rounding, as SetPrices would with the raised
    // count: 950 at a coefficient of 1.1 becomes 1045.
    _Prices *= _PriceCoefficient;
    Helper::FixUnit(_Prices, _PriceUnit);
    // What is saved is the number of purchases, not the price.
    PlayerData::SaveItemProfitCoefficient(_Level, _NumberTimeBuy);
    // Both arguments can be true because TouchDown gets here only for a row that passed IsForSale.
    // The call shows the new price and checks the button against it.
    UpdateUI(true, true);
}

void UIItemView::SetInteractable(bool isInteractable) {
    if (Button* button = _Parts.BuyButton) button->SetInteractable(isInteractable);
}

}  // namespace mm
