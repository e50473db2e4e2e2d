#pragma once
// UIOtherView: one equipment row of the shop — an ability level with its picture, name,
// description and price, or the "owned" mark once bought.

#include "engine/core/Component.h"
#include "src/data/CurrencyEnums.h"
#include "src/data/EquipmentEnums.h"

namespace mm {

class Button;
class GameObject;
class Image;
class Text;
class UICurrencyIcon;
struct EquipmentData;

class UIOtherView : public Component {
public:
    // Scene references, set by the scene builder.
    struct Parts {
        Image* Picture = nullptr;
        Text* PictureText = nullptr;
        UICurrencyIcon* BuyIcon = nullptr;
        Text* Name = nullptr;
        Text* Price = nullptr;
        Text* Description = nullptr;
        Button* BuyButton = nullptr;
        GameObject* BuyGroup = nullptr;
        GameObject* OwnedGroup = nullptr;
        Text* OwnedCaption = nullptr;
    };
    void SetParts(const Parts& parts);

    // What the row shows for one level of one ability.
    void Init(const EquipmentData& data);
    void UpdateView();

    // The buy button.
    void OnBuyOther();
    void OnBuyCompleted();

    EquipmentEnums::AbilityId AbilityId() const { return _AbilityId; }
    int Level() const { return _Level; }
    const Parts& GetParts() const { return _Parts; }

    bool WantsUpdate() const override { return false; }

private:
    bool IsBuyCompleted() const;
    bool IsUnlockedToBuy() const;
    void SetInteractable(bool isInteractable);

    Parts _Parts;
    EquipmentEnums::AbilityId _AbilityId = EquipmentEnums::AbilityId::None;
    CurrencyEnums::CurrencyId _CurrencyId = CurrencyEnums::CurrencyId::Cash;
    int _Level = 0;
    std::string _TableName;
    float _Prices = 0;
    int _PriceUnit = 0;
    float _PercentAbility = 0;
};

}  // namespace mm
