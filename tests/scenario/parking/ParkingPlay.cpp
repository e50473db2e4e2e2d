/*
 * Drives the parking game the way a player would, by taps and drags at window pixels worked out
 * from scene objects. A test stores a level id, opens the scene from the merge board, starts the
 * level and then swipes cars singly or plays the recorded solution. The steps hand over through
 * UITouchHandler::Enabled: each waits for input to be accepted again before the next touch is
 * sent.
 */
#include "tests/scenario/parking/ParkingPlay.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/RectTransform.h"
#include "src/ads/AdsManager.h"
#include "src/parking/LevelController.h"
#include "src/parking/LevelObjectsSpawner.h"
#include "src/parking/MovableController.h"
#include "src/parking/UITouchHandler.h"
#include "src/parkingdata/Level.h"
#include "src/parkingdata/SettingsStore.h"
#include "tests/harness/BoardPlay.h"
#include "tests/harness/FakeAds.h"

#include <filesystem>

namespace mm {

namespace fs = std::filesystem;

std::string MakeParkingAssets() {
    // The process id keeps test processes running side by side out of each other's folders, and
    // the removal clears what an earlier process with the same id left behind.
    const fs::path folder = fs::temp_directory_path() / ("mm_parking_assets_" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder / "parking");
    // Everything but the parking folder is linked rather than copied. That one has to be a real
    // folder, or the copy below would write into the shipped assets.
    for (const fs::directory_entry& entry : fs::directory_iterator(MM_ASSET_DIR))
        if (entry.path().filename() != "parking")
            fs::create_directory_symlink(entry.path(), folder / entry.path().filename());
    fs::copy_file(fs::path(MM_SOURCE_DIR) / "tests/scenario/parking/levels.json",
                  folder / "parking/levels.json");
    return folder.string();
}

FakeAds* UseFakeAds(GameHarness& game) {
    if (AdsManager* network = AdsManager::Instance()) GameObject::Destroy(network->GetGameObject());
    // Lets the destroyed manager go before the fake is created under the same name.
    game.StepFrames(1);
    return GameObject::Create("Ads Manager")->AddComponent<FakeAds>();
}

bool WaitForInput(GameHarness& game, float maxSeconds) {
    return game.StepUntil([] { return UITouchHandler::Enabled; }, maxSeconds);
}

bool OpenParking(GameHarness& game) {
    GameObject* button = World::Find("Parking");
    if (!button) return false;
    game.Tap(button->GetComponent<RectTransform>()->ScreenPosition());
    if (!game.StepUntil([&] { return game.ActiveSceneName() == "Game"; }, 2)) return false;
    return WaitForInput(game);
}

bool StartLevel(GameHarness& game) {
    game.Tap({360, 640});
    // Input was already enabled before the tap, so without these frames the wait could return
    // before the tap had any effect.
    game.StepFrames(2);
    return WaitForInput(game);
}

// Both ids are written before the scene opens, so that it loads the wanted level.
bool OpenParkingAt(GameHarness& game, int levelId) {
    Orvane::SettingsStore::SetInt(Orvane::SettingsKey::CurrentLevelID, levelId);
    Orvane::SettingsStore::SetInt(Orvane::SettingsKey::ActualLevelID, levelId);
    return OpenParking(game);
}

// The camera measures y from the bottom and touches measure it from the top: on a screen 1280
// high, y 1000 becomes 280.
glm::vec2 ScreenPixelOf(const glm::vec3& world) {
    const glm::vec3 screen = Camera::Main()->WorldToScreenPoint(world);
    return {screen.x, RenderSystem::ScreenSize().y - screen.y};
}

MovableController* CarAt(int index) {
    return LevelObjectsSpawner::GetCar(index);
}

glm::vec2 PixelOfUi(const char* name) {
    GameObject* object = World::Find(name);
    return object ? object->GetComponent<RectTransform>()->ScreenPosition() : glm::vec2(-1);
}

// Window y grows downwards, so Up is negative. Down leaves the switch for the final return, which
// also gives any other value a result.
glm::vec2 FingerMove(Orvane::FieldDirection direction) {
    switch (direction) {
        case Orvane::FieldDirection::Left:
            return {-160, 0};
        case Orvane::FieldDirection::Right:
            return {160, 0};
        case Orvane::FieldDirection::Up:
            return {0, -160};
        case Orvane::FieldDirection::Down:
            break;
    }
    return {0, 160};
}

int CarsOnField() {
    return LevelObjectsSpawner::MovablesCount();
}

// Does nothing when there is no such car. The drag starts 0.3 units above the car's position and
// lasts 0.15 seconds.
void SwipeCar(GameHarness& game, int index, glm::vec2 fingerMove) {
    MovableController* car = CarAt(index);
    if (!car) return;
    const glm::vec2 from = ScreenPixelOf(car->Position() + glm::vec3(0, 0.3f, 0));
    game.Drag(from, from + fingerMove, 0.15f);
}

namespace {

// An empty field counts as at rest, which lets the wait after the last car's exit succeed.
bool IsFieldAtRest() {
    for (MovableController* car : LevelObjectsSpawner::Movables())
        if (car->IsMoving() || car->isCollisionMovement || car->IsFinishing) return false;
    return true;
}

// Recorded swipes number the cars as the level data does, not as the field does, so the car is
// found by the address of its data.
int IndexOfCar(const Orvane::MovableObjectData& data) {
    for (int i = 0; i < LevelObjectsSpawner::MovablesCount(); ++i)
        if (LevelObjectsSpawner::GetCar(i)->Data == &data) return i;
    return -1;
}

}  // namespace

// Gives false when there is no level, when a recorded car is gone, or when the field does not
// settle within 6 seconds of a swipe. The callback may be empty, and it runs once the car is found
// but before it is touched.
bool PlayRecordedSolution(GameHarness& game, const std::function<void()>& beforeSwipe) {
    const Orvane::Level* level = LevelController::CurrentLevel();
    if (!level) return false;
    for (const Orvane::LevelSwipe& swipe : level->solution) {
        const int index = IndexOfCar(level->movableObjects[static_cast<size_t>(swipe.carId)]);
        if (index < 0) return false;
        if (beforeSwipe) beforeSwipe();
        SwipeCar(game, index, FingerMove(swipe.direction));
        if (!game.StepUntil([] { return IsFieldAtRest() && UITouchHandler::Enabled; }, 6)) return false;
        game.StepSeconds(0.6f);  // a tutorial's pointer moves on to the next car
    }
    return true;
}

}  // namespace mm
