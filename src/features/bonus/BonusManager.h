#pragma once
// BonusManager: the bonus car. It shows up on the board three minutes after the last bonus was
// taken; tapping it opens a popup that trades a rewarded advertisement for a timed coin boost,
// a few random cars or diamonds. The kind on offer is drawn once per scene.

#include "engine/core/Object.h"
#include "src/data/BonusEnums.h"
#include "src/shell/ActionEventDispatcher.h"
#include "src/shell/IDialog.h"
#include "src/shell/Singleton.h"

#include <glm/vec3.hpp>

namespace mm {

class BonusData;
class UIBonusManager;

class BonusManager : public Singleton<BonusManager>, public IDialog {
public:
    // The bonus car's tap area in scene units, centred on the car (strict edges).
    float _WidthBonusCar = 1.2f;
    float _HeightBonusCar = 1.2f;
    // Whether the tutorial lets the player tap the car.
    bool IsReady = false;

    // Scene set-up, before the object becomes active.
    void SetView(UIBonusManager* view) { _UiBonusManager = view; }
    void SetBonusCar(GameObject* car) { _TransformBonus = car; }
    void SetBonusId(BonusEnums::BonusId id) { _BonusId = id; }

    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

    void EnableBonusManager();
    void DisableBonusManager();
    void EnableHud() override;
    void DisableHud() override;
    void WatchAdsForReward();
    // Grants the reward on offer; the advertisement's completion.
    void OnWatchAdsCompleted();
    void PostPositionBonusReward(const glm::vec3& position);
    void OnInteractUI(bool state) { IsReady = state; }
    void RefreshAppearBonusReward();
    void UnRegisterAction();

    BonusEnums::BonusId BonusId() const { return _BonusId; }
    bool IsEnableBonusReward() const { return _IsEnableBonusReward; }
    bool IsEnable() const { return _IsEnable; }

private:
    Routine AppearBonusReward();
    void OnSetStateInteractUI(const std::any& state);

    Ref<UIBonusManager> _UiBonusManager;
    const BonusData* _BonusData = nullptr;
    Ref<GameObject> _TransformBonus;
    BonusEnums::BonusId _BonusId = BonusEnums::BonusId::None;
    bool _IsEnableBonusReward = false;
    bool _IsEnable = false;
    glm::vec3 position_bonus{0};
    RoutineHandle _AppearRoutine;
    ActionCallback _InteractHandler;
};

}  // namespace mm
