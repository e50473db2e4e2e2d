/*
 * Turns experience, boosts and rewards into stored player values and visible effects. SetExp
 * collects experience and hands over to LevelUp at the threshold, which raises the level and then
 * has the board rebuild itself from it. The two boost methods bound a stored number of seconds and
 * derive a multiplier in Contains from it. Coin and diamond flights share one routine whose
 * callback runs when the last icon lands, so a reward passed there is granted at the end of the
 * animation.
 */
#include "src/board/GameActionManager.h"

#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "src/board/BoardHooks.h"
#include "src/board/GameManager.h"
#include "src/data/EquipmentEnums.h"
#include "src/data/GameConfig.h"
#include "src/data/PlayerData.h"
#include "src/features/message/MessageManagerExtension.h"
#include "src/pool/PoolExtension.h"
#include "src/settings/ApplicationLanguage.h"
#include "src/shell/ActionManagerExtension.h"
#include "src/shell/Contains.h"
#include "src/shell/Helper.h"
#include "src/sound/SoundManagerExtension.h"
#include "src/startup/ApplicationManager.h"

#include <algorithm>
#include <memory>

namespace mm {

namespace {

// A result of 0 means that no boost is running. Otherwise the multiplier is 1 plus the equipment's
// fraction: a hook result of 0.5 gives 1.5, and a missing hook gives plain 1.
float BoostMultiplier(EquipmentEnums::AbilityId ability, int total) {
    if (total < 1) return 0;
    const auto& percents = BoardHooks::Shared().GetPercents;
    return (percents ? percents(ability) : 0.0f) + 1;
}

}  // namespace

void GameActionManager::SetExp(int exp) {
    // At the top level further experience is dropped, so the stored value stays as it is.
    if (PlayerData::Level == GameConfig::_MaxLevel) return;
    PlayerData::Exp += exp;
    if (PlayerData::Exp >= Contains::ExpNeedReach) {
        // The threshold is taken off before LevelUp so that the subtraction uses the same value as
        // the comparison. With a threshold of 100, 90 plus 30 raises the level and leaves 20.
        PlayerData::Exp -= Contains::ExpNeedReach;
        LevelUp();
    }
    PlayerData::SaveExp();
    BoardHooks::Call(BoardHooks::Shared().UpdateTextExp);
}

void GameActionManager::LevelUp() {
    PlayerData::Level = std::max(0, std::min(PlayerData::Level + 1, GameConfig::_MaxLevel));
    PlayerData::SaveLevel();
    const BoardHooks& hooks = BoardHooks::Shared();
    BoardHooks::Call(hooks.UpdateTextLevel);
    if (ApplicationManager* app = ApplicationManager::Instance()) app->LoadLevelParameter();
    if (GameManager* board = GameManager::Instance()) {
        // The new level must already be in PlayerData here, because InstanceBase sizes the grid
        // from it. UpdateFreeList comes after InstanceBase since it walks the usable cells of the
        // enlarged grid.
        board->InstanceBaseActive();
        board->InstanceBase();
        board->UpdateBaseActiveForEarning();
        board->UpdateFreeList();
    }
    BoardHooks::Call(hooks.AnalyticsLevelUp, PlayerData::Level);
    BoardHooks::Call(hooks.PostMissionReachLevel);
    if (PlayerData::Level >= kRestMessageLevel)
        MessageManagerExtension::ShowMessage(
            this, ApplicationLanguage::Text_description_rest_tip_level_up,
            [] { BoardHooks::Call(BoardHooks::Shared().ShowIntertitalsVideo); });
}

void GameActionManager::SetMultiRewardCoins(int time) {
    // The start time is stamped only when no seconds are left; time added to a running boost keeps
    // the earlier stamp.
    if (PlayerData::TotalTimeMultiRewardCoins == 0) {
        PlayerData::_LastTimeMultiRewardCoins = Helper::GetUtcTimeString();
        PlayerData::SaveLastTimeMultiRewardCoins();
    }
    PlayerData::TotalTimeMultiRewardCoins =
        std::clamp(PlayerData::TotalTimeMultiRewardCoins + time, 0, GameConfig::MaxTimeMultiRewardCoins);
    PlayerData::SaveTotalTimeMultiRewardCoins();
    // The multiplier is derived after the clamp and before the event, so listeners that refresh on
    // it find the new value.
    Contains::MultiRewardCoins =
        BoostMultiplier(EquipmentEnums::AbilityId::MultiRewardCoins, PlayerData::TotalTimeMultiRewardCoins);
    ActionManagerExtension::PostActionEvent(
        this, ActionEnums::ActionID::RefreshUIEquipments,
        std::string(EquipmentEnums::GetKey(EquipmentEnums::AbilityId::MultiRewardCoins)));
}

// Takes no amount: the caller puts the seconds into TotalTimeFlightMultiRewardCoins beforehand,
// and this method only bounds and saves them. Unlike the other boost, the time stamp is renewed on
// each call.
void GameActionManager::SetDoubleMultiRewardCoins() {
    PlayerData::_LastTimeFlightMultiRewardCoins = Helper::GetUtcTimeString();
    PlayerData::SaveLastTimeFlightMultiRewardCoins();
    Log::Info("PlayerData.TotalTimeFlightMultiRewardCoins = {}", PlayerData::TotalTimeFlightMultiRewardCoins);
    PlayerData::TotalTimeFlightMultiRewardCoins =
        std::clamp(PlayerData::TotalTimeFlightMultiRewardCoins, 0, GameConfig::MaxTimeMultiRewardCoins);
    PlayerData::SaveTotalTimeFlightMultiRewardCoins();
    Log::Info("PlayerData.TotalTimeFlightMultiRewardCoins = {}", PlayerData::TotalTimeFlightMultiRewardCoins);
    Contains::FlightMultiRewardCoins = BoostMultiplier(EquipmentEnums::AbilityId::FlightMultiRewardCoins,
                                                       PlayerData::TotalTimeFlightMultiRewardCoins);
    ActionManagerExtension::PostActionEvent(
        this, ActionEnums::ActionID::RefreshUIFlight,
        std::string(EquipmentEnums::GetKey(EquipmentEnums::AbilityId::FlightMultiRewardCoins)));
}

void GameActionManager::InstanceFxCoins(const glm::vec3& startPosition, const glm::vec3& endPosition,
                                        int quantity, std::function<void()> OnCompleted) {
    static constexpr FlyIcons kCoins{PoolEnums::PoolId::FxItem_Coins, 0.1f, 0.5f, 0.1f,
                                     AudioEnums::SoundId::Coins,      true};
    InstanceFlyIcons(kCoins, startPosition, endPosition, quantity, std::move(OnCompleted));
}

void GameActionManager::InstanceFxDiamonds(const glm::vec3& startPosition, const glm::vec3& endPosition,
                                           int quantity, std::function<void()> OnCompleted) {
    static constexpr FlyIcons kDiamonds{PoolEnums::PoolId::FxItem_Diamond, 0.2f, 1.0f, 0.2f,
                                        AudioEnums::SoundId::Diamonds,     false};
    // The cap limits the icons, not the reward: for 50 diamonds ten icons fly, and OnCompleted
    // still runs once.
    InstanceFlyIcons(kDiamonds, startPosition, endPosition, std::clamp(quantity, 0, kMaxFxDiamonds),
                     std::move(OnCompleted));
}

void GameActionManager::InstanceFlyIcons(const FlyIcons& kind, const glm::vec3& startPosition,
                                         const glm::vec3& endPosition, int quantity,
                                         std::function<void()> OnCompleted) {
    // Below one icon nothing starts and OnCompleted is not called.
    if (quantity < 1) return;
    std::vector<Transform*> icons;
    for (int i = 0; i < quantity; ++i) {
        Transform* icon = PoolExtension::GetPool(kind.pool, true);
        if (icon) icons.push_back(icon);
    }
    // The reward rides on the last icon that really flies; with no icon at all it is granted now.
    if (icons.empty()) {
        if (OnCompleted) OnCompleted();
        return;
    }
    // The nested tween callbacks are copied for each icon, so they share one function object
    // instead of each carrying its own copy.
    auto completed = std::make_shared<std::function<void()>>(std::move(OnCompleted));
    // The tweens can outlive this manager, so the callbacks go through a Ref and test it before
    // calling back into the manager.
    Ref<GameActionManager> self(this);
    for (size_t i = 0; i < icons.size(); ++i) {
        Transform* icon = icons[i];
        bool isLast = i + 1 == icons.size();
        icon->SetPosition(
            {startPosition.x + Random::Range(-2.0f, 2.0f), startPosition.y + Random::Range(-2.0f, 2.0f), 0});
        icon->SetLocalScale(glm::vec3(0));
        // Each icon starts about 0.067 seconds after the one before, so the fourth waits 0.2
        // seconds. As all icons share the same durations, the last one also lands last.
        Tweens::Scale(icon, 1.0f, kind.popSeconds)
            .SetDelay(static_cast<float>(i) * 0.2f / 3)
            .SetEase(Ease::InBack)
            .OnComplete([=] {
                Tweens::Move(icon, endPosition, kind.flightSeconds)
                    .SetDelay(kind.flightDelay)
                    .SetEase(Ease::InBack)
                    .OnComplete([=] {
                        PoolExtension::SetPool(kind.pool, icon);
                        if (GameActionManager* manager = self.Get())
                            manager->InstanceFxFireWork(icon->Position());
                        if (!kind.isShakingCoins)
                            SoundManagerExtension::PlayAudioSound(self.Get(), kind.sound);
                        // For coins the reward is granted before the counter shakes and the sound
                        // plays; for diamonds the sound comes first.
                        if (isLast && *completed) (*completed)();
                        if (kind.isShakingCoins) {
                            if (GameManager* board = GameManager::Instance()) board->ShakeCoins();
                            SoundManagerExtension::PlayAudioSound(self.Get(), kind.sound);
                        }
                    });
            });
    }
}

void GameActionManager::InstanceFxFireWork(const glm::vec3& position) {
    Transform* firework = PoolExtension::GetPool(PoolEnums::PoolId::FxExplose_Firework, false);
    if (!firework) return;
    // The position is set before activation so that the effect does not start at the spot of its
    // previous use.
    firework->SetPosition(position);
    firework->GetGameObject()->SetActive(true);
}

}  // namespace mm
