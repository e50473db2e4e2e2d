#pragma once
// OfflineManager: pays the track's earnings for part of the time the game was away (at most two
// hours, each hour at its own share) when the merge scene starts. The popup shows the amount;
// closing it pays, an advertisement doubles it first. The offer is stored until it is collected,
// and while the merge scene runs the stamp of the last moment online is kept current, so that
// neither a quit, a crash nor a trip to a parking mode pays the time played as time away.

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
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
    // A shorter absence (a quick restart) offers nothing.
    static constexpr double kMinSecondsAway = 300;
    static constexpr float kStampIntervalSeconds = 1;

    void SetView(UIOfflineManager* view) { _UiOfflineManager = view; }
    // The offline table; the game's current tables when unset.
    void SetOfflineData(const OfflineData* data) { _OfflineData = data; }
    bool WantsUpdate() const override { return false; }
    void Awake() override;
    void OnDestroy() override;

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
    void StoreOffer() const;
    Routine KeepAwayTimeCurrent();

    Ref<UIOfflineManager> _UiOfflineManager;
    const OfflineData* _OfflineData = nullptr;
    double _RevenueOffline = 0;
    int _RevenueUnit = 0;
    // Only an open popup pays: a second close pays nothing.
    bool _IsOpen = false;
    // The start measured the time away: from then on the stamp follows the clock.
    bool _IsAwayTimeMeasured = false;
};

}  // namespace mm
