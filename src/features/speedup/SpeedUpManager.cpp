/*
 * Keeps the stored boost time, counts it down once a second and runs the popup that sells more of
 * it. Awake resumes a saved boost and starts the UpdateTime loop, which calls StepTime on each
 * tick. Rewarded ads and diamond purchases both end in AddSpeedUP, which raises the stored time
 * and announces the boost. IsReadyToUse marks a boost as running: StepTime does nothing without it
 * and clears it when the time is used up.
 */
#include "src/features/speedup/SpeedUpManager.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "src/ads/AdManagerExtension.h"
#include "src/ads/AdPolicy.h"
#include "src/ads/AdsManager.h"
#include "src/board/GameManager.h"
#include "src/data/GameConfig.h"
#include "src/data/PlayerData.h"
#include "src/features/hud/UIGameManager.h"
#include "src/features/message/MessageManagerExtension.h"
#include "src/features/speedup/UISpeedUpManager.h"
#include "src/pool/PoolExtension.h"
#include "src/settings/StringExtensions.h"
#include "src/shell/ActionManagerExtension.h"
#include "src/sound/SoundManagerExtension.h"
#include "src/startup/ApplicationManager.h"

#include <algorithm>

namespace mm {

void SpeedUpManager::Awake() {
    Singleton::Awake();
    // A duplicate must stop here, or a second loop would count the same stored time down twice as
    // fast.
    if (!IsInstance()) return;
    // A boost left from the last run resumes at once.
    if (PlayerData::TotalTimeSpeedUp >= 1) {
        _CurrentTime = PlayerData::TotalTimeSpeedUp;
        IsReadyToUse = true;
        ActionManagerExtension::PostActionEvent(this, ActionEnums::ActionID::SpeedUp, true);
    }
    // Has to be set before the loop starts, since UpdateTime ends as soon as it finds the flag
    // false.
    IsUpdate = true;
    if (UISpeedUpManager* view = _UiSpeedUpManager.Get()) {
        view->Init();
        view->UpdateTimeProcess();
    }
    Routines::Run(UpdateTime());
}

void SpeedUpManager::OnDestroy() {
    // A duplicate being destroyed skips this, so it does not save on behalf of the real instance.
    if (IsInstance()) {
        IsUpdate = false;
        PlayerData::SaveTime();
    }
    Singleton::OnDestroy();
}

Routine SpeedUpManager::UpdateTime() {
    // On the shared scheduler: it ends on the flag, or when the manager is gone.
    Ref<SpeedUpManager> self(this);
    // Tested again after each wait through the Ref, because the manager may be destroyed while the
    // routine is suspended.
    while (self && self->IsUpdate) {
        self->StepTime();
        co_await WaitForSeconds{1};
    }
}

// The end is announced one tick after the time reaches zero. With 2 seconds stored, the ticks
// leave 1, then 0, and the third one clears IsReadyToUse and posts the end. Saving on each tick
// lets a restart resume close to where it stopped.
void SpeedUpManager::StepTime() {
    if (!IsReadyToUse) return;
    UISpeedUpManager* view = _UiSpeedUpManager.Get();
    if (PlayerData::TotalTimeSpeedUp > 0) {
        _CurrentTime = --PlayerData::TotalTimeSpeedUp;
        if (view) view->UpdateTimeProcess();
        PlayerData::SaveTime();
        return;
    }
    IsReadyToUse = false;
    if (view) view->HandleStateSpeedUpHub.Invoke(false);
    PlayerData::SaveTime();
    ActionManagerExtension::PostActionEvent(this, ActionEnums::ActionID::SpeedUp, false);
}

// Time above the cap is lost: with a cap of 600 and 500 left, adding 200 stores 600. Listeners
// hear true on each call, even if a boost is already running, so they must cope with repeats. The
// flag and the time are set before the event goes out.
void SpeedUpManager::AddSpeedUP(int quantity) {
    PlayerData::TotalTimeSpeedUp =
        std::clamp(PlayerData::TotalTimeSpeedUp + quantity, 0, static_cast<int>(GameConfig::MaxTimeSpeedUp));
    if (UISpeedUpManager* view = _UiSpeedUpManager.Get()) {
        view->UpdateTimeProcess();
        view->HandleStateSpeedUpHub.Invoke(true);
    }
    _CurrentTime = PlayerData::TotalTimeSpeedUp;
    PlayerData::SaveTime();
    IsReadyToUse = true;
    ActionManagerExtension::PostActionEvent(this, ActionEnums::ActionID::SpeedUp, true);
}

bool SpeedUpManager::IsEnableSpeedUp() {
    return PlayerData::TotalTimeSpeedUp > 0;
}

void SpeedUpManager::OnBuySpeedUpCompleted() {
    Log::Info("OnBuySpeedUpCompleted");
    AddSpeedUP(GameConfig::TimeSpeedUp);
}

void SpeedUpManager::FreeSpeedUp() {
    SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::TapOnButton);
    // The callback captures nothing and looks the manager up again, because it may be gone by the
    // time the ad has finished.
    AdManagerExtension::ExecuteRewardAds(this, [] {
        if (SpeedUpManager* manager = Instance()) manager->OnBuySpeedUpCompleted();
    });
}

