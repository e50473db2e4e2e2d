/*
 * Runs the lucky wheel: a stock of spins that refills with time, the draw and payout of a reward,
 * and the popup around them. A button press passes an advert offer to reach DoSpin, which draws,
 * pays and sets the view turning; OnCompletedRotation and TapToGetReward then only present what
 * was paid. IsBusy is held from DoSpin until DoCompletedRotation. The stock and its clock live in
 * PlayerData: RefreshTime settles them against the current time, and UpdateTime counts down
 * between those calls.
 */
#include "src/features/wheel/WheelLuckyManager.h"

#include "engine/core/Log.h"
#include "src/ads/AdPolicy.h"
#include "src/board/GameActionManager.h"
#include "src/board/GameManager.h"
#include "src/data/GameConfig.h"
#include "src/data/GameData.h"
#include "src/data/PlayerData.h"
#include "src/features/hud/DiamondPayout.h"
#include "src/features/hud/UIGameManager.h"
#include "src/features/missions/MissionManagerExtension.h"
#include "src/features/speedup/SpeedUpManager.h"
#include "src/features/wheel/UIWheelLucky.h"
#include "src/shell/ActionManagerExtension.h"
#include "src/shell/Helper.h"
#include "src/sound/SoundManagerExtension.h"
#include "src/startup/ApplicationManager.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace mm {

// A duplicate manager returns before it touches the view or starts a second countdown routine.
void WheelLuckyManager::Awake() {
    Singleton::Awake();
    if (!IsInstance()) return;
    if (!_UiWheelLucky) _UiWheelLucky = GetComponent<UIWheelLucky>();
    _WheelLuckyData = &GameData::Current().WheelLucky;
    if (UIWheelLucky* view = _UiWheelLucky.Get())
        view->InitIcons(*_WheelLuckyData);
    else
        Log::Error("[Wheel Lucky Manager] The wheel has no view!");
    IsUpdate = true;
    StartRoutine(UpdateTime());
}

void WheelLuckyManager::OnDestroy() {
    IsUpdate = false;
    Singleton::OnDestroy();
}

// UpdateTime counts ticks, not clock time, so on return the stock and countdown are worked out
// again from the stored clock.
void WheelLuckyManager::OnApplicationPause(bool paused) {
    if (!paused) RefreshTime();
}

void WheelLuckyManager::EnableWheelLuckyManager() {
    if (ApplicationManager* application = ApplicationManager::Instance()) application->SetDialog(this);
    EnableHud();
}

void WheelLuckyManager::DisableWheelLuckyManager() {
    if (IsBusy) return;
    if (ApplicationManager* application = ApplicationManager::Instance()) application->UnSetDialog(this);
    DisableHud();
    // Only the player's own closing offers a rest, not another popup taking the screen.
    AdPolicy::OfferRestTip(this, AdPolicy::RestTipSite::WheelLuckyClosed);
}

void WheelLuckyManager::EnableHud() {
    if (UIWheelLucky* view = _UiWheelLucky.Get()) view->EnableHud();
    if (GameManager* board = GameManager::Instance()) board->DisableTouch();
    if (UIGameManager* hud = UIGameManager::Instance()) hud->EnableHubCoins();
    // The countdown stands still while the popup is closed, so it is brought up to date before
    // IsEnable lets UpdateTime count again.
    RefreshTime();
    IsEnable = true;
}

void WheelLuckyManager::DisableHud() {
    if (UIWheelLucky* view = _UiWheelLucky.Get()) view->Close();
    if (GameManager* board = GameManager::Instance()) board->EnableTouch();
    if (UIGameManager* hud = UIGameManager::Instance()) hud->EnableHubLevel();
    IsEnable = false;
}

// The stock is checked here so no offer is made without a spin to spend, and again in DoSpin
// because it may have changed when the callback runs. The callback looks the manager up afresh
// instead of capturing `this`, which may be gone by then.
void WheelLuckyManager::DoSpinLuckyWheel() {
    if (IsBusy) return;
    SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::TapOnButton);
    if (PlayerData::_LastNumberTurnSpin <= 0) return;
    AdPolicy::ExecuteRewardOffer(this, AdPolicy::NoAdResponse::RefreshRewardVideo, [] {
        if (WheelLuckyManager* wheel = WheelLuckyManager::Instance()) wheel->DoSpin();
    });
}

// With the default 8 sectors and 3 rounds a sector is 45 degrees, so index 2 gives 22.5 + 1080 +
// 90 = 1192.5.
float WheelLuckyManager::TargetAngle(int index) const {
    const int sector = 360 / std::max(_MaxPartItem, 1);
    return sector * 0.5f + static_cast<float>(_MaxRoundRotation * 360 + sector * index);
}

void WheelLuckyManager::DoSpin() {
    // A late second advert completion must not restart a running wheel or spend a spin not held.
    if (IsBusy || PlayerData::_LastNumberTurnSpin <= 0 || !_WheelLuckyData) {
        Log::Warning("[Wheel Lucky Manager] No spin can start now!");
        return;
    }
    _RewardId = _WheelLuckyData->GetRandomReward();
    const int index = _WheelLuckyData->GetIndexReward(_RewardId);
    if (UIWheelLucky* view = _UiWheelLucky.Get()) view->SetRotation(TargetAngle(index), _SpeedRotation);
    // Tested before the spin is taken off. From a full stock the refill clock starts now; from a
    // lower one it is already running, and a restart would delay the spin it is about to return.
    if (PlayerData::_LastNumberTurnSpin >= GameConfig::MaxNumberTurnForSpin) {
        PlayerData::_LastTimeSpinLucky = Helper::GetUtcTimeString();
        PlayerData::SaveLastTimeSpinLucky();
    }
    PlayerData::_LastNumberTurnSpin -= 1;
    PlayerData::SaveNumberTurnSpin();
    // Granted with the spent spin: a kill while the wheel turns or the reward pop-up waits for its
    // tap neither loses the reward nor gives it twice.
    GrantReward();
    IsBusy = true;
    RefreshTime();
    MissionManagerExtension::PostMissionEvent(this, MissionEnums::MissionId::Spin);
}

