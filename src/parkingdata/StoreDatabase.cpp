/*
 * Assembles the store's product list and gives access to its prices. CreateDefault places the car
 * skins first and the environment skins after them, each group closed by a coming-soon cell, and
 * Default shares one such list across callers. List order matters to StoreController, which takes
 * the first unlocked product of a type as its fallback.
 */
#include "src/parkingdata/StoreDatabase.h"

#include "engine/core/Log.h"
#include "src/parkingdata/CarSkins.h"
#include "src/parkingdata/CommingSoonProduct.h"
#include "src/parkingdata/EnvironmentSkins.h"

namespace mm::Orvane {

namespace {

// The Dummy behaviour is what keeps StoreController from restoring this cell as a selected skin.
std::unique_ptr<CommingSoonProduct> ComingSoonCell(int id, StoreProductType type, StorePageName page) {
    auto product = std::make_unique<CommingSoonProduct>();
    product->id = id;
    product->productName = "Coming soon";
    product->storeBackgroundColor = Color::Hex(0xC9D2E6);
    product->type = type;
    product->page = page;
    product->behaviourType = BehaviourType::Dummy;
    return product;
}

}  // namespace

std::unique_ptr<StoreDatabase> StoreDatabase::CreateDefault() {
    // Car skins have ids from 0, environment skins from 100, so the ids stay stable as
    // either list grows. Four cells fill a page; the car skins' coming-soon cell opens page 2.
    auto database = std::make_unique<StoreDatabase>();
    for (auto& skin : CreateCarSkins(0)) database->products.push_back(std::move(skin));
    // Ids 99 and 199 are the last in each group's range, so car skins can grow up to id 98 before
    // they collide.
    database->products.push_back(ComingSoonCell(99, StoreProductType::CharacterSkin, StorePageName::Page2));
    for (auto& skin : CreateEnvironmentSkins(100)) database->products.push_back(std::move(skin));
    database->products.push_back(
        ComingSoonCell(199, StoreProductType::EnvironmentSkin, StorePageName::Page1));
    return database;
}

std::shared_ptr<StoreDatabase> StoreDatabase::Default() {
    // Built on the first call and kept until the program exits, even when no controller holds it.
    static const std::shared_ptr<StoreDatabase> database = CreateDefault();
    return database;
}

// Each controller's Awake calls this, so products in the shared database are initialised again
// every time a controller wakes.
void StoreDatabase::Init() {
    for (const auto& product : products) product->Init();
    Log::Info("[Store Database]: Initialized!");
}

int StoreDatabase::GetProductPrice(StoreProductType type) const {
    return type == StoreProductType::CharacterSkin ? characterSkinPrice : environmentSkinPrice;
}

}  // namespace mm::Orvane
