#pragma once
// StoreDatabase: the skin store's products and prices.

#include "src/parkingdata/StoreProduct.h"

#include <memory>
#include <vector>

namespace mm::Orvane {

class StoreDatabase {
public:
    std::vector<std::unique_ptr<StoreProduct>> products;
    // A win pays 1 or 2 parking coins: the first car skin comes after 8 wins, and all five skins
    // to buy after about 184 (assets/parking/README.md, economy).
    int characterSkinPrice = 12;
    int environmentSkinPrice = 120;
    int coinsForAdsAmount = 6;

    // The game's own store: four car skins and three environment skins, one of each a default,
    // and a "coming soon" cell on each page.
    static std::unique_ptr<StoreDatabase> CreateDefault();
    // One CreateDefault shared by every parking scene, so entering the mode again builds no
    // models (products keep no state of their own: it lives in StoreController::savedData).
    static std::shared_ptr<StoreDatabase> Default();

    // Init() on every product; logs "[Store Database]: Initialized!".
    void Init();
    int GetProductPrice(StoreProductType type) const;
};

}  // namespace mm::Orvane
