#pragma once
// ApplicationManager: application-wide set-up and services — configuration from the tables,
// frame rate and input mode, the periodic memory clean-up, the moment the player leaves, at most
// one open feature popup, the short alerts, and the amount texts.

#include "src/data/Picture.h"
#include "src/data/RewardEnums.h"
#include "src/shell/AmountText.h"
#include "src/shell/IDialog.h"
#include "src/shell/Singleton.h"

#include <functional>
#include <string>

namespace mm {

class LevelData;
class ItemNodeGroupData;
class Unit;
class RandomReward;
class RewardIcon;

class ApplicationManager : public Singleton<ApplicationManager> {
public:
    // Seconds between two memory clean-ups.
    static constexpr float kCleanInterval = 60.0f;

    void Awake() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

    void InitConfig();
    void LoadLevelParameter();

    void SetDialog(IDialog* dialog);
    void UnSetDialog(IDialog* dialog);
    bool IsDialogEnable = false;
    IDialog* OpenDialog() const { return _IDialog; }

    void AlertNoAdsAvailable();
    void AlertNoDiamond();
    void AlertWheelLuckTimes();
    void AlertNoMissionAvailable();
    void AlertNoMorePark();
    void AlertRelaxTip(const std::string& title, std::function<void()> action);

    const Picture& GetIconReward(RewardEnums::RewardId id) const;
    std::string GetUnit(int unit) const { return _Text.GetUnit(unit); }
    int GetRandomItemReward() const;
    int GetRandomItemTouchBox() const;
    void ClearPlayerData();

    std::string AppendFromUnit(double value, int unit, bool _needFloat) {
        return _Text.AppendFromUnit(value, unit, _needFloat);
    }
    std::string AppendFromUnit(float value, int unit) { return _Text.AppendFromUnit(value, unit); }
    std::string AppendFromUnit(int value, int unit) { return _Text.AppendFromUnit(value, unit); }
    const std::string& GetPlayerCoinsText(double value, int unit) {
        return _Text.GetPlayerCoinsText(value, unit);
    }
    const std::string& GetPlayerCocaText(double value, int unit) {
        return _Text.GetPlayerCocaText(value, unit);
    }

    // Developer controls.
    void AddGold(double value, int unit);
    // One player level up, as if the experience bar had filled (nothing without the board).
    void LevelUp();
    // `time` more seconds of the doubled-coins boost (nothing without the board).
    void AddMultiRewardCoins(int time);
    void DebugToString(double value);

    bool IsUpdate() const { return _IsUpdate; }

private:
    Routine CleanMemory();

    const LevelData* _LevelData = nullptr;
    const ItemNodeGroupData* _ItemNodeGroupData = nullptr;
    const Unit* _Unit = nullptr;
    const RandomReward* _RandomReward = nullptr;
    const RandomReward* _RandomTouchBox = nullptr;
    const RewardIcon* _RewardIcon = nullptr;
    IDialog* _IDialog = nullptr;
    AmountText _Text;
    bool _IsUpdate = false;
};

}  // namespace mm