void WheelLuckyManager::OnCompletedRotation() {
    IsReadyToGetReward = false;
    if (UIWheelLucky* view = _UiWheelLucky.Get())
        view->EnableAnimationReward(_WheelLuckyData ? _WheelLuckyData->GetIcon(_RewardId) : NoPicture());
}

void WheelLuckyManager::TapToGetReward() {
    if (!IsReadyToGetReward) return;
    // Cleared first, so a second tap does nothing.
    IsReadyToGetReward = false;
    SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::TapOnButton);
    DoCompletedRotation();
    if (UIWheelLucky* view = _UiWheelLucky.Get()) view->CloseReward();
}

void WheelLuckyManager::GrantReward() {
    const int quantity = _WheelLuckyData ? _WheelLuckyData->GetQuantity(_RewardId) : 0;
    GameActionManager* effects = GameActionManager::Instance();
    switch (_RewardId) {
        case RewardEnums::RewardId::X5RewardCoins:
            if (effects) effects->SetMultiRewardCoins(quantity);
            break;
        case RewardEnums::RewardId::Diamonds:
            StoreDiamonds(quantity);
            break;
        case RewardEnums::RewardId::SpeedUp:
            if (SpeedUpManager* speedUp = SpeedUpManager::Instance()) speedUp->AddSpeedUP(quantity);
            break;
        // A quantity of 0 still gives one box.
        case RewardEnums::RewardId::Box:
            if (GameManager* board = GameManager::Instance())
                for (int i = 0; i < std::max(quantity, 1); ++i) board->SetRandomReward();
            break;
        case RewardEnums::RewardId::Cash:
            break;
    }
}

void WheelLuckyManager::DoCompletedRotation() {
    if (_RewardId == RewardEnums::RewardId::Diamonds)
        FlyDiamondsToCounter(_WheelLuckyData ? _WheelLuckyData->GetQuantity(_RewardId) : 0);
    OnGetRewardCompleted();
}

// Turns the time since the stored clock into spins. With a stock of 0 after 400 s, (400 - 40) /
// 180 gives 2 spins; the wait is 180 - 400 = -220, so the clock restarts at now and the wait
// becomes 180. The restart keeps the same periods from being counted again on the next call.
void WheelLuckyManager::RefreshTime() {
    constexpr int period = GameConfig::NextTimeWaitingForSpin;
    constexpr int maxStock = GameConfig::MaxNumberTurnForSpin;
    const DateTime now = Helper::GetUtcTime();
    // Whole seconds, as the clock is stored.
    double elapsed = std::chrono::duration_cast<std::chrono::seconds>(
                         now - Helper::ParseTime(PlayerData::_LastTimeSpinLucky))
                         .count();
    if (elapsed < 0) {
        // A clock stored in the future (the device clock went back) would never let a period
        // end: the refill starts again from now.
        PlayerData::_LastTimeSpinLucky = Helper::UtcNowToString(now);
        PlayerData::SaveLastTimeSpinLucky();
    }
    // The cap of 540 s is three periods of 180, enough to fill an empty stock.
    elapsed = std::clamp(elapsed, 0.0, static_cast<double>(kMaxElapsedSeconds));
    const int gained = static_cast<int>((elapsed - std::fmod(elapsed, period)) / period);
    PlayerData::_LastNumberTurnSpin = std::clamp(PlayerData::_LastNumberTurnSpin + gained, 0, maxStock);
    PlayerData::SaveNumberTurnSpin();

    // A full stock waits for nothing and keeps its old clock; DoSpin sets a new one when the next
    // spin is taken.
    double wait = PlayerData::_LastNumberTurnSpin >= maxStock ? 0 : period - elapsed;
    if (PlayerData::_LastNumberTurnSpin < maxStock && wait <= 0) {
        PlayerData::_LastTimeSpinLucky = Helper::UtcNowToString(now);
        PlayerData::SaveLastTimeSpinLucky();
        wait = period;
    }
    _TimeForWaiting = static_cast<int>(wait);
    _IsReadyUpdate = wait > 0 || PlayerData::_LastNumberTurnSpin < maxStock;
    if (UIWheelLucky* view = _UiWheelLucky.Get()) {
        view->RefreshTimeSpin(_IsReadyUpdate);
        view->UpdateTimeNextSpin(Helper::ConvertToTime(_TimeForWaiting));
        view->RefreshUINumberSpin();
    }
}

Routine WheelLuckyManager::UpdateTime() {
    while (IsUpdate) {
        if (_IsReadyUpdate && IsEnable) {
            // A count of 0 stays on display for one tick; the next makes it -1 and calls
            // RefreshTime, which turns _IsReadyUpdate on again only if spins are still missing.
            if (--_TimeForWaiting < 0) {
                _IsReadyUpdate = false;
                _TimeForWaiting = 0;
                RefreshTime();
            }
            if (UIWheelLucky* view = _UiWheelLucky.Get())
                view->UpdateTimeNextSpin(Helper::ConvertToTime(_TimeForWaiting));
        }
        co_await WaitForSeconds{1};
    }
}

}  // namespace mm
