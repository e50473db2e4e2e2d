// The skin store's state: first launch, the file across runs, a damaged file, selection and
// buying.

#include "engine/core/Log.h"
#include "src/parkingdata/SettingsStore.h"
#include "tests/unit/parkingdata/StoreFixture.h"

#include <fstream>

namespace mm::Orvane {
namespace {

// Exercises the store component through its static savedData, its selection calls and its file on
// disk. A test adds a store with AddStore and then reads back the saved ids, the selected
// products, the log or the file. Tests that need a particular file or preference write it before
// AddStore, because the store loads its state while it is being added. savedData is static and
// outlives the component, so a test that plays a second run has to empty it itself.
class StoreControllerTest : public StoreFixture {};

TEST_F(StoreControllerTest, FirstLaunchUnlocksAndSelectsTheDefaultsAndWritesTheFile) {
    LogCapture log;
    StoreController* store = AddStore();
    EXPECT_TRUE(StoreController::IsInitialized);
    EXPECT_EQ(StoreController::instance, store);
    EXPECT_TRUE(log.Contains("[Store Database]: Initialized!"));
    EXPECT_TRUE(log.Contains("[Store Module] Default skins initialization."));
    // The comparison is order-sensitive: the defaults are unlocked in the order of the product
    // list, car skin 1 before environment skin 10.
    EXPECT_EQ(StoreController::savedData.unlockedProductsIds, (std::vector<int>{1, 10}));
    EXPECT_EQ(store->GetSelectedProductSkinID(StoreProductType::CharacterSkin), 1);
    EXPECT_EQ(store->GetSelectedProduct(StoreProductType::EnvironmentSkin)->id, 10);
    EXPECT_TRUE(std::filesystem::exists(StoreFile()));
}

TEST_F(StoreControllerTest, AStoreWithoutDefaultsSaysSo) {
    auto products = SmallStore();
    // The flags must be cleared before AddStore, since the defaults are looked for as the store is
    // added.
    for (auto& product : products->products) product->isDefault = false;
    LogCapture log;
    AddStore(products);
    EXPECT_TRUE(log.Contains("[Store Module]: No default skins was found."));
}

TEST_F(StoreControllerTest, TheNextRunReadsWhatWasUnlockedAndSelected) {
    StoreController* store = AddStore();
    // Host.coins is 0 here and the purchase still goes through: the price is charged by the store
    // screen's random unlock, not by this call.
    store->TryToBuyProduct(store->GetProduct(3));
    ResetScene();
    // ResetScene also cleared the build list, so the scene has to be registered again before it
    // can be loaded.
    BuildSettings::Add("Game", [] {});
    SceneManager::LoadSceneImmediate(0);
    // With the static record emptied, the ids expected below can come only from the file.
    StoreController::savedData = {};

    store = AddStore();
    EXPECT_EQ(StoreController::savedData.unlockedProductsIds, (std::vector<int>{1, 10, 3}));
    EXPECT_EQ(store->GetSelectedProductSkinID(StoreProductType::CharacterSkin), 3);
}

TEST_F(StoreControllerTest, ADamagedFileIsKeptAsideAndTheSelectedSkinsWonBack) {
    // The temporary stream closes at the end of this statement, so the bytes are on disk before
    // AddStore reads them.
    std::ofstream(StoreFile(), std::ios::binary) << "not a store record";
    // Skins 2 and 11 are not defaults, so finding them unlocked later shows that the selection was
    // recovered from the preferences.
    SettingsStore::SetInt(SettingsKey::CarSkinID, 2);
    SettingsStore::SetInt(SettingsKey::EnvironmentSkinID, 11);
    LogCapture log;
    StoreController* store = AddStore();
    EXPECT_EQ(log.CountLevel(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("is not a whole store record"));
    EXPECT_TRUE(std::filesystem::exists(Folder / "StoreData.dat.damaged"));
    EXPECT_TRUE(store->IsProductUnlocked(2));
    EXPECT_TRUE(store->IsProductUnlocked(11));
    EXPECT_TRUE(store->IsProductUnlocked(1));  // the defaults come back as on a first launch
    EXPECT_EQ(store->GetSelectedProductSkinID(StoreProductType::CharacterSkin), 2);
    EXPECT_EQ(store->GetSelectedProductSkinID(StoreProductType::EnvironmentSkin), 11);
    // A whole record has to stand in place of the damaged one, or the next run would meet the same
    // damage again.
    EXPECT_EQ(StoreSaveData::Load(StoreFile().string()).status, StoreLoadStatus::Loaded);
}

TEST_F(StoreControllerTest, ARecordNamingAMissingProductFallsBackToAnUnlockedOne) {
    StoreSaveData record;
    // Default skin 1 is left out on purpose: the fallback must pick 2, which is unlocked, and not
    // simply the default.
    record.unlockedProductsIds = {2, 10};
    record.selectedCharacterSkinId = 55;  // no such product any more
    record.selectedEnvironmentSkinId = 10;
    ASSERT_TRUE(StoreSaveData::Save(StoreFile().string(), record));
    StoreController* store = AddStore();
    EXPECT_EQ(store->GetSelectedProductSkinID(StoreProductType::CharacterSkin), 2);
    EXPECT_EQ(store->GetSelectedProductSkinID(StoreProductType::EnvironmentSkin), 10);
}

TEST_F(StoreControllerTest, SelectionTakesOnlyUnlockedProductsThatAreNotSelectedYet) {
    StoreController* store = AddStore();
    std::vector<int> selected;
    StoreController::OnProductSelected().Add([&](StoreProduct* product) { selected.push_back(product->id); });
    EXPECT_FALSE(store->TryToSelectProduct(store->GetProduct(1)));  // already the selected one
    EXPECT_FALSE(store->TryToSelectProduct(store->GetProduct(2)));  // locked
    EXPECT_FALSE(store->TryToSelectProduct(store->GetProduct(9)));  // coming soon
    EXPECT_FALSE(store->TryToSelectProduct(nullptr));
    EXPECT_TRUE(selected.empty());
    // Unlocking also selects the product and raises the event, so skin 1 is no longer the selected
    // one and can be chosen again below.
    store->UnlockProduct(2);
    EXPECT_EQ(selected, std::vector<int>{2});
    EXPECT_TRUE(store->TryToSelectProduct(store->GetProduct(1)));
    EXPECT_EQ(selected, (std::vector<int>{2, 1}));
    // The listener holds a reference to the local vector and must be removed before that vector
    // goes out of scope.
    StoreController::OnProductSelected().Clear();
}

TEST_F(StoreControllerTest, BuyingAppliesTheSkinSelectsItAndSaves) {
    StoreController* store = AddStore();
    EXPECT_FALSE(store->TryToBuyProduct(store->GetProduct(9)));
    EXPECT_TRUE(store->TryToBuyProduct(store->GetProduct(2)));
    ASSERT_EQ(Host.carSkins.size(), 1u);
    EXPECT_EQ(Host.carSkins[0]->id, 2);
    EXPECT_EQ(StoreSaveData::Load(StoreFile().string()).record.selectedCharacterSkinId, 2);

    // An environment skin is applied a frame later.
    EXPECT_TRUE(store->TryToBuyProduct(store->GetProduct(11)));
    EXPECT_TRUE(Host.environmentSkins.empty());
    Frames(2);
    ASSERT_EQ(Host.environmentSkins.size(), 1u);
    EXPECT_EQ(Host.environmentSkins[0]->id, 11);
}

}  // namespace
}  // namespace mm::Orvane
