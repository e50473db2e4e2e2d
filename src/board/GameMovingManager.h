#pragma once
// GameMovingManager: the track. Each car on it runs an endless closed path movement whose laps
// pay out; a speed-up makes every car drive 4.5 times as fast, eased in and out.
#include "engine/tween/PathTween.h"
#include "src/board/IMoving.h"
#include "src/data/ItemNodeData.h"
#include "src/shell/ActionEventDispatcher.h"
#include "src/shell/Singleton.h"

#include <glm/vec3.hpp>

#include <vector>

namespace mm {

class GameMovingManager : public Singleton<GameMovingManager> {
public:
    static constexpr float kSpeedUp = 4.5f;
    // Seconds over which a car reaches its speed (and a speed change is eased).
    static constexpr float kSpeedRampSeconds = 0.25f;
    // A restored car starts after a random delay up to this.
    static constexpr float kMaxStartDelay = 0.5f;
    static constexpr float kRegisterPopScale = 1.3f;

    // Scene settings: the path's waypoints in order, and where a newly placed car starts.
    std::vector<Transform*> _TransformsPathMoving;
    int _StartIndexPoint = 0;

    void Awake() override;
    void OnDestroy() override;

    void RegisterMoving(IMoving* iMoving, const ItemNodeData* itemNodeData, int indexPoint, float time);
    void UnRegisterMoving(IMoving* iMoving);
    bool IsMovingCars() const { return !_IMovingObject.empty(); }
    void OnSpeedUp(bool on);

    float GetSpeed() const { return _Speed; }
    bool IsSpeedUp() const { return _IsSpeedUp; }
    int CountMoving() const { return static_cast<int>(_IMovingObject.size()); }
    // The path movement of a listed car (an inactive handle for one not listed).
    PathTween GetTween(const IMoving* iMoving) const;
    bool WantsUpdate() const override { return false; }

private:
    void HandleSpeedUp(const std::any& param);
    int IndexOf(const IMoving* iMoving) const;
    static void PayLap(const ItemNodeData* data);

    std::vector<PathTween> _TweenObject;
    std::vector<IMoving*> _IMovingObject;
    std::vector<glm::vec3> _PositionPath;
    float _Speed = 1;
    bool _IsSpeedUp = false;
    ActionCallback _SpeedUpCallback;
};

}  // namespace mm
