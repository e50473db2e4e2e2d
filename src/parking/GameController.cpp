/*
 * Runs the parking mode from level to level and keeps progress, coins and chosen skins in
 * SettingsStore. Start puts up the saved level and waits in StartStage; StartGame then loads
 * obstacles and cars; FinishLevel or SkipLevel sets WinStage; CalculateNextLevel saves the next
 * level ids and plays that level. The static methods reach the level database through the live
 * instance, and much of the work is handed on to the level, camera, interface and pool classes. A
 * skin change rebuilds the matching pools and refills the field only if a game is under way.
 */
#include "src/parking/GameController.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "src/parking/CameraController.h"
#include "src/parking/GameAudioController.h"
#include "src/parking/LevelController.h"
#include "src/parking/LevelObjectsSpawner.h"
#include "src/parking/LevelPoolHandler.h"
#include "src/parking/ObjectPool.h"
#include "src/parking/TutorialController.h"
#include "src/parking/UIController.h"
#include "src/parking/UITouchHandler.h"
#include "src/parkingdata/CarSkinProduct.h"
#include "src/parkingdata/EnvironmentSkinProduct.h"
#include "src/parkingdata/LevelDatabase.h"
#include "src/parkingdata/SettingsStore.h"
#include "src/parkingdata/StoreController.h"
#include "src/shell/SceneEnums.h"

#include <algorithm>

