#pragma once
// SpeedUpManager: the speed-up boost. Each activation adds seconds to a stored remaining time
// (capped); the time runs down once a second while the merge scene runs and survives restarts.
// While it runs the track drives faster (event SpeedUp). Also the speed-up popup's dialog.

#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "src/features/speedup/UISpeedUpManager.h"
#include "src/shell/IDialog.h"
#include "src/shell/Singleton.h"

#include <string>

namespace mm {

class SpeedUpManager : public Singleton<SpeedUpManager>, public IDialog {
public:
    // The rest tip offered when a tired player closes the popup.
    static constexpr int kRestTipLevel = 16;
    static constexpr int kRestTipRoll = 81;  // of 0..99

    // Set before the object becomes active: the start-up writes the view's texts.
    void SetView(UISpeedUpManager* view) { _UiSpeedUpManager = view; }
    UISpeedUpManager* View() const { return _UiSpeedUpManager.Get(); }
    bool WantsUpdate() const override { return false; }

    void Awake() override;
    void OnDestroy() override;

    void EnableHud() override;
    void DisableHud() override;
    void FreeSpeedUp();
    void BuySpeedUpDiamonds();
    void OnBuySpeedUpCompleted();
    void AddSpeedUP(int quantity);
    static bool IsEnableSpeedUp();

    void RegisterSpeedUpHub(const Event<bool>::Handler& handler);
    void RegisterSpeedUpTime(const Event<const std::string&>::Handler& handler);
    void UnRegisterSpeedUpHub(const Event<bool>::Handler& handler);
    void UnRegisterSpeedUpTime(const Event<const std::string&>::Handler& handler);

    bool IsReadyToUse = false;
    bool IsUpdate = false;
    bool IsDisplaySpeedUp = false;
    int CurrentTime() const { return _CurrentTime; }

private:
    Routine UpdateTime();
    void StepTime();

    Ref<UISpeedUpManager> _UiSpeedUpManager;
    int _CurrentTime = 0;
    // A stray close (the popup not open) shows no effect and offers no tip.
    bool _IsOpen = false;
};

}  // namespace mm
