/*
 * Keeps the record of unlocked and selected skins in step with the save file and the product list.
 * Awake loads the record, fills it with defaults when nothing is unlocked, recovers selections
 * after damage and finally repairs a selection that no longer fits. Later changes go through
 * UnlockProduct or TryToBuyProduct, which update the record, try to select the product and write
 * the file. The record, the instance pointer and the host are static, so they are shared by all
 * controllers and outlast any one of them.
 */
#include "src/parkingdata/StoreController.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "src/parkingdata/SettingsStore.h"
#include "src/parkingdata/StoreHost.h"

#include <algorithm>

namespace mm::Orvane {

namespace {

// One host serves all controllers. While it is null, the coin calls below go to SettingsStore.
StoreHost* storeHost = nullptr;

constexpr std::string_view kDamagedSuffix = ".damaged";

SettingsKey SelectedSkinKey(StoreProductType type) {
    return type == StoreProductType::CharacterSkin ? SettingsKey::CarSkinID : SettingsKey::EnvironmentSkinID;
}

}  // namespace

// The event is built on first use and shared by all controllers, so a subscription outlives the
// controller that was active when it was made.
Event<StoreProduct*>& StoreController::OnProductSelected() {
    static Event<StoreProduct*> event;
    return event;
}

// Without a database of its own, the controller shares the default one with every other such
// controller.
StoreController::StoreController(std::shared_ptr<StoreDatabase> database)
    : storeDatabase(database ? std::move(database) : StoreDatabase::Default()) {}

void StoreController::SetHost(StoreHost* host) {
    storeHost = host;
}
StoreHost* StoreController::Host() {
    return storeHost;
}

std::string StoreController::FilePath() {
    return Application::PersistentDataPath() + "/" + std::string(kFileName);
}

// The order matters. Defaults are unlocked before the settings are consulted, so that a restored
// selection replaces a default one, and KeepSelectionsValid runs last to check whatever the
// earlier steps left.
void StoreController::Awake() {
    instance = this;
    storeDatabase->Init();
    IsInitialized = true;
    const bool isDamaged = !LoadSavedData();
    if (savedData.unlockedProductsIds.empty()) UnlockDefaults();
    if (isDamaged) RestoreSelectionsFromSettings();
    KeepSelectionsValid();
}

// The flag is not consulted, so the record is written on pause and on resume alike.
void StoreController::OnApplicationPause(bool paused) {
    Save();
}

void StoreController::OnDestroy() {
    // A newer controller may already have taken the slot in its own Awake; clearing it then would
    // unregister the live one.
    if (instance == this) {
        instance = nullptr;
        IsInitialized = false;
    }
}

// A missing file counts as success: its record has nothing to recover, and Awake goes on to unlock
// the defaults if the record is empty.
bool StoreController::LoadSavedData() {
    const std::string path = FilePath();
    StoreLoadResult loaded = StoreSaveData::Load(path);
    savedData = loaded.record;
    if (loaded.status == StoreLoadStatus::Loaded || loaded.status == StoreLoadStatus::Missing) return true;
    // Keep the bad file for a look later rather than writing over it.
    const std::string aside = path + std::string(kDamagedSuffix);
    // This has to happen before any Save, which writes to the same path and would replace the
    // damaged file.
    const auto moved = FileSerializer::Move(path, aside);
    Log::Error("[Store Module] {}; {}", loaded.errorText,
               moved
                   ? "kept it as \"" + aside + "\" and starting from the default skins"
                   : "could not move it aside (" + moved.ErrorText() + "); starting from the default skins");
    return false;
}

void StoreController::RestoreSelectionsFromSettings() {
    // The settings still know the two selected skins, and they were unlocked when chosen.
    for (StoreProductType type : {StoreProductType::CharacterSkin, StoreProductType::EnvironmentSkin}) {
        StoreProduct* product = GetProduct(SettingsStore::GetInt(SelectedSkinKey(type)));
        // The stored id may match no product, a product of the other type or a coming-soon cell.
        // Such a type is skipped and keeps the selection it already has.
        if (!product || product->type != type || !product->CanBeUnlocked() ||
            product->behaviourType == BehaviourType::Dummy) {
            continue;
        }
        // The product is unlocked in the record as well as selected; otherwise KeepSelectionsValid
        // would find it locked and replace it.
        savedData.AddUnlocked(product->id);
        if (type == StoreProductType::CharacterSkin)
            savedData.selectedCharacterSkinId = product->id;
        else
            savedData.selectedEnvironmentSkinId = product->id;
        Log::Warning("[Store Module] Restored the selected skin \"{}\" from the settings",
                     product->productName);
    }
    Save();
}

void StoreController::UnlockDefaults() {
    Log::Info("[Store Module] Default skins initialization.");
    bool isAnyDefault = false;
    for (const auto& product : storeDatabase->products) {
        if (!product->isDefault) continue;
        isAnyDefault = true;
        // Unlocking also tries to select, so if several products of one type are defaults, the
        // last one in the list ends up selected.
        UnlockProduct(product->id);
    }
    if (!isAnyDefault) {
        Log::Error(
            "[Store Module]: No default skins was found. You probably need to add at least one. Default "
            "skins will "
            "be unlocked and selected on the first launch.");
    }
}

void StoreController::KeepSelectionsValid() {
    for (StoreProductType type : {StoreProductType::CharacterSkin, StoreProductType::EnvironmentSkin}) {
        const StoreProduct* selected = GetSelectedProduct(type);
        // All three conditions are needed: the id must still exist, belong to this type and be
        // unlocked.
        if (selected && selected->type == type && selected->IsUnlocked()) continue;
        // A record from an older product list, or one rebuilt after damage: fall back to the first
        // unlocked product of the type, else to its default.
        StoreProduct* fallback = nullptr;
        for (const auto& product : storeDatabase->products) {
            if (product->type == type && product->IsUnlocked()) {
                fallback = product.get();
                break;
            }
        }
        if (!fallback) {
            for (const auto& product : storeDatabase->products) {
                if (product->type == type && product->isDefault) {
                    fallback = product.get();
                    break;
                }
            }
            // With neither an unlocked nor a default product of this type there is nothing to fall
            // back on, so the selection stays as it was.
            if (!fallback) continue;
            savedData.AddUnlocked(fallback->id);
        }
        // Logged before the assignment below, so that the message still shows the old id.
        Log::Warning("[Store Module] The selected skin {} is not available; selecting \"{}\"",
                     GetSelectedProductSkinID(type), fallback->productName);
        if (type == StoreProductType::CharacterSkin)
            savedData.selectedCharacterSkinId = fallback->id;
        else
            savedData.selectedEnvironmentSkinId = fallback->id;
        Save();
    }
}

// Returns the first match in list order, so ids must be unique across both product types. An
// unknown id gives null.
StoreProduct* StoreController::GetProduct(int id) const {
    for (const auto& product : storeDatabase->products) {
        if (product->id == id) return product.get();
    }
    return nullptr;
}

int StoreController::GetSelectedProductSkinID(StoreProductType type) const {
    return type == StoreProductType::CharacterSkin ? savedData.selectedCharacterSkinId
                                                   : savedData.selectedEnvironmentSkinId;
}

StoreProduct* StoreController::GetSelectedProduct(StoreProductType type) const {
    return GetProduct(GetSelectedProductSkinID(type));
}

bool StoreController::IsProductUnlocked(int id) const {
    return savedData.IsUnlocked(id);
}

// The id is passed to the record even if no product has it; the selection step then receives null
// and does nothing.
void StoreController::UnlockProduct(int id) {
    savedData.AddUnlocked(id);
    TryToSelectProduct(GetProduct(id));
    Save();
}

bool StoreController::TryToSelectProduct(StoreProduct* product) {
    if (!product || !product->IsUnlocked() || GetSelectedProductSkinID(product->type) == product->id)
        return false;
    if (product->type == StoreProductType::CharacterSkin)
        savedData.selectedCharacterSkinId = product->id;
    else
        savedData.selectedEnvironmentSkinId = product->id;
    // Raised after the record has changed, so a handler that calls GetSelectedProduct already sees
    // the new product.
    OnProductSelected().Invoke(product);
    return true;
}

bool StoreController::TryToBuyProduct(StoreProduct* product) {
    if (!product || !product->CanBeUnlocked()) return false;
    product->Unlock();
    // Recorded before the selection attempt, because TryToSelectProduct refuses a locked product.
    savedData.AddUnlocked(product->id);
    TryToSelectProduct(product);
    // The result is not passed on: the caller gets true even when the write fails, and the unlock
    // then lives only in memory until a later save succeeds.
    Save();
    return true;
}

bool StoreController::Save() {
    const auto written = StoreSaveData::Save(FilePath(), savedData);
    if (!written) Log::Error("[Store Module] {}", written.ErrorText());
    return written.IsOk();
}

int StoreController::CoinsCount() const {
    return storeHost ? storeHost->CoinsCount() : SettingsStore::GetInt(SettingsKey::CoinsCountID);
}

// Without a host the stored count is read and written back under the same key, for example 20 - 12
// = 8.
void StoreController::SpendCoins(int amount) {
    if (storeHost)
        storeHost->SpendCoins(amount);
    else
        SettingsStore::SetInt(SettingsKey::CoinsCountID, CoinsCount() - amount);
}

}  // namespace mm::Orvane
