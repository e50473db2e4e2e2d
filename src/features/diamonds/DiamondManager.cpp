/*
 * Opens and closes the diamond shop and keeps the lock time of its free offer. The stored UTC time
 * of the last grant is the source of truth: RefreshTime derives the remaining seconds from it, and
 * the routine started in Awake counts them down for display while the shop is open. Opening the
 * shop, resuming the app and paying a grant all go back through RefreshTime, so the counter cannot
 * drift for long.
 */
#include "src/features/diamonds/DiamondManager.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "src/ads/AdPolicy.h"
#include "src/board/GameManager.h"
#include "src/data/GameConfig.h"
#include "src/data/PlayerData.h"
#include "src/features/diamonds/UIDiamondManager.h"
#include "src/features/hud/DiamondPayout.h"
#include "src/features/hud/UIGameManager.h"
#include "src/shell/Helper.h"
#include "src/startup/ApplicationManager.h"

#include <algorithm>
#include <chrono>

namespace mm {
namespace {

// The random offer draws r uniformly from [1, 100).
constexpr int kRandomDrawMin = 1;
// Exclusive, so 99 is the highest draw. RandomDiamondsRange walks the same bounds and so reports
// what a draw can really pay.
constexpr int kRandomDrawEnd = 100;

}  // namespace

void DiamondManager::Awake() {
    Singleton::Awake();
    // An object that is not the singleton's instance stops here, before it could start a second
    // countdown.
    if (!IsInstance()) return;
    // A view given through SetView wins; otherwise it is looked up on this object.
    if (!_UiDiamondManager) _UiDiamondManager = GetComponent<UIDiamondManager>();
    if (UIDiamondManager* view = _UiDiamondManager.Get())
        view->Init();
    else
        Log::Error("[Diamond Manager] The diamond shop has no view!");
    // Raised before the routine starts, because its loop tests the flag and would end at once.
    IsUpdate = true;
    StartRoutine(UpdateTime());
}

void DiamondManager::OnDestroy() {
    IsUpdate = false;
    Singleton::OnDestroy();
}

void DiamondManager::OnApplicationPause(bool paused) {
    if (!paused) RefreshTime();
}

void DiamondManager::EnableHud() {
    if (ApplicationManager* application = ApplicationManager::Instance()) application->SetDialog(this);
    if (UIDiamondManager* view = _UiDiamondManager.Get()) view->EnableHud();
    if (GameManager* board = GameManager::Instance()) board->DisableTouch();
    if (UIGameManager* hud = UIGameManager::Instance()) hud->EnableHubCoins();
    // The routine does not count while the shop is closed, so the wait is taken afresh from the
    // clock.
    RefreshTime();
    IsEnable = true;
}

void DiamondManager::DisableHud() {
    if (ApplicationManager* application = ApplicationManager::Instance()) application->UnSetDialog(this);
    if (UIDiamondManager* view = _UiDiamondManager.Get()) view->DisableHud();
    if (GameManager* board = GameManager::Instance()) board->EnableTouch();
    if (UIGameManager* hud = UIGameManager::Instance()) hud->EnableHubLevel();
    IsEnable = false;
    AdPolicy::OfferRestTip(this, AdPolicy::RestTipSite::DiamondsClosed);
}

void DiamondManager::RefreshTime() {
    const double since =
        std::chrono::duration_cast<std::chrono::seconds>(
            Helper::GetUtcTime() - Helper::ParseTime(PlayerData::_LastTimeWatchAdsForFreeDiamonds))
            .count();
    // With a period of 120 s, 50 s since the last grant leave 70, 500 s give -380 and clamp to 0,
    // and a start 30 s ahead gives 150 and clamps to 120.
    double wait = GameConfig::MaxTimeWaitingAdsForFreeDiamonds - since;
    // A clock stored in the future (the device clock went back) locks for at most one period.
    wait = std::clamp(wait, 0.0, static_cast<double>(GameConfig::MaxTimeWaitingAdsForFreeDiamonds));
    _TimeForWaiting = static_cast<int>(wait);
    _IsReadyUpdate = wait > 0;
    if (UIDiamondManager* view = _UiDiamondManager.Get())
        view->UpdateTime(wait > 0, Helper::ConvertToTime(_TimeForWaiting));
}

int DiamondManager::RandomDiamonds(int r) {
    // Of the 99 draws, 98 and 99 pay 23 and 24, the 18 draws from 80 to 97 pay 10 to 14, and the
    // other 79 pay 1 to 5.
    if (r >= 98) return r % 10 + 15;
    if (r >= 80) return r % 5 + 10;
    return r % 5 + 1;
}

int DiamondManager::DrawRandomDiamonds() {
    return RandomDiamonds(Random::Range(kRandomDrawMin, kRandomDrawEnd));
}

std::pair<int, int> DiamondManager::RandomDiamondsRange() {
    std::pair<int, int> range{RandomDiamonds(kRandomDrawMin), RandomDiamonds(kRandomDrawMin)};
    for (int r = kRandomDrawMin; r < kRandomDrawEnd; ++r) {
        range.first = std::min(range.first, RandomDiamonds(r));
        range.second = std::max(range.second, RandomDiamonds(r));
    }
    return range;
}

void DiamondManager::GrantDiamonds(int quantity) {
    PayDiamondsToCounter(quantity);
    // The new start must be stored before RefreshTime, which reads it to lock the offer.
    PlayerData::_LastTimeWatchAdsForFreeDiamonds = Helper::GetUtcTimeString();
    PlayerData::SaveLastTimeWatchAdsForFreeDiamonds();
    RefreshTime();
}

Routine DiamondManager::UpdateTime() {
    while (IsUpdate) {
        if (_IsReadyUpdate && IsEnable) {
            // The tick after the counter reaches zero asks the clock again: RefreshTime either
            // unlocks the row or, if time is still left, sets the flag and the counting goes on.
            if (_TimeForWaiting <= 0) {
                _TimeForWaiting = 0;
                _IsReadyUpdate = false;
                RefreshTime();
            } else if (UIDiamondManager* view = _UiDiamondManager.Get()) {
                view->UpdateTime(true, Helper::ConvertToTime(--_TimeForWaiting));
            } else {
                --_TimeForWaiting;
            }
        }
        co_await WaitForSeconds{1};
    }
}

}  // namespace mm
