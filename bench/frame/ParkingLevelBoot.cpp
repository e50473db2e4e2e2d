#include "bench/frame/ParkingLevelBoot.h"

#include "bench/frame/FullBoardRecord.h"
#include "bench/frame/MergeSceneBoot.h"
#include "engine/core/World.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "src/parkingdata/SettingsStore.h"

namespace mm {

bool ParkingLevelBoot::BootAndStart(GameHarness& game, std::string& error) {
    if (!FullBoardRecord::Write(game.DataDir())) {
        error = "cannot write the saved game";
        return false;
    }
    PlayerPrefs::Open(game.DataDir() + "/prefs.db");
    Orvane::SettingsStore::SetInt(Orvane::SettingsKey::CurrentLevelID, kLargestLevel);
    Orvane::SettingsStore::SetInt(Orvane::SettingsKey::ActualLevelID, kLargestLevel);
    PlayerPrefs::Save();
    PlayerPrefs::Close();
    if (MergeSceneBoot::BootAndStep(game, error) < 0) return false;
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
