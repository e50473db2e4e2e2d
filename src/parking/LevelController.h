#pragma once
// LevelController: owns the level on the field and the live environment, and sequences loading:
// a level under its start panel waits for the first tap, a won level hands over to the next with
// a transition, a replay bounces the cars out and back in.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <glm/glm.hpp>

namespace mm {

class EnvironmentController;
class MovableController;

namespace Orvane {
class Level;
}

class LevelController : public Component {
public:
    // Seconds after the cars start bouncing in until the field takes input.
    static constexpr float kInputDelay = 1.0f;

    static LevelController* Instance() { return instance.Get(); }
    static EnvironmentController* Environment() { return _Environment.Get(); }
    static const Orvane::Level* CurrentLevel() { return _CurrentLevel; }
    static bool IsReplaying() { return isReplaying; }

    // The win reward for a level of `carCount` cars; `currentLevelId` is the count of levels
    // completed before this win.
    static int RewardAmount(int carCount, int currentLevelId);
    // Whether `current`, at its road, must wait for another leaving car on the same road.
    static bool IsOtherFinishingMovableClose(const MovableController* current);

    static void Init();
    static void InitLevelWithLogo(const Orvane::Level& level);
    static void InitLevel(const Orvane::Level& level);
    static void LoadObstaclesAndCars();
    static void InitLevelWithTransition(const Orvane::Level& level);
    static void ReplayLevel();
    static void MovableFinished(MovableController* car);
    static void FinishLevel();
    static glm::vec3 GetFinishPosition(Transform* road);
    static void ResetEnvironment();

    void Awake() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

private:
    static void SwitchInputOnAfterBounce();
    static void PrepareField(const Orvane::Level& level, bool clear);
    Routine Replay();

    static inline Ref<LevelController> instance;
    static inline Ref<EnvironmentController> _Environment;
    static inline const Orvane::Level* _CurrentLevel = nullptr;
    static inline bool isReplaying = false;
    static inline RoutineHandle replayCoroutine;
};

}  // namespace mm
