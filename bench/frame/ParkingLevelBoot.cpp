/*
 * Reaches the level by playing: it boots to the interactive board, stores the chosen level, taps
 * the parking button, waits for the scene and taps again to start. The saved game has to be
 * written before the boot, and the level before the tap that opens the scene. The first step that
 * fails ends the sequence.
 */
#include "bench/frame/ParkingLevelBoot.h"

#include "bench/frame/FullBoardRecord.h"
#include "bench/frame/MergeSceneBoot.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "src/parkingdata/LevelDatabase.h"
#include "src/parkingdata/SettingsStore.h"

namespace mm {

int ParkingLevelBoot::LargestLevel() {
    std::string error;
    auto database = Orvane::LevelDatabase::LoadFile(Orvane::LevelDatabase::DefaultPath(), error);
    if (!database || database->LevelsCount() == 0) return -1;
    auto weight = [&](int index) {
        const Orvane::Level* level = database->GetLevel(index);
        glm::ivec2 size = level->Size();
        // Pairs compare by cells first: 6x8 with 5 objects (48, 5) outweighs 6x7 with 20 (42, 20).
        return std::make_pair(size.x * size.y,
                              static_cast<int>(level->MovableObjects().size()) + level->ObstaclesCount());
    };
    int largest = 0;
    for (int i = 1; i < database->LevelsCount(); ++i)
        if (weight(i) > weight(largest)) largest = i;
    return largest;
}

bool ParkingLevelBoot::BootAndStart(GameHarness& game, std::string& error) {
    if (!FullBoardRecord::Write(game.DataDir())) {
        error = "cannot write the saved game";
        return false;
    }
    if (MergeSceneBoot::BootAndStep(game, error) < 0) return false;
    // Once booted: the game knows where its assets are, wherever the benchmark runs from.
    const int level = LargestLevel();
    if (level < 0) {
        error = "cannot read the parking levels";
        return false;
    }
    // Both settings get the same index, replacing whatever level the saved progress held.
    Orvane::SettingsStore::SetInt(Orvane::SettingsKey::CurrentLevelID, level);
    Orvane::SettingsStore::SetInt(Orvane::SettingsKey::ActualLevelID, level);
    GameObject* button = World::Find("Parking");
    if (!button) {
        error = "the board has no parking button";
        return false;
    }
    game.Tap(button->GetComponent<RectTransform>()->ScreenPosition());
    if (!game.StepUntil([&] { return game.ActiveSceneName() == "Game"; }, 5)) {
        error = "the parking button did not open the parking scene";
        return false;
    }
    game.StepSeconds(2);
    game.Tap({360, 640});  // the first tap starts the level
    return true;
}

}  // namespace mm
