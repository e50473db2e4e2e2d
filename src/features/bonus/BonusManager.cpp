/*
 * Runs the bonus from the car's appearance to the payout. AppearBonusReward waits out what is left
 * since the last bonus and then lets the car be tapped; Update hands a tap to
 * PostPositionBonusReward, which opens the popup on a hit. From there WatchAdsForReward leads to
 * OnWatchAdsCompleted, which pays, stores the new time, restarts the wait and closes the popup.
 * _IsEnableBonusReward means the car can be tapped, _IsEnable that the popup is open.
 */
#include "src/features/bonus/BonusManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Input.h"
#include "engine/tween/Tweens.h"
#include "src/ads/AdManagerExtension.h"
#include "src/board/GameActionManager.h"
#include "src/board/GameManager.h"
#include "src/data/GameConfig.h"
#include "src/data/GameData.h"
#include "src/data/PlayerData.h"
#include "src/features/bonus/UIBonusManager.h"
#include "src/features/hud/DiamondPayout.h"
#include "src/features/hud/UIGameManager.h"
#include "src/features/missions/MissionManagerExtension.h"
#include "src/shell/ActionManagerExtension.h"
#include "src/shell/Helper.h"
#include "src/startup/ApplicationManager.h"

#include <algorithm>
#include <chrono>

