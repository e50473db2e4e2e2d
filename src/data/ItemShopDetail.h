#pragma once
// The shop's name and two bar fills (speed, earning; 0..1) per car level.

#include <string>
#include <vector>

namespace mm {

struct ItemShopProperty {
    int Level = 0;
    std::string Name;
    float Speed = 0;
    float Earning = 0;
};

class ItemShopDetail {
public:
    std::vector<ItemShopProperty> _ItemShopProperties;

    // A level without a row gives Level -1, Name "????" and empty bars.
    ItemShopProperty GetItem(int level) const;
    float GetSpeed(int level) const;
    float GetEarning(int level) const;
    std::string GetName(int level) const;

private:
    const ItemShopProperty* Find(int level) const;
};

}  // namespace mm
