/*
 * Connects the game's data tables to application-wide settings and services. Awake takes pointers
 * into the current GameData, and the configuration, icon, random item and amount text calls then
 * read through them, so they need Awake to have run. The alerts pass their text to the message
 * system, while the coin and level helpers act on the player data or the board's effects.
 */
#include "src/startup/ApplicationManager.h"

#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/storage/PlayerPrefs.h"
#include "src/board/GameActionManager.h"
#include "src/data/GameConfig.h"
#include "src/data/GameData.h"
#include "src/data/PlayerData.h"
#include "src/features/message/MessageManagerExtension.h"
#include "src/settings/ApplicationLanguage.h"
#include "src/shell/ActionManagerExtension.h"
#include "src/shell/Contains.h"
#include "src/shell/Helper.h"
#include "src/shell/LogGame.h"

namespace mm {

void ApplicationManager::Awake() {
    Singleton::Awake();
    if (!IsInstance()) return;
    // The tables are borrowed, not copied: this data must stay alive and in place for as long as
    // the manager uses it.
    const GameData& data = GameData::Current();
    _LevelData = &data.Levels;
    _ItemNodeGroupData = &data.ItemNodes;
    _Unit = &data.Units;
    _RandomReward = &data.RandomRewards;
    _RandomTouchBox = &data.RandomTouchBox;
    _RewardIcon = &data.RewardIcons;
    // Captures the table pointer by value rather than `this`, so the lookup depends only on the
    // table.
    _Text.SetSuffixLookup([units = _Unit](int index) { return units->GetExtensionWithIndex(index); });
    // Needs the level and item tables set above, and raises `_IsUpdate`; CleanMemory would leave
    // its loop at the first test if it ran before this.
    InitConfig();
    LoadLevelParameter();
    Routines::Run(CleanMemory());
}

void ApplicationManager::InitConfig() {
    GameConfig::_DiamondBuySpeedUp = 3;
    GameConfig::_MaxLevel = _LevelData->GetMaxLevel();
    GameConfig::_MaxLevelItem = _ItemNodeGroupData->GetMaxLevel();
    Application::SetTargetFrameRate(60);
    Application::SetMultiTouchEnabled(false);
    _IsUpdate = true;
}

void ApplicationManager::LoadLevelParameter() {
    // The experience needed is taken for the player's level at the moment of the call.
    Contains::ExpNeedReach = _LevelData->GetExpWithLevel(PlayerData::Level);
}

Routine ApplicationManager::CleanMemory() {
    // Runs on the shared scheduler: it must check the flag, not rely on being stopped with us.
    Ref<ApplicationManager> self(this);
    while (self && self->_IsUpdate) {
        co_await WaitForSeconds{kCleanInterval};
        // Tested again because the manager may have been destroyed during the 60 second wait. The
        // wait comes first, so the first clean-up happens a minute after start, not during set-up.
        if (!self || !self->_IsUpdate) break;
        Resources::UnloadUnusedAssets();
    }
}

void ApplicationManager::OnApplicationPause(bool paused) {
    // Only the move into pause records the time; resuming leaves the stored moment as it was.
    if (paused) PlayerData::MoveLastTimeOnlineToNow();
}

void ApplicationManager::OnDestroy() {
    _IsUpdate = false;
    Singleton::OnDestroy();
}

void ApplicationManager::SetDialog(IDialog* dialog) {
    // The previous dialog is closed before the new one is recorded. Should that call lead back to
    // UnSetDialog, the two assignments below still leave the new dialog in place.
    if (_IDialog) _IDialog->DisableHud();
    _IDialog = dialog;
    IsDialogEnable = true;
}

void ApplicationManager::UnSetDialog(IDialog* dialog) {
    // The pointer is cleared only for the dialog it holds, so a late call from a dialog already
    // replaced does not drop its successor.
    if (dialog == _IDialog) _IDialog = nullptr;
    IsDialogEnable = false;
}

void ApplicationManager::AlertNoAdsAvailable() {
    MessageManagerExtension::ShowMessage(this, ApplicationLanguage::Text_description_no_more_ads);
}

void ApplicationManager::AlertNoDiamond() {
    MessageManagerExtension::ShowMessage(this, ApplicationLanguage::Text_description_no_more_diamonds);
}

void ApplicationManager::AlertWheelLuckTimes() {
    MessageManagerExtension::ShowMessage(this, ApplicationLanguage::Text_description_wheel_lucky_times);
}

void ApplicationManager::AlertNoMissionAvailable() {
    MessageManagerExtension::ShowMessage(this, ApplicationLanguage::Text_description_mission_not_complete);
}

void ApplicationManager::AlertNoMorePark() {
    // With an exclusive upper bound the draw is 0 to 99: the 49 values from 51 to 99 give the
    // first text, the other 51 the recycling tip.
    MessageManagerExtension::ShowMessage(this, Random::Range(0, 100) > 50
                                                   ? ApplicationLanguage::Text_description_no_more_park
                                                   : ApplicationLanguage::Text_description_recycle_car);
}

void ApplicationManager::AlertRelaxTip(const std::string& title, std::function<void()> action) {
    MessageManagerExtension::ShowMessage(this, title, std::move(action));
}

const Picture& ApplicationManager::GetIconReward(RewardEnums::RewardId id) const {
    return _RewardIcon->GetIcon(id);
}

int ApplicationManager::GetRandomItemReward() const {
    // The player's current level is read on each call, so the choice follows level-ups without any
    // refresh here.
    return _RandomReward->GetRandomItemLevel(PlayerData::Level);
}

int ApplicationManager::GetRandomItemTouchBox() const {
    return _RandomTouchBox->GetRandomItemLevel(PlayerData::Level);
}

void ApplicationManager::ClearPlayerData() {
    PlayerPrefs::DeleteAll();
}

void ApplicationManager::AddGold(double value, int unit) {
    Helper::AddValue(PlayerData::Coins, PlayerData::CoinUnit, value, unit);
    // Posted after the amount has changed, so listeners that redraw the coins read the new total.
    ActionManagerExtension::PostActionEvent(this, ActionEnums::ActionID::RefreshUICoins);
}

void ApplicationManager::LevelUp() {
    if (GameActionManager* effects = GameActionManager::Instance()) effects->LevelUp();
}

void ApplicationManager::AddMultiRewardCoins(int time) {
    if (GameActionManager* effects = GameActionManager::Instance()) effects->SetMultiRewardCoins(time);
}

void ApplicationManager::DebugToString(double value) {
    // The value is formatted as an amount in unit 0.
    LogGame::Log(fmt::format("[Debug] Convert to string: {}", AppendFromUnit(value, 0, false)));
}

}  // namespace mm
