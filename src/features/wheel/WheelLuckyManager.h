#pragma once
// WheelLuckyManager: the wheel of luck. The player holds up to three spins, each also paid by a
// rewarded advert; a spent spin comes back 180 s after the refill clock started (it starts when
// the player spins from a full stock). The reward is drawn and granted before the wheel turns; a tap
// on the reward pop-up shows it arriving. Its view is the UIWheelLucky set by the scene.

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "src/data/RewardEnums.h"
#include "src/features/wheel/UIWheelLucky.h"
#include "src/shell/IDialog.h"
#include "src/shell/Singleton.h"

namespace mm {

class WheelLuckyData;

class WheelLuckyManager : public Singleton<WheelLuckyManager>, public IDialog {
public:
    // Seconds of absence that can refill the stock: three refills.
    static constexpr int kMaxElapsedSeconds = 540;

    // Scene values, set before the manager wakes.
    void SetView(UIWheelLucky* view) { _UiWheelLucky = view; }
    void SetWheel(float speedRotation, int maxRoundRotation, int maxPartItem) {
        _SpeedRotation = speedRotation;
        _MaxRoundRotation = maxRoundRotation;
        _MaxPartItem = maxPartItem;
    }
    UIWheelLucky* View() const { return _UiWheelLucky.Get(); }

    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    bool WantsUpdate() const override { return false; }

    void EnableWheelLuckyManager();
    void DisableWheelLuckyManager();
    void EnableHud() override;
    void DisableHud() override;
    void DoSpinLuckyWheel();
    void DoSpin();
    void OnCompletedRotation();
    void TapToGetReward();
    // Shows the granted reward arriving (diamonds fly to their counter) and frees the wheel.
    void DoCompletedRotation();
    void RefreshTime();
    void OnGetRewardCompleted() { IsBusy = false; }

    RewardEnums::RewardId RewardId() const { return _RewardId; }
    int TimeForWaiting() const { return _TimeForWaiting; }
    bool IsReadyUpdate() const { return _IsReadyUpdate; }
    // Where the wheel stops for sector `index`: the middle of the sector after the full turns.
    float TargetAngle(int index) const;

    bool IsReadyToGetReward = false;
    bool IsBusy = false;
    bool IsUpdate = false;
    bool IsEnable = false;

private:
    Routine UpdateTime();
    void GrantReward();

    Ref<UIWheelLucky> _UiWheelLucky;
    const WheelLuckyData* _WheelLuckyData = nullptr;
    float _SpeedRotation = 12;
    int _MaxRoundRotation = 3;
    int _MaxPartItem = 8;
    bool _IsReadyUpdate = false;
    RewardEnums::RewardId _RewardId = RewardEnums::RewardId::Diamonds;
    int _TimeForWaiting = 0;
};

}  // namespace mm
