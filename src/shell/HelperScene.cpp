/*
 * Overwrites the caller's scene name with the SceneInit name when they differ, and logs a line
 * either way.
 */
#include "src/shell/Helper.h"
#include "src/shell/LogGame.h"
#include "src/shell/SceneEnums.h"

namespace mm {

void Helper::LoadScene(std::string& sceneAboutToLoad) {
    const std::string& start = SceneEnums::GetSceneString(SceneEnums::SceneID::SceneInit);
    if (sceneAboutToLoad != start) sceneAboutToLoad = start;
    LogGame::Log("[Helper] Check the status of scene!");
}

}  // namespace mm
