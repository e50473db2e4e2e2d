#pragma once
// MissionManager: the missions' state. Each active mission counts reported actions toward the
// target of its current stage; a complete stage is claimed for its rewards and the mission moves
// to its next stage, or leaves the list after its last one. Daily quests go back to stage 0 on
// every new UTC date; a countdown tells how long until then.

#include "engine/core/Delegate.h"
#include "src/data/MissionData.h"
#include "src/data/MissionIcon.h"
#include "src/shell/Singleton.h"

#include <any>
#include <functional>
#include <string>
#include <vector>

namespace mm {

class MissionManager : public Singleton<MissionManager> {
public:
    using UpdateTimeCallback = Delegate<void(const std::string&)>;

    struct Mission {
        ::mm::MissionProperty MissionProperty;
        MissionEnums::MissionId MissionId = MissionEnums::MissionId::None;
        int Quantity = 0;
        // The stage is complete: its reward can be claimed.
        bool IsMax = false;
        // The stage was claimed: the next one is loaded by RefreshData.
        bool IsRefresh = false;
    };

    // Scene data; taken from the game data at creation when the scene left them empty.
    std::vector<::mm::MissionData> DailyQuest;
    std::vector<::mm::MissionData> MissionData;
    ::mm::MissionIcon MissionIcon;
    // Grants speed-up seconds; set by the scene that holds the speed-up feature, skipped when empty.
    std::function<void(int seconds)> AddSpeedUp;

    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    bool WantsUpdate() const override { return false; }

    // Claims the complete stage of `id`: grants its rewards and loads the next stage.
    void OnGetReward(MissionEnums::MissionId id);
    int GetQuantity(MissionEnums::MissionId id) const;
    int GetQuantityTarget(MissionEnums::MissionId id) const;
    // The mission's record; one whose stage Level is -1 when the id has no active mission.
    Mission GetMissionData(MissionEnums::MissionId id) const;
    std::string GetDescription(MissionEnums::MissionId id, const ::mm::MissionProperty& stage) const;
    // The countdown to the next daily reset, "HH:mm:ss".
    std::string GetTimeDailyQuest() const;
    // Recomputes the countdown; `is_update` also starts its once-a-second routine.
    void RefreshTime(bool is_update);
    void AddListenerUpdateTime(UpdateTimeCallback callback);
    void RemoveListenerUpdateTime(const UpdateTimeCallback& callback);

    // Adds `q` to the mission's progress, up to its target.
    void SetQuantity(MissionEnums::MissionId id, int q);
    void RefreshSave();
    void RefreshInstance();

    const std::vector<Mission>& Missions() const { return _Missions; }
    double NextTimeForDailyQuest() const { return _NextTimeForDailyQuest; }
    bool IsUpdateTime() const { return _IsUpdateTime; }

private:
    void OnUpdateMergeItems(const std::any& param);
    void OnUpdateGetBonus(const std::any& param);
    void OnCompletedTutorial(const std::any& param);
    void OnUpgradeItems(const std::any& param);
    void OnBuyItem(const std::any& param);
    void OnTapItem(const std::any& param);
    void OnTapBox(const std::any& param);
    void CountAction(MissionEnums::MissionId id);
    void RegisterHandlers(bool isRegister);

    bool IsMaxMission(MissionEnums::MissionId id, int level) const;
    // Daily tables first, then the kept ones.
    template <class F>
    void ForEachTable(F&& visit) const;
    Mission* FindMission(MissionEnums::MissionId id);
    const Mission* FindMission(MissionEnums::MissionId id) const;
    void GrantReward(const MissionReward& reward);
    void OnGetRewardCompleted(MissionEnums::MissionId id);
    void ClearData(MissionEnums::MissionId id);
    void RefreshData();
    Routine UpdateTime();

    std::vector<Mission> _Missions;
    double _NextTimeForDailyQuest = 0;
    bool _IsUpdateTime = false;
    Event<const std::string&> OnUpdateTime;
};

}  // namespace mm
