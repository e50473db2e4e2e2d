#pragma once
// GameController: the parking scene's flow. At scene start it shows the player's level under
// the start panel; the first tap starts play; the last car leaving wins the level, whose reward
// is offered tripled for a rewarded advert; then the next level follows with a transition.
// Progress lives in the parking settings store; the selected skins come from the skin store.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "src/parking/GameConfigurations.h"
#include "src/parkingdata/StoreHost.h"

#include <memory>

namespace mm {

class CarSkinProduct;
class EnvironmentSkinProduct;
class StoreProduct;

namespace Orvane {
class Level;
class LevelDatabase;
}  // namespace Orvane

class GameController : public Component {
public:
    explicit GameController(std::shared_ptr<const Orvane::LevelDatabase> database,
                            GameConfigurations configurations = GameConfigurations::Default());

    static GameController* Instance() { return instance.Get(); }
    static const Orvane::LevelDatabase* LevelDatabase();
    static const GameConfigurations& Configurations();

    static inline CarSkinProduct* characterSkinProduct = nullptr;
    static inline EnvironmentSkinProduct* environmentSkinProduct = nullptr;
    static inline bool StartStage = false;
    static inline bool WinStage = false;

    // Persistent progress (the parking settings store).
    static int CurrentLevelId();
    static void SetCurrentLevelId(int id);
    static int ActualLevelId();
    static void SetActualLevelId(int id);
    static int EnvironmentSkinId();
    static int CoinsCount();

    // The level to play after `currentLevelId` levels: in order the first time through, then a
    // random one of the hardest fifth other than `previousActual`.
    static int NextActualLevel(int currentLevelId, int previousActual, int levelsCount);

    static void StartLevel(int levelId, bool withLogo);
    static void StartGame();
    static void CalculateNextLevel(bool withTransition);
    // Stores the next level as the player's; the field still shows the won one.
    static void AdvanceLevel();
    // Opens the stored level: what follows AdvanceLevel once the win has been shown.
    static void PlayActualLevel(bool withTransition);
    static void StartLevelWithTransition(int levelId);
    static void FinishLevel();
    static void SkipLevel();
    static void ReplayLevel();
    static void CollectCoins(int amount);
    static void SpendCoins(int amount);
    static void SetCarSkin(CarSkinProduct* product);
    static void SetEnvironmentSkin(EnvironmentSkinProduct* product);
    void OnProductSelected(StoreProduct* product);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

private:
    // A stored level id the database does not hold any more plays the first level.
    static const Orvane::Level* LevelOrFirst(int levelId);

    std::shared_ptr<const Orvane::LevelDatabase> _LevelDatabase;
    GameConfigurations _GameConfigurations;
    std::unique_ptr<StoreHost> _StoreHost;
    static inline Ref<GameController> instance;
};

}  // namespace mm
