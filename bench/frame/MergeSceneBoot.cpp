/*
 * Boots the harness, then steps single frames and polls the scene state until the board is ready
 * or the frame limit runs out.
 */
#include "bench/frame/MergeSceneBoot.h"

#include "engine/core/SceneManager.h"
#include "src/startup/LoadingManager.h"

namespace mm {

bool MergeSceneBoot::IsInteractive() {
    if (SceneManager::GetActiveScene().name != kSceneName) return false;
    LoadingManager* loading = LoadingManager::Instance();
    // A missing loading manager counts as finished loading.
    return !loading || !loading->IsLoading();
}

int MergeSceneBoot::BootAndStep(GameHarness& game, std::string& error, int maxFrames) {
    if (!game.Boot()) {
        error = game.Error();
        return -1;
    }
    for (int frames = 1; frames <= maxFrames; ++frames) {
        game.StepFrames(1);
        // Tested after the step, so a successful result is at least 1.
        if (IsInteractive()) return frames;
    }
    error = "the merge scene was not interactive after " + std::to_string(maxFrames) + " frames";
    return -1;
}

}  // namespace mm
