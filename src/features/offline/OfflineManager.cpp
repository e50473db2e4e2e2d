/*
 * Works out at the start what the absence earned, adds it to any uncollected offer, stores the sum
 * and opens the popup if there is something to pay. Closing the popup leads through DisableHud to
 * UpdateValueEarned, which empties the offer and pays it; a watched advertisement doubles the
 * offer and then closes the popup the same way. A routine started in Awake moves the last online
 * stamp forward, but only after EnableOfflineProfit has read it.
 */
#include "src/features/offline/OfflineManager.h"

#include "engine/core/Application.h"
#include "src/ads/AdManagerExtension.h"
#include "src/board/GameManager.h"
#include "src/data/GameData.h"
#include "src/data/OfflineData.h"
#include "src/data/PlayerData.h"
#include "src/features/hud/CoinPayout.h"
#include "src/features/hud/UIGameManager.h"
#include "src/features/offline/UIOfflineManager.h"
#include "src/shell/ActionManagerExtension.h"
#include "src/shell/Helper.h"
#include "src/sound/SoundManagerExtension.h"
#include "src/startup/ApplicationManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace mm {

// A table set on this object wins over the game's current one; an empty table stands in when
// neither exists.
const OfflineData& OfflineManager::Table() const {
    static const OfflineData none;
    if (_OfflineData) return *_OfflineData;
    return GameData::HasCurrent() ? GameData::Current().Offline : none;
}

void OfflineManager::Awake() {
    Singleton::Awake();
    if (IsInstance()) StartRoutine(KeepAwayTimeCurrent());
}

void OfflineManager::OnDestroy() {
    // Leaving for a parking mode or quitting: the time played so far is never paid as time away.
    if (_IsAwayTimeMeasured && !Application::IsPaused()) PlayerData::MoveLastTimeOnlineToNow();
    Singleton::OnDestroy();
}

// A crash leaves the stamp at most a second behind.
Routine OfflineManager::KeepAwayTimeCurrent() {
    // The object may be destroyed during the wait, so the reference is tested again before a
    // member is read.
    Ref<OfflineManager> self(this);
    while (self) {
        co_await WaitForSecondsRealtime{kStampIntervalSeconds};
        // While paused the stamp stays put, so if the game ends in that state the pause counts as
        // time away at the next start.
        if (self && self->_IsAwayTimeMeasured && !Application::IsPaused())
            PlayerData::MoveLastTimeOnlineToNow();
    }
}

void OfflineManager::EnableOfflineProfit(double profitPerSec, int profitUnit) {
    IsWatchAdsCompleted = false;
    // Set only here because the routine is already running: moving the stamp any earlier would
    // erase the absence about to be measured.
    _IsAwayTimeMeasured = true;
    const DateTime now = Helper::GetUtcTime();
    const DateTime last = Helper::ParseTime(PlayerData::_LastTimeOnline);
    const double away = std::chrono::duration<double>(now - last).count();
    // The table's limit is capped as well: if it allows 9000 seconds, 7200 are counted.
    // GetProfitSeconds then turns the counted time into the seconds of profit to pay.
    const double counted = std::min(Table().GetMaxSeconds(away), kMaxSecondsPaid);
    // Below one coin per second in unit 0 counts as no profit: 0.9 is dropped there, but kept with
    // any other unit.
    const bool isZeroProfit = std::trunc(profitPerSec) == 0 && profitUnit == 0;
    // An offer shown before and never collected comes back, with the new time away added.
    _RevenueOffline = PlayerData::OfflineRevenue;
    _RevenueUnit = PlayerData::OfflineRevenueUnit;
    // An absence of 299 seconds adds nothing, 300 is enough. A clock set back makes the time
    // negative and also adds nothing, though an older offer still stands.
    if (away >= kMinSecondsAway && counted > 0 && !isZeroProfit)
        Helper::AddValue(_RevenueOffline, _RevenueUnit, profitPerSec, profitUnit,
                         Table().GetProfitSeconds(counted));
    // The offer and the end of the span it pays are stored in one frame: each span is paid once.
    StoreOffer();
    PlayerData::MoveLastTimeOnlineToNow();
    // Leaves only after the stamp has moved, so a span that earned nothing is closed too.
    if (_RevenueOffline <= 0) return;
    if (UIOfflineManager* view = _UiOfflineManager.Get()) {
        ApplicationManager* app = ApplicationManager::Instance();
        view->UpdateTextRevenue(app ? app->AppendFromUnit(_RevenueOffline, _RevenueUnit, false)
                                    : fmt::format("{:g}", _RevenueOffline));
        view->EnableWatchAds();
    }
    EnableOfflineManager();
}