void SpeedUpManager::BuySpeedUpDiamonds() {
    SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::TapOnButton);
    // A balance equal to the price is enough; with less, nothing is charged or added.
    if (PlayerData::Diamonds - GameConfig::_DiamondBuySpeedUp < 0) return;
    PlayerData::Diamonds -= GameConfig::_DiamondBuySpeedUp;
    PlayerData::SaveDiamonds();
    OnBuySpeedUpCompleted();
    ActionManagerExtension::PostActionEvent(this, ActionEnums::ActionID::RefreshUIDiamonds);
}

void SpeedUpManager::EnableHud() {
    if (ApplicationManager* app = ApplicationManager::Instance()) app->SetDialog(this);
    if (UISpeedUpManager* view = _UiSpeedUpManager.Get()) {
        view->EnableHud();
        view->UpdateTimeProcess();
    }
    if (GameManager* board = GameManager::Instance()) board->DisableTouch();
    if (UIGameManager* hud = UIGameManager::Instance()) hud->EnableHubCoins();
    // Remembers that no time was left on opening, so DisableHud can tell a boost started here from
    // one that was merely extended.
    IsDisplaySpeedUp = PlayerData::TotalTimeSpeedUp == 0;
    _IsOpen = true;
}

void SpeedUpManager::DisableHud() {
    if (ApplicationManager* app = ApplicationManager::Instance()) app->UnSetDialog(this);
    if (UISpeedUpManager* view = _UiSpeedUpManager.Get()) view->DisableHud();
    if (GameManager* board = GameManager::Instance()) board->EnableTouch();
    if (UIGameManager* hud = UIGameManager::Instance()) hud->EnableHubLevel();
    // The dialog, touch and hud calls above run on a stray close too. The flag is cleared before
    // the effect and the tip, so a repeated close stops at the check below.
    const bool wasOpen = _IsOpen;
    _IsOpen = false;
    if (!wasOpen) return;
    // The boost was started from this popup: celebrate it across the screen.
    if (IsDisplaySpeedUp && IsReadyToUse) {
        if (Transform* fx = PoolExtension::GetPool(PoolEnums::PoolId::FxUIDisplaySpeedUp, true))
            fx->SetPosition({0, 0, 0});
    }
    IsDisplaySpeedUp = false;
    // The roll passes for 81 to 99, which is 19 times out of 100, and just from kRestTipLevel on.
    if (PlayerData::Level >= kRestTipLevel && Random::Range(0, 100) >= kRestTipRoll) {
        MessageManagerExtension::ShowMessage(this, StringExtensions::Localize(AdPolicy::TextRestTip), [] {
            if (AdsManager* ads = AdsManager::Instance()) ads->ShowIntertitalsVideo();
        });
    }
}

// Handlers live in the view's events, so a registration made before SetView is dropped.
void SpeedUpManager::RegisterSpeedUpHub(const Event<bool>::Handler& handler) {
    if (UISpeedUpManager* view = _UiSpeedUpManager.Get()) view->HandleStateSpeedUpHub.Add(handler);
}

void SpeedUpManager::RegisterSpeedUpTime(const Event<const std::string&>::Handler& handler) {
    if (UISpeedUpManager* view = _UiSpeedUpManager.Get()) view->HandleStateSpeedUpTime.Add(handler);
}

void SpeedUpManager::UnRegisterSpeedUpHub(const Event<bool>::Handler& handler) {
    if (UISpeedUpManager* view = _UiSpeedUpManager.Get()) view->HandleStateSpeedUpHub.Remove(handler);
}

void SpeedUpManager::UnRegisterSpeedUpTime(const Event<const std::string&>::Handler& handler) {
    if (UISpeedUpManager* view = _UiSpeedUpManager.Get()) view->HandleStateSpeedUpTime.Remove(handler);
}

}  // namespace mm
