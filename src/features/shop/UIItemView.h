#pragma once
// UIItemView: one car row of the shop — picture, name, speed and earning bars, price and the buy
// button. The row is reused while the list scrolls, so everything it shows comes from Init,
// SetPrices and UpdateUI.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "src/data/CurrencyEnums.h"

#include <string>

namespace mm {

class Button;
class GameObject;
class Image;
class Text;
class UIShopCarPicture;
class UICurrencyIcon;

class UIItemView : public Component {
public:
    // Scene references, set by the scene builder.
    struct Parts {
        UIShopCarPicture* Picture = nullptr;
        UICurrencyIcon* BuyIcon = nullptr;
        Image* SpeedBar = nullptr;
        Image* EarningBar = nullptr;
        Text* Name = nullptr;
        Text* Price = nullptr;
        GameObject* DiscountBanner = nullptr;
        Text* DiscountText = nullptr;
        Button* BuyButton = nullptr;
        Text* SpeedCaption = nullptr;
        Text* EarningCaption = nullptr;
    };
    void SetParts(const Parts& parts);

    // What the row shows for car level `level`.
    void Init(int level, std::string name, float speed, float earning, CurrencyEnums::CurrencyId currency);
    // Price = prices x (1 - discount) x coefficient^(purchases of this level so far).
    void SetPrices(double prices, int unit, float coefficient, float discount);
    void UpdateUI(bool isUnlock, bool isCanBuy);
    // The buy button is interactable when the player can pay the price.
    void RefreshInteract();

    // The buy button.
    void TouchDown();
    void OnBuyCompleted();
    void OnIncreaseNumberTimeBuy();

    int Level() const { return _Level; }
    double Prices() const { return _Prices; }
    int PriceUnit() const { return _PriceUnit; }
    int NumberTimeBuy() const { return _NumberTimeBuy; }
    bool IsUnlock() const { return _IsUnlock; }
    bool IsCanBuy() const { return _IsCanBuy; }
    CurrencyEnums::CurrencyId CurrencyId() const { return _CurrencyId; }
    const Parts& GetParts() const { return _Parts; }

    bool WantsUpdate() const override { return false; }

private:
    // A negative price (a level missing from the diamond prices) is not for sale.
    bool IsForSale() const { return _IsUnlock && _IsCanBuy && _Prices >= 0; }
    bool CanAfford() const;
    void SetInteractable(bool isInteractable);

    Parts _Parts;
    int _Level = 0;
    double _Prices = 0;
    int _PriceUnit = 0;
    float _Earning = 0;
    float _Timing = 0;
    std::string _Name;
    float _PriceCoefficient = 1;
    float _DiscountPrice = 0;
    bool _IsUnlock = false;
    bool _IsCanBuy = false;
    int _NumberTimeBuy = 0;
    CurrencyEnums::CurrencyId _CurrencyId = CurrencyEnums::CurrencyId::Cash;
};

}  // namespace mm
