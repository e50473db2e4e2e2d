/*
 * Fills the build list and runs the game's start-up. RegisterScenes pairs each scene name with a
 * builder, and StartGame loads the data that those scenes rely on before the start scene is
 * settled.
 */
#include "scenes/SceneList.h"

#include "engine/core/Application.h"
#include "engine/core/BuildSettings.h"
#include "scenes/demo/DemoScene.h"
#include "scenes/merge/MergeScene.h"
#include "scenes/parking/GameScene.h"
#include "scenes/pathlevels/PathLevelScene.h"
#include "scenes/shell/StartScenes.h"
#include "src/data/GameConfig.h"
#include "src/data/GameData.h"
#include "src/data/PlayerData.h"
#include "src/shell/Helper.h"

#include <fmt/format.h>

namespace mm {

void PreloadStartingScenes() {
    PreloadMergeScene();
}

void RegisterScenes() {
    BuildSettings::Add("Scene-Init", BuildInitScene);
    BuildSettings::Add("Scene-Dev", BuildMergeScene, PreloadMergeScene);
    BuildSettings::Add("Scene-Loading", BuildLoadingScene);
    // Three scenes come before these, so level n gets index n + 2: level 1 is 3 and level 101 is
    // 103. The lambda copies `level`, since the loop variable is gone when the builder runs.
    for (int level = 1; level <= kPathLevelCount; ++level)
        BuildSettings::Add(fmt::format("Path-Level-{}", level), [level] { BuildPathLevelScene(level); });
    BuildSettings::Add("Game", BuildGameScene);
    BuildSettings::Add("Scene-Empty", [] {});
    BuildSettings::Add("game", [] {});
    BuildSettings::Add("Demo", BuildDemoScene);
}

bool StartGame(std::string& sceneAboutToLoad, std::string& error) {
    GameDataResult data = GameData::Load(Application::AssetsPath() + "/data/");
    // Returns before the current data, the configuration or the player record is touched.
    if (!data.IsOk()) {
        error = data.Error;
        return false;
    }
    GameData::SetCurrent(data.Data);
    GameConfig::Init(*data.Data);
    PlayerData::Load();
    Helper::LoadScene(sceneAboutToLoad);
    return true;
}

}  // namespace mm
