#pragma once
// UnlockManager: the new-car popup, opened by the board when a merge makes a car level never
// reached before. Closing it may lead to the rating prompt, the invitation into the path
// levels or a break tip.

#include "src/shell/IDialog.h"
#include "src/shell/Singleton.h"

namespace mm {

class ItemNodeGroupData;
class ItemNodeImage;
class ItemShopDetail;
class UIUnlockManager;

class UnlockManager : public Singleton<UnlockManager>, public IDialog {
public:
    static constexpr const char* AmmountCarStr = "AmmountCar";

    void SetView(UIUnlockManager* view) { _UiUnlockManager = view; }

    void Awake() override;
    bool WantsUpdate() const override { return false; }

    // Fills the popup for `level` and remembers the level; EnableHud opens it.
    void UnlockItemLevel(int level);
    void EnableHud() override;
    void DisableHud() override;
    // Opens the invitation into the path levels when the player's progress there lags behind
    // the highest car level.
    void EnableParkingHub();

private:
    Ref<UIUnlockManager> _UiUnlockManager;
    const ItemNodeGroupData* _ItemNodeGroup = nullptr;
    const ItemNodeImage* _ItemNodeImages = nullptr;
    const ItemShopDetail* _ItemShopDetail = nullptr;
};

}  // namespace mm
