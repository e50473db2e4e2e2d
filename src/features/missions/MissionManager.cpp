/*
 * Holds the list of active missions, built from the saved levels and values together with the
 * mission tables. Game actions arrive as mission events, raise a mission's quantity and save it;
 * once the target is reached, counting stops until the reward is claimed. A claim grants the
 * rewards, saves the next level, then reloads or drops the mission, and posts an event so that the
 * rows redraw. A separate routine counts down to the next day and rebuilds the list when it
 * reaches zero. Outside this list the only lasting state is in PlayerData, so each change of
 * progress is written there at once.
 */
#include "src/features/missions/MissionManager.h"

#include "engine/core/Log.h"
#include "engine/i18n/Localization.h"
#include "src/board/GameActionManager.h"
#include "src/board/GameManager.h"
#include "src/data/GameConfig.h"
#include "src/data/GameData.h"
#include "src/data/PlayerData.h"
#include "src/features/hud/CoinPayout.h"
#include "src/features/hud/DiamondPayout.h"
#include "src/features/missions/MissionManagerExtension.h"
#include "src/settings/ApplicationLanguage.h"
#include "src/settings/StringExtensions.h"
#include "src/shell/ActionManagerExtension.h"
#include "src/shell/Helper.h"

#include <algorithm>
#include <chrono>

