#include "bench/frame/FullBoardRecord.h"

#include "engine/storage/PlayerPrefs.h"
#include "src/data/PlayerData.h"

namespace mm {

bool FullBoardRecord::Write(const std::string& dataDir) {
    if (!PlayerPrefs::Open(dataDir + "/prefs.db")) return false;
    PlayerData::Load();  // sizes the lists the saves below index into
    PlayerData::Level = kPlayerLevel;
    PlayerData::SaveLevel();
    // Every car a different level, so nothing on the board is a merge waiting to happen.
    int level = 0;
    int onTrack = 0;
    for (int x = 0; x < kColumns; ++x)
        for (int y = 0; y < kRows; ++y) {
            PlayerData::SaveItemStatic(++level, x, y);
            if (onTrack == kTrackPlaces) continue;
            PlayerData::SaveItemMoving(level, x, y);
            ++onTrack;
        }
    PlayerData::SaveTotalItemMoving(onTrack);
    PlayerData::LastLevelUnlocked = level;
    PlayerData::SaveUnlockItemLevel();
    // No tutorial hand over the board.
    for (int id = 0; id < PlayerData::TutorialIdCount; ++id) PlayerData::SaveTutorial(id, true);
    PlayerPrefs::Save();
    PlayerPrefs::Close();
    return true;
}

}  // namespace mm
