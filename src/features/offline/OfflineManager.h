#pragma once
// OfflineManager: pays the track's earnings for part of the time the game was away (at most two
// hours, at a share that falls with the whole hours away) when the merge scene starts. The
// popup shows the amount; closing it pays, an advertisement doubles it first.

#include "engine/core/Object.h"
#include "src/features/offline/UIOfflineManager.h"
#include "src/shell/IDialog.h"
#include "src/shell/Singleton.h"

namespace mm {

class OfflineData;

class OfflineManager : public Singleton<OfflineManager>, public IDialog {
public:
    // Never more than two hours are paid, whatever the table allows.
    static constexpr double kMaxSecondsPaid = 7200;
    static constexpr int kFlyingCoins = 10;

    void SetView(UIOfflineManager* view) { _UiOfflineManager = view; }
    // The offline table; the game's current tables when unset.
    void SetOfflineData(const OfflineData* data) { _OfflineData = data; }
    bool WantsUpdate() const override { return false; }

    // Called once by the board at start with its earnings per second.
    void EnableOfflineProfit(double profitPerSec, int profitUnit);
    void EnableOfflineManager();
    void DisableOfflineManager();
    void EnableHud() override;
    void DisableHud() override;
    void WatchAdsForRevenue();
    void OnWatchAdsCompleted();
    void UpdateValueEarned();

    double RevenueOffline() const { return _RevenueOffline; }
    int RevenueUnit() const { return _RevenueUnit; }
    bool IsWatchAdsCompleted = false;

private:
    const OfflineData& Table() const;
    static void RestartAwayTime();

    Ref<UIOfflineManager> _UiOfflineManager;
    const OfflineData* _OfflineData = nullptr;
    double _RevenueOffline = 0;
    int _RevenueUnit = 0;
    // Only an open popup pays: a second close pays nothing.
    bool _IsOpen = false;
};

}  // namespace mm
