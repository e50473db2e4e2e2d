#pragma once
// DiamondItemView: one offer row of the diamond shop — its diamonds, an optional sale badge and
// a lock overlay. Its button watches a rewarded advert for the offer.

#include "engine/core/Component.h"

#include <string>

namespace mm {

class Text;
class Transform;

struct IapEnums {
    enum class IapId : int { FreePack = 4, Tapjoy = 5 };
    enum class TypeIap : int { FreeAds = 2 };
};

// An offer row's record, set by the scene.
struct DiamondItemData {
    IapEnums::IapId id = IapEnums::IapId::FreePack;
    IapEnums::TypeIap TypeIap = IapEnums::TypeIap::FreeAds;
    int Value = 0;
    // The sale badge's text; empty = no badge.
    std::string DescriptionSalePercent;
};

class DiamondItemView : public Component {
public:
    struct Parts {
        Text* _TextPrices = nullptr;
        Text* _TextValue = nullptr;
        Text* _TextSalePercents = nullptr;
        Transform* _TransformSale = nullptr;
        Transform* _TransformLock = nullptr;
    };
    void SetParts(const Parts& parts) { _Parts = parts; }
    const Parts& GetParts() const { return _Parts; }
    void SetData(const DiamondItemData& data) { _Data = data; }
    const DiamondItemData& Data() const { return _Data; }

    void Init();
    void SetStateUnLock(bool state);
    void DoBuy();
    bool WantsUpdate() const override { return false; }

    bool IsLocked = false;

private:
    Parts _Parts;
    DiamondItemData _Data;
};

}  // namespace mm
