/*
 * Offers several ways to ask for a scene load, all ending in the overload that takes both
 * callbacks and a message. That one uses the loading screen when a manager exists and otherwise
 * loads the scene directly.
 */
#include "src/startup/LoadingManagerExtension.h"

#include "engine/core/SceneManager.h"
#include "src/shell/LogGame.h"

namespace mm {

// A lone callback here is the end callback, whereas the overload taking a scene name treats a lone
// callback as the start one.
LoadingManager* LoadingManagerExtension::ExecuteLoading(SceneEnums::SceneID scene, Callback onEnd) {
    return ExecuteLoading(SceneEnums::GetSceneString(scene), nullptr, std::move(onEnd), {});
}

LoadingManager* LoadingManagerExtension::ExecuteLoading(const std::string& scene) {
    return ExecuteLoading(scene, nullptr, nullptr, {});
}

LoadingManager* LoadingManagerExtension::ExecuteLoading(const std::string& scene,
                                                        const std::string& message) {
    return ExecuteLoading(scene, nullptr, nullptr, message);
}

LoadingManager* LoadingManagerExtension::ExecuteLoading(const std::string& scene, Callback onStart) {
    return ExecuteLoading(scene, std::move(onStart), nullptr, {});
}

LoadingManager* LoadingManagerExtension::ExecuteLoading(const std::string& scene, Callback onStart,
                                                        Callback onEnd) {
    return ExecuteLoading(scene, std::move(onStart), std::move(onEnd), {});
}

LoadingManager* LoadingManagerExtension::ExecuteLoading(const std::string& scene, Callback onStart,
                                                        Callback onEnd, const std::string& message) {
    if (LoadingManager* manager = LoadingManager::InstanceAwake()) {
        // Replaces both callbacks even when they are null, so none from an earlier load carries
        // over.
        manager->RegisterEvent(std::move(onStart), std::move(onEnd));
        return manager->Execute(scene, true, true, message);
    }
    // Without a loading screen the same order is kept around a direct load. The null result means
    // callers must check before chaining on it.
    if (onStart) onStart();
    SceneManager::LoadScene(scene);
    if (onEnd) onEnd();
    LogGame::Log("[Loading Manager] Loading with default scene load system!");
    return nullptr;
}

}  // namespace mm