namespace mm {
namespace {

using Id = MissionEnums::MissionId;

// The coin flight of a cash reward shows this many coins, whatever the amount.
constexpr int kCashFlightCoins = 10;
// Cash rewards are thousands of coins.
constexpr int kCashUnit = 1;

// The interface text in the current language; before the language manager has run, straight
// from the localisation.
std::string InterfaceText(const std::string& text, std::string_view key) {
    return text.empty() ? Localization::Shared().Get(key) : text;
}

std::chrono::seconds SecondsSince(const DateTime& from, const DateTime& to) {
    return std::chrono::duration_cast<std::chrono::seconds>(to - from);
}

}  // namespace

void MissionManager::Awake() {
    Singleton::Awake();
    // A second copy stops here, so it neither registers handlers, which would count each action
    // twice, nor touches the saved progress.
    if (!IsInstance()) return;
    if (DailyQuest.empty() && MissionData.empty()) {
        const GameData& data = GameData::Current();
        DailyQuest = data.DailyQuest;
        MissionData = data.Missions;
        MissionIcon = data.MissionIcons;
    }
    RegisterHandlers(true);
    // RefreshSave clears the list and RefreshInstance appends to it, so the order cannot be
    // swapped: the appended missions would be lost.
    RefreshSave();
    RefreshInstance();
    ActionManagerExtension::PostActionEvent(this, ActionEnums::ActionID::RefreshUICompleteMission);
}

void MissionManager::OnDestroy() {
    // Only the copy that registered the handlers removes them, and this happens before the base
    // class's own teardown.
    if (IsInstance() && MissionEventDispatcher::Instance()) RegisterHandlers(false);
    Singleton::OnDestroy();
}

void MissionManager::OnApplicationPause(bool paused) {
    // The countdown runs on waited seconds, so after a pause it is computed anew from the clock.
    if (!paused) RefreshTime(false);
}

void MissionManager::RegisterHandlers(bool isRegister) {
    const std::pair<Id, void (MissionManager::*)(const std::any&)> handlers[] = {
        {Id::Merge, &MissionManager::OnUpdateMergeItems},
        {Id::GetBonus, &MissionManager::OnUpdateGetBonus},
        {Id::Tutorial, &MissionManager::OnCompletedTutorial},
        {Id::UpgradeItem, &MissionManager::OnUpgradeItems},
        {Id::BuyItem, &MissionManager::OnBuyItem},
        {Id::TapOnItem, &MissionManager::OnTapItem},
        {Id::TapOnBox, &MissionManager::OnTapBox},
    };
    for (const auto& [id, method] : handlers) {
        // The same object and method give a matching callback both times, so no handler has to be
        // stored for its later removal.
        MissionCallback callback = MissionCallback::From(this, method);
        if (isRegister)
            MissionManagerExtension::RegisterMissionEvent(this, id, std::move(callback));
        else
            MissionManagerExtension::RemoveMissionEvent(this, id, callback);
    }
}

void MissionManager::OnUpdateMergeItems(const std::any&) {
    CountAction(Id::Merge);
}
void MissionManager::OnUpdateGetBonus(const std::any&) {
    CountAction(Id::GetBonus);
}
// Registered like the others, but finishing the tutorial adds no progress.
void MissionManager::OnCompletedTutorial(const std::any&) {}
void MissionManager::OnUpgradeItems(const std::any&) {
    CountAction(Id::UpgradeItem);
}
void MissionManager::OnBuyItem(const std::any&) {
    CountAction(Id::BuyItem);
}
void MissionManager::OnTapItem(const std::any&) {
    CountAction(Id::TapOnItem);
}
void MissionManager::OnTapBox(const std::any&) {
    CountAction(Id::TapOnBox);
}

void MissionManager::CountAction(Id id) {
    SetQuantity(id, 1);
    // Sent even when SetQuantity changed nothing, for example for a mission that is already
    // complete; listeners read the current value themselves.
    ActionManagerExtension::PostActionEvent(this, ActionEnums::ActionID::UpdateMissionValue, id);
}

template <class F>
void MissionManager::ForEachTable(F&& visit) const {
    // The type is written with its namespace because the member MissionData hides it inside this
    // class. The flag tells daily tables (true) from kept ones (false).
    for (const ::mm::MissionData& table : DailyQuest) visit(table, true);
    for (const ::mm::MissionData& table : MissionData) visit(table, false);
}

MissionManager::Mission* MissionManager::FindMission(Id id) {
    auto found =
        std::find_if(_Missions.begin(), _Missions.end(), [&](const Mission& m) { return m.MissionId == id; });
    return found == _Missions.end() ? nullptr : &*found;
}

// Reuses the search above; the result is const again, so callers cannot change the record through
// it.
const MissionManager::Mission* MissionManager::FindMission(Id id) const {
    return const_cast<MissionManager*>(this)->FindMission(id);
}

// True when no table lists the id, so a saved level without a table never becomes a mission. If
// several tables share the id, the level must be past the end in all of them.
bool MissionManager::IsMaxMission(Id id, int level) const {
    bool isListed = false;
    bool isMax = true;
    ForEachTable([&](const ::mm::MissionData& table, bool) {
        if (table.GetId() != id) return;
        isListed = true;
        isMax = isMax && table.IsMaxLevel(level);
    });
    return !isListed || isMax;
}

// With a target of 10 and 9 done, adding 3 stores 10 and marks the stage complete; the surplus is
// dropped. From then on further actions are ignored until the claim loads the next stage.
void MissionManager::SetQuantity(Id id, int q) {
    Mission* mission = FindMission(id);
    if (!mission || mission->IsMax) return;
    mission->Quantity += q;
    if (mission->Quantity >= mission->MissionProperty.QuantityTarget) {
        mission->Quantity = mission->MissionProperty.QuantityTarget;
        mission->IsMax = true;
    }
    // Saved at the capped value, which RefreshSave later compares with the target to recognise a
    // complete stage.
    PlayerData::SaveMissionValue(static_cast<int>(id), mission->Quantity);
}

int MissionManager::GetQuantity(Id id) const {
    const Mission* mission = FindMission(id);
    return mission ? mission->Quantity : 0;
}

int MissionManager::GetQuantityTarget(Id id) const {
    const Mission* mission = FindMission(id);
    return mission ? mission->MissionProperty.QuantityTarget : 0;
}

// Returns a copy, so the caller can keep it while the list changes.
MissionManager::Mission MissionManager::GetMissionData(Id id) const {
    if (const Mission* mission = FindMission(id)) return *mission;
    Mission none;
    none.MissionId = id;
    none.MissionProperty.Level = -1;
    return none;
}

std::string MissionManager::GetDescription(Id id, const ::mm::MissionProperty& stage) const {
    std::string text;
    switch (id) {
        case Id::Merge:
            text = InterfaceText(ApplicationLanguage::Text_description_mission_merge,
                                 "Text_description_mission_merge");
            break;
        case Id::GetBonus:
            text = InterfaceText(ApplicationLanguage::Text_description_mission_get_bonus,
                                 "Text_description_mission_get_bonus");
            break;
        case Id::UpgradeItem:
            text = InterfaceText(ApplicationLanguage::Text_description_mission_upgrade_item,
                                 "Text_description_mission_upgrade_item");
            break;
        case Id::BuyItem:
            text = InterfaceText(ApplicationLanguage::Text_description_mission_buy_item,
                                 "Text_description_mission_buy_item");
            break;
        case Id::TapOnItem:
            text = InterfaceText(ApplicationLanguage::Text_description_tap_to_open,
                                 "Text_description_tap_to_open");
            break;
        case Id::TapOnBox:
            // Counted at the HUD's gift box, not at the boxes on the board.
            text = InterfaceText(ApplicationLanguage::Text_description_mission_tap_box,
                                 "Text_description_mission_tap_box");
            break;
        // Ids without a text, such as Tutorial, return an empty string and skip the step that puts
        // in the target number.
        default:
            return {};
    }
    return StringExtensions::WithNumber(std::move(text), stage.QuantityTarget);
}

// Starts the daily quests anew if the date moved on, then rebuilds the whole list from the saved
// data. Existing records are thrown away, so pointers from FindMission must not be kept across
// this call.
void MissionManager::RefreshSave() {
    const DateTime today = Helper::ParseTime(Helper::GetUtcTimeStringNonHours());
    // A day in the future (the clock went back) would hold the quests and their countdown for as
    // long as the clock is behind: today becomes the quests' day, without a new start.
    if (Helper::ParseTime(PlayerData::_LastTimeDailyQuest) > today) {
        PlayerData::_LastTimeDailyQuest = Helper::GetUtcTimeStringNonHours();
        PlayerData::SaveTimeDailyQuest();
    }
    const DateTime last = Helper::ParseTime(PlayerData::_LastTimeDailyQuest);
    // Both values are dates without hours, so this counts changes of date, not spans of 24 hours:
    // a save from late yesterday gives 1 just after midnight. Several missed days still lead to a
    // single reset.
    const auto days = std::chrono::floor<std::chrono::days>(today - last).count();
    if (days > 0) {
        PlayerData::_LastTimeDailyQuest = Helper::GetUtcTimeStringNonHours();
        PlayerData::SaveTimeDailyQuest();
        // Only the daily tables go back to level and value 0; the kept missions continue where
        // they were.
        for (const ::mm::MissionData& table : DailyQuest) {
            PlayerData::SaveMissionLevel(static_cast<int>(table.GetId()), 0);
            PlayerData::SaveMissionValue(static_cast<int>(table.GetId()), 0);
        }
        Log::Info("[Mission Manager] New day: the daily quests start again");
    }

    _Missions.clear();
    const int count = static_cast<int>(PlayerData::MissionLevel.size());
    // The position in the saved levels is the mission id as a number; position 0 is left out.
    for (int i = 1; i < count; ++i) {
        const Id id = static_cast<Id>(i);
        // Missions past their last stage, and ids without a table, do not enter the list.
        if (IsMaxMission(id, PlayerData::GetMissionLevel(i))) continue;
        Mission mission;
        mission.MissionId = id;
        mission.Quantity = PlayerData::GetMissionValue(i);
        _Missions.push_back(mission);
    }
    // The records hold only id and quantity so far; the stage for the saved level comes from the
    // matching table.
    ForEachTable([&](const ::mm::MissionData& table, bool) {
        for (Mission& mission : _Missions) {
            if (mission.MissionId != table.GetId()) continue;
            mission.MissionProperty =
                table.GetMissionProperty(PlayerData::GetMissionLevel(static_cast<int>(mission.MissionId)));
            // Restores a claim that was still open: a saved value of 10 with a target of 10 is
            // claimable again after a restart.
            mission.IsMax = mission.Quantity == mission.MissionProperty.QuantityTarget;
        }
    });
}

// Adds the table missions that the loop over the saved levels did not bring in, starting at
// quantity 0. Missions already in the list keep their progress, because the lookup skips them.
void MissionManager::RefreshInstance() {
    ForEachTable([&](const ::mm::MissionData& table, bool) {
        const Id id = table.GetId();
        const int stage = PlayerData::GetMissionLevel(static_cast<int>(id));
        // A mission past its last stage stays out: it has nothing left to count or claim.
        if (FindMission(id) || IsMaxMission(id, stage)) return;
        Mission mission;
        mission.MissionId = id;
        mission.MissionProperty = table.GetMissionProperty(stage);
        _Missions.push_back(mission);
    });
}

void MissionManager::OnGetReward(Id id) {
    const Mission* mission = FindMission(id);
    if (!mission || !mission->IsMax) {
        // A stage is paid once, when complete: anything else would pay it again and again.
        Log::Warning("[Mission Manager] No complete mission to claim with ID: {}", static_cast<int>(id));
        return;
    }
    // Copied, because the pointer leads into the list, and granting calls other systems that could
    // change it; the claim itself may also erase the record afterwards.
    const std::vector<MissionReward> rewards = mission->MissionProperty._MissionReward;
    for (const MissionReward& reward : rewards) GrantReward(reward);
    OnGetRewardCompleted(id);
}

// The meaning of the value depends on the reward: a multiplier passed to the effects, an amount of
// diamonds, seconds of speed-up, or a number of boxes. A cash value of 5 is paid as 5 thousand and
// shown as ten flying coins.
void MissionManager::GrantReward(const MissionReward& reward) {
    GameActionManager* effects = GameActionManager::Instance();
    const int v = reward.Value;
    switch (reward.RewardId) {
        case RewardEnums::RewardId::X5RewardCoins:
            if (effects) effects->SetMultiRewardCoins(v);
            break;
        case RewardEnums::RewardId::Diamonds:
            PayDiamondsToCounter(v);
            break;
        case RewardEnums::RewardId::SpeedUp:
            if (AddSpeedUp) AddSpeedUp(v);
            break;
        case RewardEnums::RewardId::Box:
            if (GameManager* board = GameManager::Instance())
                for (int i = 0; i < v; ++i) board->SetRandomReward();
            break;
        case RewardEnums::RewardId::Cash:
            PayCoinsToCounter(v, kCashUnit, kCashFlightCoins);
            ActionManagerExtension::PostActionEvent(nullptr, ActionEnums::ActionID::UpdateEarningCoins);
            break;
    }
}

// ClearData saves the new level and sets the mark that RefreshData looks for, so it must run
// first. The event goes out last, when listeners can already read the next stage.
void MissionManager::OnGetRewardCompleted(Id id) {
    ClearData(id);
    RefreshData();
    ActionManagerExtension::PostActionEvent(this, ActionEnums::ActionID::RefreshLayoutMission, id);
}

// Moves a claimed mission on by one level. Only a complete record is touched, so the level cannot
// rise without a finished stage.
void MissionManager::ClearData(Id id) {
    for (auto it = _Missions.begin(); it != _Missions.end();) {
        if (it->MissionId != id || !it->IsMax) {
            ++it;
            continue;
        }
        const int stage = PlayerData::GetMissionLevel(static_cast<int>(id)) + 1;
        PlayerData::SaveMissionLevel(static_cast<int>(id), stage);
        // The new level is tested, not the old one: a mission that has just finished its last
        // stage leaves the list, and the others wait for RefreshData. After erase the iterator
        // already stands on the next record, so only the other branches advance it.
        if (IsMaxMission(id, stage)) {
            it = _Missions.erase(it);
        } else {
            it->IsRefresh = true;
            ++it;
        }
    }
}

// Loads the next stage into the marked records. Progress starts at 0 and is saved as 0; otherwise
// the finished stage's value would count toward the new target after a restart.
void MissionManager::RefreshData() {
    ForEachTable([&](const ::mm::MissionData& table, bool) {
        for (Mission& mission : _Missions) {
            if (mission.MissionId != table.GetId() || !mission.IsRefresh) continue;
            const int id = static_cast<int>(mission.MissionId);
            mission.Quantity = 0;
            mission.MissionProperty = table.GetMissionProperty(PlayerData::GetMissionLevel(id));
            mission.IsMax = false;
            // Removing the mark keeps a later table or a later call from resetting the new
            // progress.
            mission.IsRefresh = false;
            PlayerData::SaveMissionValue(id, 0);
            break;
        }
    });
}

std::string MissionManager::GetTimeDailyQuest() const {
    return Helper::ConvertToTime(static_cast<int>(_NextTimeForDailyQuest));
}

// The time left is the full span minus the seconds since the saved quest day began: 3600 seconds
// into the day leave the span less 3600. A saved day ahead of the clock would give more than the
// span, and an old one less than 0; the clamp catches both.
void MissionManager::RefreshTime(bool is_update) {
    const auto since = SecondsSince(Helper::ParseTime(PlayerData::_LastTimeDailyQuest), Helper::GetUtcTime());
    // Never longer than a day, whatever the clock did.
    _NextTimeForDailyQuest = std::clamp(
        static_cast<double>(GameConfig::MaxTimeForNextDailyQuest) - static_cast<double>(since.count()), 0.0,
        static_cast<double>(GameConfig::MaxTimeForNextDailyQuest));
    // The flag allows one routine at a time; a second one would take two seconds off the countdown
    // every second.
    if (is_update && !_IsUpdateTime) {
        _IsUpdateTime = true;
        StartRoutine(UpdateTime());
    }
}

// Waits a second before each step. At 1 second left it takes one off and reports zero to the
// listeners; the following step finds nothing left and rebuilds the missions.
Routine MissionManager::UpdateTime() {
    while (true) {
        co_await WaitForSeconds{1};
        if (_NextTimeForDailyQuest > 0) {
            _NextTimeForDailyQuest -= 1;
            OnUpdateTime.Invoke(Helper::ConvertToTime(static_cast<int>(_NextTimeForDailyQuest)));
            continue;
        }
        // The zero alone resets nothing: RefreshSave compares the dates again and starts the daily
        // quests anew only if the day has changed.
        RefreshSave();
        RefreshInstance();
        ActionManagerExtension::PostActionEvent(this, ActionEnums::ActionID::RefreshLayoutMission);
        // The routine ends here, and with the flag cleared the next RefreshTime(true) can start
        // another.
        _IsUpdateTime = false;
        co_return;
    }
}

void MissionManager::AddListenerUpdateTime(UpdateTimeCallback callback) {
    OnUpdateTime += std::move(callback);
}

void MissionManager::RemoveListenerUpdateTime(const UpdateTimeCallback& callback) {
    OnUpdateTime -= callback;
}

}  // namespace mm
