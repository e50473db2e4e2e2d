#pragma once
// UIMissionManager: the mission popup — the daily quest rows with their progress and rewards,
// complete ones first, and a notice with the countdown to the next daily reset once no daily
// quest is left.

#include "engine/core/Object.h"
#include "src/data/MissionEnums.h"
#include "src/features/missions/MissionManager.h"
#include "src/shell/ActionEventDispatcher.h"
#include "src/shell/IDialog.h"
#include "src/shell/Singleton.h"

#include <string>
#include <vector>

namespace mm {

class GameObject;
class MissionItems;
class Text;
class Transform;

class UIMissionManager : public Singleton<UIMissionManager>, public IDialog {
public:
    // Player level from which closing may suggest a break with a video.
    static constexpr int kLevelRelaxTip = 13;
    // A draw of 0..99 at or above this shows the tip (24 chances in 100).
    static constexpr int kRelaxTipThreshold = 76;

    // Scene references, set by the scene builder before the object becomes active.
    struct Parts {
        GameObject* _TransformHub = nullptr;
        Transform* Panel = nullptr;  // pops in on opening
        Transform* _TransformViewDailyMission = nullptr;
        GameObject* _OutOfDailyQuest = nullptr;
        Text* _TextTimeDailyReset = nullptr;
        Text* label_daily_quest = nullptr;
        float RowHeight = 200;  // rows are stacked top down in sibling order
        float RowGap = 14;
    };
    void SetParts(const Parts& parts);

    void Awake() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

    void EnableHud() override;
    void DisableHud() override;
    // The close button.
    void Close();

    void InitDailyMission();
    void OnUpdateMissionValue(MissionEnums::MissionId id);
    void RefreshOutOfDailyQuest();

    const std::vector<Ref<MissionItems>>& DailyMissionItems() const { return _DailyMissionItems; }
    int QuantityDailyQuest() const { return _QuantityDailyQuest; }
    bool IsOpen() const { return _IsOpen; }
    bool IsEnableNoticeOutOfDailyQuest = false;

private:
    void OnRefreshLayoutMission(const std::any& param);
    void OnUpdateMissionValueEvent(const std::any& param);
    void OnUpdateTime(const std::string& text);
    void LayoutRows();

    Parts _Parts;
    std::vector<Ref<MissionItems>> _DailyMissionItems;
    int _QuantityDailyQuest = 0;
    bool _IsOpen = false;
    ActionCallback _RefreshLayoutHandler;
    ActionCallback _UpdateValueHandler;
};

}  // namespace mm
