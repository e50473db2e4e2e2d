#pragma once
// MergeRewardManager: the merge-reward popup, sometimes offered after a merge. The amount it
// shows is paid when it closes, unless a larger reward (advertisement or diamonds) was paid
// instead: one payment per popup.

#include "src/shell/IDialog.h"
#include "src/shell/Singleton.h"

namespace mm {

class UIMergeRewardManager;

class MergeRewardManager : public Singleton<MergeRewardManager>, public IDialog {
public:
    static constexpr int kFlyingCoins = 10;

    void SetView(UIMergeRewardManager* view) { mUI_MergeReward = view; }
    bool WantsUpdate() const override { return false; }

    // Opens the popup showing an amount that is still to be paid.
    void MergeReward(double value, int unit);
    // Pays an amount: coins fly to the coin counter and are added when they land.
    void UpdateValueReward(double value, int unit);
    void EnableHud() override;
    void DisableHud() override;

    bool IsOpen() const { return _IsOpen; }
    bool IsNormalRewardPending() const { return normalReward; }

private:
    Ref<UIMergeRewardManager> mUI_MergeReward;
    bool normalReward = true;
    bool _IsOpen = false;
    // The amount on show, paid when the popup closes without a larger reward.
    double _Value = 0;
    int _Unit = 0;
};

}  // namespace mm