namespace mm {
namespace {

using Orvane::SettingsKey;
using Orvane::SettingsStore;

// What the skin store asks of the game: the coin purse, the skin switch and the button sound.
class ParkingStoreHost : public StoreHost {
public:
    // Each call goes straight to a static method, so the host keeps no state of its own.
    int CoinsCount() const override { return GameController::CoinsCount(); }
    void SpendCoins(int amount) override { GameController::SpendCoins(amount); }
    void SetCarSkin(CarSkinProduct* product) override { GameController::SetCarSkin(product); }
    void SetEnvironmentSkin(EnvironmentSkinProduct* product) override {
        GameController::SetEnvironmentSkin(product);
    }
    void PlayButtonSound() override { GameAudioController::PlayButtonAudio(); }
};

}  // namespace

GameController::GameController(std::shared_ptr<const Orvane::LevelDatabase> database,
                               GameConfigurations configurations)
    : _LevelDatabase(std::move(database)), _GameConfigurations(std::move(configurations)) {}

const Orvane::LevelDatabase* GameController::LevelDatabase() {
    GameController* self = instance.Get();
    return self ? self->_LevelDatabase.get() : nullptr;
}

const GameConfigurations& GameController::Configurations() {
    // Static because a reference to it is returned: callers get valid tilt stages even with no
    // controller alive.
    static const GameConfigurations fallback = GameConfigurations::Default();
    GameController* self = instance.Get();
    return self ? self->_GameConfigurations : fallback;
}

// Rises by one with each level passed and is the number given to the interface. ActualLevelId is
// the database id of the level really played; the two part once the database runs out.
int GameController::CurrentLevelId() {
    return SettingsStore::GetInt(SettingsKey::CurrentLevelID);
}
void GameController::SetCurrentLevelId(int id) {
    SettingsStore::SetInt(SettingsKey::CurrentLevelID, id);
}
int GameController::ActualLevelId() {
    return SettingsStore::GetInt(SettingsKey::ActualLevelID);
}
void GameController::SetActualLevelId(int id) {
    SettingsStore::SetInt(SettingsKey::ActualLevelID, id);
}
int GameController::EnvironmentSkinId() {
    return SettingsStore::GetInt(SettingsKey::EnvironmentSkinID);
}
int GameController::CoinsCount() {
    return SettingsStore::GetInt(SettingsKey::CoinsCountID);
}

int GameController::NextActualLevel(int currentLevelId, int previousActual, int levelsCount) {
    if (currentLevelId < levelsCount) return currentLevelId;
    // With a single level there is nothing else to draw.
    if (levelsCount < 2) return 0;
    // The levels are in order of difficulty: a player past the last one keeps playing the
    // hardest fifth of them, never an early, easy one.
    const int firstTop = levelsCount - std::max(2, levelsCount / 5);
    // At least two levels are in the range, so a draw other than the previous one exists and the
    // loop can end. With 50 levels the range is 40 to 49, with 3 levels it is 1 to 2.
    int drawn = previousActual;
    while (drawn == previousActual) drawn = Random::Range(firstTop, levelsCount);
    return drawn;
}

void GameController::Awake() {
    instance = this;
    _StoreHost = std::make_unique<ParkingStoreHost>();
    Orvane::StoreController::SetHost(_StoreHost.get());
}

void GameController::OnDestroy() {
    // The host and the instance are each checked for still being this controller's own. If a newer
    // controller has replaced this one, its skins, stage flags and pools are shared static state
    // and must be left alone.
    if (Orvane::StoreController::Host() == _StoreHost.get()) Orvane::StoreController::SetHost(nullptr);
    if (instance.Get() != this) return;
    instance = nullptr;
    characterSkinProduct = nullptr;
    environmentSkinProduct = nullptr;
    StartStage = WinStage = false;
    ObjectPool::DestroyAll();
}

void GameController::OnEnable() {
    Orvane::StoreController::OnProductSelected().Add(
        Delegate<void(StoreProduct*)>::From(this, &GameController::OnProductSelected));
}

void GameController::OnDisable() {
    // Has to name the same object and method as OnEnable, since that pair is what identifies the
    // handler to remove.
    Orvane::StoreController::OnProductSelected().Remove(
        Delegate<void(StoreProduct*)>::From(this, &GameController::OnProductSelected));
}

void GameController::Start() {
    if (!_LevelDatabase || _LevelDatabase->LevelsCount() == 0) {
        Log::Error("[Game Controller] No parking levels: back to the merge game");
        SceneManager::LoadScene(SceneEnums::GetSceneString(SceneEnums::SceneID::SceneLoading));
        return;
    }
    if (Orvane::StoreController* store = Orvane::StoreController::instance) {
        // Assigned directly and not through SetCarSkin, which would save the id again and rebuild
        // pools before the level is set up. The cast gives null if the selected product is of
        // another type.
        characterSkinProduct =
            dynamic_cast<CarSkinProduct*>(store->GetSelectedProduct(Orvane::StoreProductType::CharacterSkin));
        environmentSkinProduct = dynamic_cast<EnvironmentSkinProduct*>(
            store->GetSelectedProduct(Orvane::StoreProductType::EnvironmentSkin));
    }
    LevelController::Init();
    StartLevel(ActualLevelId(), true);
    StartStage = true;
    WinStage = false;
}

const Orvane::Level* GameController::LevelOrFirst(int levelId) {
    const Orvane::LevelDatabase* database = LevelDatabase();
    if (!database) return nullptr;
    const Orvane::Level* level = database->GetLevel(levelId);
    if (!level) {
        Log::Warning("[Game Controller] Level {} is not in the database: the first level plays", levelId);
        // The replacement is saved too, so the bad id does not come back on the next start. The
        // result can still be null, and callers check for it.
        SetActualLevelId(0);
        level = database->GetLevel(0);
    }
    return level;
}

void GameController::StartLevel(int levelId, bool withLogo) {
    const Orvane::Level* level = LevelOrFirst(levelId);
    if (!level) return;
    if (withLogo)
        LevelController::InitLevelWithLogo(*level);
    else
        LevelController::InitLevel(*level);
    CameraController::Init(*level);
    UIController::SetLevel(CurrentLevelId());
}

void GameController::StartGame() {
    // From here on a skin change respawns what stands on the field; before this point it only
    // rebuilds the pools.
    StartStage = false;
    LevelController::LoadObstaclesAndCars();
    UIController::SetSkipButtonVisibility(true);
    if (const Orvane::Level* level = LevelController::CurrentLevel())
        CameraController::ChangeAngleToGamePosition(*level);
}

void GameController::CalculateNextLevel(bool withTransition) {
    AdvanceLevel();
    PlayActualLevel(withTransition);
}

// Saves both ids before anything is played. With 50 levels, passing number 48 gives 49, played as
// it is; passing 49 gives 50, which is past the end, so a level from 40 to 48 is drawn, 49 being
// the previous one.
void GameController::AdvanceLevel() {
    const Orvane::LevelDatabase* database = LevelDatabase();
    if (!database) return;
    const int current = CurrentLevelId() + 1;
    SetCurrentLevelId(current);
    SetActualLevelId(NextActualLevel(current, ActualLevelId(), database->LevelsCount()));
}

// Without a transition the logo is shown only if the game is still in its start stage.
void GameController::PlayActualLevel(bool withTransition) {
    UITouchHandler::CanReplay = false;
    if (withTransition)
        StartLevelWithTransition(ActualLevelId());
    else
        StartLevel(ActualLevelId(), StartStage);
}

void GameController::StartLevelWithTransition(int levelId) {
    const Orvane::Level* level = LevelOrFirst(levelId);
    if (!level) return;
    LevelController::InitLevelWithTransition(*level);
    UIController::SetLevel(CurrentLevelId());
    WinStage = false;
}

void GameController::FinishLevel() {
    // SkipLevel tests this flag, so a level that is already won cannot be finished a second time
    // by a skip.
    WinStage = true;
    GameAudioController::VibrateLevelFinish();
}

void GameController::SkipLevel() {
    if (WinStage) return;  // the last car left while the advertisement played
    if (LevelController* level = LevelController::Instance())
        level->StartRoutine(LevelObjectsSpawner::HideBounceCars());
    LevelController::FinishLevel();
    FinishLevel();
}

void GameController::ReplayLevel() {
    if (LevelController::IsReplaying()) return;
    LevelController::ReplayLevel();
}

void GameController::CollectCoins(int amount) {
    // The purse lives only in the store, with no copy here, so CoinsCount gives the new sum at
    // once.
    SettingsStore::SetInt(SettingsKey::CoinsCountID, CoinsCount() + amount);
}

void GameController::SpendCoins(int amount) {
    SettingsStore::SetInt(SettingsKey::CoinsCountID, CoinsCount() - amount);
}

void GameController::SetCarSkin(CarSkinProduct* product) {
    // Null covers a failed cast in OnProductSelected; the same skin again is ignored, so the cars
    // on the field are not rebuilt for nothing.
    if (!product || product == characterSkinProduct) return;
    characterSkinProduct = product;
    SettingsStore::SetInt(SettingsKey::CarSkinID, product->id);
    // Must be read before the pools are deleted, because the cars go with them. If there were
    // none, or the game has not begun, new pools are enough and later spawns use them.
    const bool hadCars = !LevelObjectsSpawner::IsMovablesEmpty();
    LevelPoolHandler::DeleteMovablesPools();
    LevelPoolHandler::InitMovablePools();
    if (StartStage || !hadCars) return;
    LevelObjectsSpawner::SpawnCars(true);
    // A running tutorial would point at the cars that went with the old skin.
    if (const Orvane::Level* level = LevelController::CurrentLevel()) TutorialController::Init(*level);
}

void GameController::SetEnvironmentSkin(EnvironmentSkinProduct* product) {
    if (!product || product == environmentSkinProduct) return;
    environmentSkinProduct = product;
    SettingsStore::SetInt(SettingsKey::EnvironmentSkinID, product->id);
    // Cars serve as the sign that a level is being played, here too, although it is the obstacles
    // that get replaced. The environment is reset before the pools behind it are deleted.
    const bool hadCars = !LevelObjectsSpawner::IsMovablesEmpty();
    LevelController::ResetEnvironment();
    LevelPoolHandler::DeleteObstaclePools();
    LevelPoolHandler::InitObstaclePools();
    if (!StartStage && hadCars) LevelObjectsSpawner::SpawnObstacles(true);
}

void GameController::OnProductSelected(StoreProduct* product) {
    if (!product) return;
    if (product->type == Orvane::StoreProductType::CharacterSkin)
        SetCarSkin(dynamic_cast<CarSkinProduct*>(product));
    else if (product->type == Orvane::StoreProductType::EnvironmentSkin)
        SetEnvironmentSkin(dynamic_cast<EnvironmentSkinProduct*>(product));
}

}  // namespace mm
