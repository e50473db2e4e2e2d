#pragma once
// DiamondManager: the diamond shop. Its free offer grants a fixed number of diamonds for a
// rewarded advert and is then locked for 120 s; a second advert offer grants a random number.
// Its view is the UIDiamondManager set by the scene.

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "src/features/diamonds/UIDiamondManager.h"
#include "src/shell/IDialog.h"
#include "src/shell/Singleton.h"

#include <utility>

namespace mm {

class DiamondManager : public Singleton<DiamondManager>, public IDialog {
public:
    void SetView(UIDiamondManager* view) { _UiDiamondManager = view; }
    UIDiamondManager* View() const { return _UiDiamondManager.Get(); }

    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    bool WantsUpdate() const override { return false; }

    void EnableHud() override;
    void DisableHud() override;
    void RefreshTime();
    // An advert offer completed: the diamonds fly to the HUD and the free offer's clock restarts.
    void GrantDiamonds(int quantity);
    // The random offer's diamonds for a draw r in 1..99: mostly 1..5, sometimes 10..14, rarely 23 or 24.
    static int RandomDiamonds(int r);
    // The draw the random offer makes, 1..99, and the fewest and most diamonds it can pay.
    static int DrawRandomDiamonds();
    static std::pair<int, int> RandomDiamondsRange();

    int TimeForWaiting() const { return _TimeForWaiting; }
    bool IsReadyUpdate() const { return _IsReadyUpdate; }

    bool IsUpdate = false;
    bool IsEnable = false;

private:
    Routine UpdateTime();

    Ref<UIDiamondManager> _UiDiamondManager;
    int _TimeForWaiting = 0;
    bool _IsReadyUpdate = false;
};

}  // namespace mm
