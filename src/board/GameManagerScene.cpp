// GameManager: leaving the merge scene for a parking mode.

#include "engine/core/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "src/board/GameManager.h"
#include "src/data/PlayerData.h"
#include "src/pool/PoolExtension.h"

namespace mm {

int GameManager::PathLevelBuildIndex(int storedLevel) {
    int index = storedLevel + 3;
    if (index >= 104) index = ((index / 103) + 50) % 103;
    return index;
}

void GameManager::OpenParkingCarMode(int mode) {
    // Every car goes back to its pool; the record keeps them all, nothing is written.
    for (int x = 0; x < _MaxColumn; ++x) {
        for (int y = 0; y < _MaxRow; ++y) {
            NodeComponent* node = GetNodeInGrid(x, y);
            if (!node || node == _trashNode) continue;
            node->FlightTouchBusy();
            SetFlightNodeInGrid(x, y, nullptr);
            PoolExtension::SetPool(PoolEnums::PoolId::BaseItemGrid, node->GetTransform());
            SetDisableNodeIconItem(x, y);
        }
    }
    PoolExtension::DisablePoolKeyExtension(PoolEnums::PoolId::BaseItemMoving);
    PoolExtension::DisablePoolKeyExtension(PoolEnums::PoolId::BaseItemGrid);
    // Loading replaces every loaded scene, the merge scene with it, at the end of this frame.
    if (mode != 0)
        SceneManager::LoadScene("Game");
    else
        SceneManager::LoadScene(PathLevelBuildIndex(PlayerPrefs::GetInt("LEVEL - ", 0)));
    PlayerData::HasParkingTime = true;
}

}  // namespace mm
