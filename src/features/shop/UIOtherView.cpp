/*
 * Runs one equipment row of the shop, a level of an upgrade that is bought once and then shown as
 * owned. Init copies the table data and UpdateView draws the row from it, asking EquipmentManager
 * each time whether the level is owned, open to buy or locked. A tap goes to OnBuyOther, which
 * checks and charges, then to OnBuyCompleted, which grants the level, tells the listeners and has
 * the shop redraw its rows. The row keeps no owned flag of its own, so the level in
 * EquipmentManager decides what is shown.
 */
#include "src/features/shop/UIOtherView.h"

#include "src/features/equipment/EquipmentManager.h"

#include "engine/core/GameObject.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/data/EquipmentData.h"
#include "src/data/GameData.h"
#include "src/data/PlayerData.h"
#include "src/features/shop/ShopManager.h"
#include "src/features/shop/UICurrencyIcon.h"
#include "src/features/shop/ViewText.h"
#include "src/settings/ApplicationLanguage.h"
#include "src/settings/StringExtensions.h"
#include "src/shell/ActionManagerExtension.h"
#include "src/shell/Helper.h"
#include "src/sound/SoundManagerExtension.h"
#include "src/startup/ApplicationManager.h"

#include <fmt/format.h>

#include <cmath>
#include <string>

namespace mm {
namespace {

// The text's "{0}" filled with the fraction as a plain percentage (0.05 reads "5"); a
// translation with broken placeholders shows as it is.
std::string WithPercent(const std::string& text, float fraction) {
    // Rounding to a tenth of a percent hides float noise such as 0.0500000007, and the "g" format
    // drops a trailing zero: 0.05 gives 50, then "5", while 0.125 gives 125, then "12.5".
    const std::string percent = fmt::format("{:g}", std::round(fraction * 1000.0) / 10.0);
    try {
        // The text is known only at run time, so its placeholders cannot be checked at compile
        // time; a bad one throws and is caught below.
        return fmt::format(fmt::runtime(text), percent);
    } catch (const fmt::format_error&) {
        return text;
    }
}

// The upgrade's name in the player's language ("Turbo Kit 3"), else the table's name.
std::string NameOf(EquipmentEnums::AbilityId id, int level, const std::string& tableName) {
    // Any ability other than DiscountBuy takes the turbo kit name, so a new ability would need its
    // own key here.
    const char* key = id == EquipmentEnums::AbilityId::DiscountBuy ? "Text_label_equipment_dealer_card"
                                                                   : "Text_label_equipment_turbo_kit";
    const Localization& texts = Localization::Shared();
    // The key is looked up first, so a language without it shows the table's name and not a raw
    // key.
    return texts.Has(key) ? StringExtensions::WithNumber(texts.Get(key), level) : tableName;
}

const char* AbilityGlyph(EquipmentEnums::AbilityId id) {
    switch (id) {
        case EquipmentEnums::AbilityId::IncreaseEarnCoins:
            return "$+";
        case EquipmentEnums::AbilityId::DiscountBuy:
            return "%";
        default:
            return "x2";
    }
}

}  // namespace

void UIOtherView::SetParts(const Parts& parts) {
    _Parts = parts;
    // As the handler is added, SetParts is meant to run once per row; a second call with the same
    // button would handle one tap twice.
    if (Button* button = _Parts.BuyButton) button->OnClick.Add([this] { OnBuyOther(); });
}

void UIOtherView::Init(const EquipmentData& data) {
    _AbilityId = data.AbilityId;
    _CurrencyId = data.CurrencyId;
    _Level = data.Level;
    _Prices = data.Price;
    _PriceUnit = data.PriceUnit;
    _PercentAbility = data.Value;
    // The name is kept, not shown, because UpdateView picks between it and the translation on each
    // draw and so follows a language change.
    _TableName = data.Name;
    if (Image* picture = _Parts.Picture)
        picture->SetColor(GameData::Current().EquipmentImages.GetColor(_AbilityId, _Level));
    SetViewText(_Parts.PictureText, AbilityGlyph(_AbilityId));
}

void UIOtherView::UpdateView() {
    SetViewText(_Parts.Name, NameOf(_AbilityId, _Level, _TableName));
    // Owned is tested before open to buy, so an owned level never shows a price. Its buy group is
    // hidden, so price, icon and button are left as they were.
    const bool isOwned = IsBuyCompleted();
    if (_Parts.OwnedGroup) _Parts.OwnedGroup->SetActive(isOwned);
    if (_Parts.BuyGroup) _Parts.BuyGroup->SetActive(!isOwned);
    if (isOwned) {
        SetViewText(_Parts.OwnedCaption, ApplicationLanguage::Text_label_owned);
    } else if (IsUnlockedToBuy()) {
        if (_Parts.BuyIcon) _Parts.BuyIcon->SetCurrency(_CurrencyId);
        ApplicationManager* application = ApplicationManager::Instance();
        SetViewText(_Parts.Price, application ? application->AppendFromUnit(_Prices, _PriceUnit) : "");
        // Only coca rows have their button tied to the balance. Rows in other currencies stay
        // open, and OnBuyOther turns the tap down if diamonds or cash are short.
        SetInteractable(
            _CurrencyId != CurrencyEnums::CurrencyId::Coca ||
            Helper::IsEqualOrSmaller(PlayerData::Coca, PlayerData::CocaUnit, _Prices, _PriceUnit));
    } else {
        if (_Parts.BuyIcon) _Parts.BuyIcon->SetCurrency(CurrencyEnums::CurrencyId::Lock);
        SetViewText(_Parts.Price, "????");
        SetInteractable(false);
    }
    // An ability that is neither of these two leaves the description text untouched.
    if (_AbilityId == EquipmentEnums::AbilityId::IncreaseEarnCoins) {
        SetViewText(_Parts.Description,
                    WithPercent(ApplicationLanguage::Text_description_earning_shop, _PercentAbility));
    } else if (_AbilityId == EquipmentEnums::AbilityId::DiscountBuy) {
        SetViewText(_Parts.Description,
                    WithPercent(ApplicationLanguage::Text_description_discount_shop, _PercentAbility));
    }
}

void UIOtherView::OnBuyOther() {
    SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::TapOnButton);
    // The button is shut on these rows; a stray tap must not charge for a level not granted.
    if (IsBuyCompleted() || !IsUnlockedToBuy()) return;
    switch (_CurrencyId) {
        case CurrencyEnums::CurrencyId::Diamonds:
            // An exact balance is enough: with a price of 10, 9 diamonds are refused and 10 leave
            // 0. The price unit is not used for diamonds.
            if (_Prices > PlayerData::Diamonds) return;
            PlayerData::Diamonds -= static_cast<int>(_Prices);
            PlayerData::SaveDiamonds();
            OnBuyCompleted();
            ActionManagerExtension::PostActionEvent(this, ActionEnums::ActionID::RefreshUIDiamonds);
            break;
        case CurrencyEnums::CurrencyId::Coca:
            if (Helper::IsSmaller(PlayerData::Coca, PlayerData::CocaUnit, _Prices, _PriceUnit)) return;
            // The balance is passed both as input and as result, value and unit together, since
            // the subtraction may change the unit. It is saved before the level is granted, and
            // the balance event goes out last, when both are up to date.
            Helper::MinusValue(PlayerData::Coca, PlayerData::CocaUnit, _Prices, _PriceUnit, PlayerData::Coca,
                               PlayerData::CocaUnit);
            PlayerData::SaveCoca();
            OnBuyCompleted();
            ActionManagerExtension::PostActionEvent(this, ActionEnums::ActionID::RefreshUICoca);
            break;
        case CurrencyEnums::CurrencyId::Cash:
            if (Helper::IsSmaller(PlayerData::Coins, PlayerData::CoinUnit, _Prices, _PriceUnit)) return;
            Helper::MinusValue(PlayerData::Coins, PlayerData::CoinUnit, _Prices, _PriceUnit,
                               PlayerData::Coins, PlayerData::CoinUnit);
            PlayerData::SaveCoins();
            OnBuyCompleted();
            ActionManagerExtension::PostActionEvent(this, ActionEnums::ActionID::RefreshUICoins);
            break;
        case CurrencyEnums::CurrencyId::Ads:
            OnBuyCompleted();
            break;
        default:
            break;
    }
}

