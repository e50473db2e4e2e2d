#pragma once
// StoreProduct: one entry of the skin store — its id, name, pictures and page. The base of the
// three product kinds (CarSkinProduct, EnvironmentSkinProduct, CommingSoonProduct).

#include "engine/render/Color.h"
#include "src/parkingdata/StoreEnums.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace mm {

class StoreProduct {
public:
    virtual ~StoreProduct() = default;

    int id = 0;  // unique within the store
    std::string productName;
    Color storeBackgroundColor;  // the store's background while this product is previewed
    Orvane::StorePageName page = Orvane::StorePageName::Page1;
    Orvane::StoreProductType type = Orvane::StoreProductType::CharacterSkin;
    Orvane::BehaviourType behaviourType = Orvane::BehaviourType::Default;
    bool isDefault = false;  // unlocked and selected on first launch
    std::vector<std::pair<std::string, std::string>> specialFields;

    std::string GetSpecialFieldValue(std::string_view name, std::string_view defaultValue) const;
    void SetSpecialFieldValue(std::string_view name, std::string_view value);

    virtual void Init() {}
    virtual bool IsAvailable() const { return true; }
    virtual bool IsUnlocked() const { return false; }
    virtual bool CanBeUnlocked() const { return false; }
    virtual void Unlock() {}
};

}  // namespace mm
