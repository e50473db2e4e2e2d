#pragma once
// StoreController: the skin store's state — which products are unlocked and which are selected —
// kept in "StoreData.dat" in the persistent data folder. One per parking scene; created with its
// database, it loads the file at once (Awake) and unlocks the default skins on a first launch.

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "src/parkingdata/StoreDatabase.h"
#include "src/parkingdata/StoreSaveData.h"

#include <memory>
#include <string>
#include <string_view>

namespace mm {
class StoreHost;
}

namespace mm::Orvane {

class StoreController : public Component {
public:
    static constexpr std::string_view kFileName = "StoreData.dat";

    static inline StoreController* instance = nullptr;
    static inline bool IsInitialized = false;
    static inline StoreSaveData savedData;
    // Raised when a product becomes the selected one of its type.
    static Event<StoreProduct*>& OnProductSelected();

    // Null database: the game's own (StoreDatabase::Default).
    explicit StoreController(std::shared_ptr<StoreDatabase> database = nullptr);

    std::shared_ptr<StoreDatabase> storeDatabase;

    // The host is not owned; pass null to detach (a GameController does so when destroyed).
    static void SetHost(StoreHost* host);
    static StoreHost* Host();

    // "<persistent data>/StoreData.dat".
    static std::string FilePath();

    StoreProduct* GetProduct(int id) const;
    int GetSelectedProductSkinID(StoreProductType type) const;
    StoreProduct* GetSelectedProduct(StoreProductType type) const;
    bool IsProductUnlocked(int id) const;
    // Adds the id, tries to select it, saves the file.
    void UnlockProduct(int id);
    // Selects an unlocked product that is not already the selected one of its type and raises
    // OnProductSelected; false otherwise. Does not save.
    bool TryToSelectProduct(StoreProduct* product);
    // Unlocks (the product applies itself), selects and saves; false when the product cannot be
    // unlocked. Coins are not touched here.
    bool TryToBuyProduct(StoreProduct* product);
    // Writes the record now; false (with an error line) when the write failed.
    bool Save();

    // Parking coins through the host, or the settings store without one.
    int CoinsCount() const;
    void SpendCoins(int amount);

    void Awake() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

private:
    // False when the file was damaged (and moved aside); the record is then a fresh one.
    bool LoadSavedData();
    void RestoreSelectionsFromSettings();
    void UnlockDefaults();
    // Every type keeps a selected product that exists and is unlocked.
    void KeepSelectionsValid();
};

}  // namespace mm::Orvane
