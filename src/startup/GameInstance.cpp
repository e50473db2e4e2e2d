/*
 * Passes `sceneID` to the loading helper with no end callback.
 */
#include "src/startup/GameInstance.h"

#include "src/startup/LoadingManagerExtension.h"

namespace mm {

void GameInstance::Start() {
    LoadingManagerExtension::ExecuteLoading(sceneID);
}

}  // namespace mm