void OfflineManager::StoreOffer() const {
    PlayerData::OfflineRevenue = _RevenueOffline;
    PlayerData::OfflineRevenueUnit = _RevenueUnit;
    PlayerData::SaveOfflineRevenue();
}

void OfflineManager::EnableOfflineManager() {
    if (ApplicationManager* app = ApplicationManager::Instance()) app->SetDialog(this);
    EnableHud();
}

void OfflineManager::EnableHud() {
    if (UIOfflineManager* view = _UiOfflineManager.Get()) view->EnableHud();
    if (GameManager* board = GameManager::Instance()) board->DisableTouch();
    if (UIGameManager* hud = UIGameManager::Instance()) hud->EnableHubCoins();
    _IsOpen = true;
}

void OfflineManager::DisableOfflineManager() {
    SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::TapOnButton);
    if (ApplicationManager* app = ApplicationManager::Instance()) app->UnSetDialog(this);
    DisableHud();
}

void OfflineManager::DisableHud() {
    if (UIOfflineManager* view = _UiOfflineManager.Get()) view->Close();
    if (GameManager* board = GameManager::Instance()) board->EnableTouch();
    if (UIGameManager* hud = UIGameManager::Instance()) hud->EnableHubLevel();
    // The flag is cleared before the payout, so another close arriving meanwhile finds the popup
    // closed and pays nothing.
    const bool wasOpen = _IsOpen;
    _IsOpen = false;
    if (wasOpen) UpdateValueEarned();
}

void OfflineManager::WatchAdsForRevenue() {
    if (IsWatchAdsCompleted) return;
    // The callback finds the manager again through Instance, since this one may be gone by the
    // time the advertisement ends.
    AdManagerExtension::ExecuteRewardAds(this, [] {
        if (OfflineManager* manager = Instance()) manager->OnWatchAdsCompleted();
    });
}

void OfflineManager::OnWatchAdsCompleted() {
    // A late reward after the popup closed (and paid) doubles nothing.
    if (!_IsOpen || IsWatchAdsCompleted) return;
    _RevenueOffline *= 2;
    Helper::FixUnit(_RevenueOffline, _RevenueUnit);
    // The doubled offer is stored before the popup closes, so if the game stops in between, the
    // next start offers the doubled amount.
    StoreOffer();
    if (UIOfflineManager* view = _UiOfflineManager.Get()) {
        view->DisableWatchAds();
        ApplicationManager* app = ApplicationManager::Instance();
        view->UpdateTextRevenue(app ? app->AppendFromUnit(_RevenueOffline, _RevenueUnit, false)
                                    : fmt::format("{:g}", _RevenueOffline));
    }
    IsWatchAdsCompleted = true;
    DisableOfflineManager();
}

void OfflineManager::UpdateValueEarned() {
    // The amount is taken now: what the popup showed is what lands, once.
    const double value = _RevenueOffline;
    const int unit = _RevenueUnit;
    _RevenueOffline = 0;
    _RevenueUnit = 0;
    // The emptied offer is saved before the coins are paid, so a later start cannot offer the same
    // amount again.
    StoreOffer();
    PayCoinsToCounter(value, unit, kFlyingCoins);
}

}  // namespace mm