namespace mm {
namespace {

// Also the length of the pause after the shrink, so the car is not switched off halfway through
// it.
constexpr float kShrinkSeconds = 0.2f;

}  // namespace

void BonusManager::Awake() {
    Singleton::Awake();
    if (!IsInstance()) return;
    _BonusData = &GameData::Current().Bonus;
    RefreshAppearBonusReward();
    // Kept as a member because UnRegisterAction must hand over the same callback to remove it.
    _InteractHandler = ActionCallback::From(this, &BonusManager::OnSetStateInteractUI);
    ActionManagerExtension::RegisterActionEvent(this, ActionEnums::ActionID::SetStateInteractUI,
                                                _InteractHandler);
    IsReady = true;
}

void BonusManager::OnDestroy() {
    // A duplicate left Awake before registering, so it has nothing to remove.
    if (IsInstance()) UnRegisterAction();
    Singleton::OnDestroy();
}

void BonusManager::UnRegisterAction() {
    if (!ActionEventDispatcher::Instance() || !_InteractHandler) return;
    ActionManagerExtension::RemoveActionEvent(this, ActionEnums::ActionID::SetStateInteractUI,
                                              _InteractHandler);
}

void BonusManager::OnSetStateInteractUI(const std::any& state) {
    // The pointer form of any_cast gives null for a payload that is not a bool, so such an event
    // is ignored instead of throwing.
    if (const bool* value = std::any_cast<bool>(&state)) OnInteractUI(*value);
}

void BonusManager::OnApplicationPause(bool paused) {
    // Back from a pause the wait is measured again from the stored time.
    if (!paused) RefreshAppearBonusReward();
}

void BonusManager::RefreshAppearBonusReward() {
    // Only one appearance routine may run; an older one would show the car and allow taps on its
    // own outdated schedule.
    if (_AppearRoutine) StopRoutine(_AppearRoutine);
    _AppearRoutine = StartRoutine(AppearBonusReward());
}

Routine BonusManager::AppearBonusReward() {
    // Last time minus now is negative, so adding the full wait leaves the rest. With a wait of 180
    // seconds and a bonus taken 50 seconds ago, -50 + 180 gives 130. If the clock was set back an
    // hour, the sum of 3780 is cut to 180; if the wait is long over, the result is 0.
    const auto since = Helper::ParseTime(PlayerData::_LastTimeAppearBonusReward) - Helper::GetUtcTime();
    const double left = std::chrono::duration<double>(since).count() + GameConfig::MaxTimeWaitingAppearBonus;
    // At most one waiting period, whatever the clock did.
    const float wait =
        static_cast<float>(std::clamp(left, 0.0, static_cast<double>(GameConfig::MaxTimeWaitingAppearBonus)));

    // Taps are refused from the start of the shrink, before the car is actually hidden.
    _IsEnableBonusReward = false;
    if (GameObject* car = _TransformBonus.Get()) {
        Tweens::Scale(car->GetTransform(), 0.0f, kShrinkSeconds).SetEase(Ease::InBack);
    }
    co_await WaitForSeconds{kShrinkSeconds};
    if (GameObject* car = _TransformBonus.Get()) car->SetActive(false);
    co_await WaitForSeconds{wait};
    if (GameObject* car = _TransformBonus.Get()) {
        car->SetActive(true);
        Transform* transform = car->GetTransform();
        // Finishes a tween still running on the car before the scale is set to zero; otherwise it
        // could overwrite the new starting scale. This matters when the wait is 0 and the shrink
        // has only just ended.
        Tweens::Complete(transform);
        transform->SetLocalScale(glm::vec3(0));
        Tweens::Scale(transform, 1.2f, kShrinkSeconds);
    }
    _IsEnableBonusReward = true;
}

void BonusManager::Update() {
    // _IsEnable keeps a tap inside the open popup from opening it again, and the check below does
    // the same for other dialogs.
    if (!_IsEnableBonusReward || _IsEnable || !IsReady || !Input::GetPointerUp()) return;
    ApplicationManager* app = ApplicationManager::Instance();
    if (app && app->IsDialogEnable) return;
    if (GameManager* board = GameManager::Instance())
        PostPositionBonusReward(board->ConvertScreenTouchToPosition());
}

void BonusManager::PostPositionBonusReward(const glm::vec3& position) {
    if (!_IsEnableBonusReward) return;
    GameObject* car = _TransformBonus.Get();
    if (!car) return;
    position_bonus = car->GetTransform()->Position();
    const float halfWidth = _WidthBonusCar / 2, halfHeight = _HeightBonusCar / 2;
    // With a width of 1.2 and the car at x = 3, a hit needs x between 2.4 and 3.6.
    if (position.x > position_bonus.x - halfWidth && position.x < position_bonus.x + halfWidth &&
        position.y > position_bonus.y - halfHeight && position.y < position_bonus.y + halfHeight) {
        EnableBonusManager();
    }
}

void BonusManager::EnableBonusManager() {
    if (ApplicationManager* app = ApplicationManager::Instance()) app->SetDialog(this);
    EnableHud();
    // Drawn only while no kind is set, so closing and reopening the popup offers the same bonus,
    // and a kind given through SetBonusId is kept.
    if (_BonusId == BonusEnums::BonusId::None && _BonusData) _BonusId = _BonusData->GetRandomBonus();
    if (UIBonusManager* view = _UiBonusManager.Get()) {
        view->SetIcon(_BonusData ? _BonusData->GetIcon(_BonusId) : NoPicture());
        const int quantity = _BonusData ? _BonusData->GetQuantity(_BonusId) : 0;
        switch (_BonusId) {
            case BonusEnums::BonusId::X5RewardCoins:
                // For the coin boost the quantity is a duration, so it is shown as a time and not
                // as a count.
                view->SetAmount(Helper::ConvertToTime(quantity));
                break;
            case BonusEnums::BonusId::RandomBox:
            case BonusEnums::BonusId::FreeDiamonds:
                view->SetAmount("+" + std::to_string(quantity));
                break;
            default:
                view->SetAmount("");
                break;
        }
    }
}

void BonusManager::EnableHud() {
    if (UIBonusManager* view = _UiBonusManager.Get()) view->EnableHud();
    if (GameManager* board = GameManager::Instance()) board->DisableTouch();
    if (UIGameManager* hud = UIGameManager::Instance()) hud->EnableHubCoins();
    _IsEnable = true;
}

// Reverses EnableBonusManager, including the board touch and HUD changes made in EnableHud;
// DisableHud by itself only closes the view and clears _IsEnable.
void BonusManager::DisableBonusManager() {
    if (ApplicationManager* app = ApplicationManager::Instance()) app->UnSetDialog(this);
    DisableHud();
    if (GameManager* board = GameManager::Instance()) board->EnableTouch();
    if (UIGameManager* hud = UIGameManager::Instance()) hud->EnableHubLevel();
}

void BonusManager::DisableHud() {
    if (UIBonusManager* view = _UiBonusManager.Get()) view->DisableHud();
    _IsEnable = false;
}

void BonusManager::WatchAdsForReward() {
    GameManager* board = GameManager::Instance();
    // Checked before the advertisement starts, so the player does not watch one for a box that has
    // no place on the board. The popup stays open.
    if (_BonusId == BonusEnums::BonusId::RandomBox && board && !board->IsFreeIndexGrid()) {
        if (ApplicationManager* app = ApplicationManager::Instance()) app->AlertNoMorePark();
        return;
    }
    if (!AdManagerExtension::IsRewardVideoAvailable(this)) return;
    Ref<BonusManager> self(this);
    AdManagerExtension::ExecuteRewardAds(this, [self] {
        // The advertisement may end after the scene that offered it was left.
        if (BonusManager* manager = self.Get()) manager->OnWatchAdsCompleted();
    });
}

void BonusManager::OnWatchAdsCompleted() {
    const int quantity = _BonusData ? _BonusData->GetQuantity(_BonusId) : 0;
    GameActionManager* effects = GameActionManager::Instance();
    switch (_BonusId) {
        case BonusEnums::BonusId::X5RewardCoins:
            if (effects) effects->SetMultiRewardCoins(quantity);
            break;
        case BonusEnums::BonusId::RandomBox:
            if (GameManager* board = GameManager::Instance())
                for (int i = 0; i < quantity; ++i) board->SetRandomReward();
            break;
        case BonusEnums::BonusId::FreeDiamonds:
            PayDiamondsToCounter(quantity);
            break;
        default:
            break;
    }
    // The time must be stored before RefreshAppearBonusReward, because the routine computes its
    // wait from it; with the old time the car could come back almost at once.
    PlayerData::_LastTimeAppearBonusReward = Helper::GetUtcTimeString();
    PlayerData::SaveLastTimeAppearBonusReward();
    RefreshAppearBonusReward();
    DisableBonusManager();
    MissionManagerExtension::PostMissionEvent(this, MissionEnums::MissionId::GetBonus);
}

}  // namespace mm
