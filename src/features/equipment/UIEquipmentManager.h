#pragma once
// UIEquipmentManager: the HUD's row of equipment icons, each with its multiplier, and the clocks
// of the two timed coin boosts: while a boost runs its icon shows and the effect plays; when it
// ends the multiplier drops to 0 and the earnings are recomputed.

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "src/data/EquipmentIconData.h"
#include "src/shell/ActionEventDispatcher.h"
#include "src/shell/Singleton.h"

#include <functional>
#include <map>
#include <string>

namespace mm {

class GameObject;
class ParticleSystem;
class Transform;

class UIEquipmentManager : public Singleton<UIEquipmentManager> {
public:
    using AbilityId = EquipmentEnums::AbilityId;
    // Makes one icon under the parent: a picture (UIEquipmentPicture) and a child "Text".
    using EquipmentPrefab = std::function<GameObject*(Transform* parent)>;

    struct Parts {
        EquipmentIconData IconData;
        EquipmentPrefab _EquipmentPrefab;
        Transform* _EquipmentTransformGrid = nullptr;
        float _OffSetDistance = 0;
        ParticleSystem* FxMultiCoins = nullptr;
    };
    // Set before the object becomes active.
    void SetParts(Parts parts);
    bool WantsUpdate() const override { return false; }

    void Awake() override;
    void OnDestroy() override;

    void RefreshStatusEquipments();
    void RefreshStatusFlightEquipments();
    void UnRegisterAction();

    // The icon made for a key text; null when there is none.
    GameObject* GetIcon(const std::string& key) const;

private:
    struct Boost {
        std::string* lastTime;
        void (*saveLastTime)();
        int* totalTime;
        void (*saveTotalTime)();
        float* multiplier;
        AbilityId id;
        RoutineHandle* routine;
    };

    void Init();
    void RefreshStatus(const Boost& boost, float multiplierWhileOn);
    Routine WaitBoostEnd(int seconds, bool isFlight);
    void SetIconText(AbilityId id);
    void OnRefreshUIEquipments(const std::any& param);
    void OnRefreshUIFlight(const std::any& param);
    bool RefreshIconText(const std::any& param);

    EquipmentIconData _EquipmentIconData;
    EquipmentPrefab _EquipmentPrefab;
    Ref<GameObject> _EquipmentTransformGrid;
    float _OffSetDistance = 0;
    Ref<ParticleSystem> _FxMultiCoins;
    std::map<std::string, Ref<GameObject>> _IconTransform;
    ActionCallback _HandleRefreshUIEquipments;
    ActionCallback _HandleRefreshUIFlight;
    RoutineHandle _RoutineMultiRewardCoins{};
    RoutineHandle _RoutineFlightMultiRewardCoins{};
};

}  // namespace mm