void UIOtherView::OnBuyCompleted() {
    // The level has to be set before anything below runs: RefreshOtherView redraws from
    // EquipmentManager, and listeners to the events may read the new level too.
    if (EquipmentManager* equipment = EquipmentManager::Instance()) equipment->SetAbility(_AbilityId, _Level);
    if (_AbilityId == EquipmentEnums::AbilityId::DiscountBuy) {
        ActionManagerExtension::PostActionEvent(this, ActionEnums::ActionID::UpdateDiscountBuy);
    } else if (_AbilityId == EquipmentEnums::AbilityId::IncreaseEarnCoins) {
        ActionManagerExtension::PostActionEvent(this, ActionEnums::ActionID::UpdateEarningCoins);
        // This event carries the ability's key as text, unlike the others posted here, which carry
        // nothing.
        ActionManagerExtension::PostActionEvent(
            this, ActionEnums::ActionID::RefreshUIEquipments,
            std::string(EquipmentEnums::GetKey(EquipmentEnums::AbilityId::IncreaseEarnCoins)));
    }
    // The refresh goes through the shop and not just this row, because buying one level can change
    // which other levels are open to buy.
    if (ShopManager* shop = ShopManager::Instance()) shop->RefreshOtherView();
    // Posted after every purchase, whatever currency paid for it.
    ActionManagerExtension::PostActionEvent(this, ActionEnums::ActionID::RefreshUICoca);
}

// The ability levels belong to the equipment manager. Without it no level counts as owned or
// buyable, so the tab lists the levels but nothing can be paid for without being granted.
bool UIOtherView::IsBuyCompleted() const {
    EquipmentManager* equipment = EquipmentManager::Instance();
    return equipment && equipment->IsBuyCompleted(_AbilityId, _Level);
}

bool UIOtherView::IsUnlockedToBuy() const {
    EquipmentManager* equipment = EquipmentManager::Instance();
    return equipment && equipment->IsUnlockedToBuy(_AbilityId, _Level);
}

void UIOtherView::SetInteractable(bool isInteractable) {
    if (Button* button = _Parts.BuyButton) button->SetInteractable(isInteractable);
}

}  // namespace mm
