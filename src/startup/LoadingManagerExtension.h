#pragma once
// LoadingManagerExtension: how the game switches scenes. With a loading screen in the scene the
// switch fades through it; without one the scene loads directly.

#include "src/shell/SceneEnums.h"
#include "src/startup/LoadingManager.h"

#include <string>

namespace mm {

class LoadingManagerExtension {
public:
    using Callback = LoadingManager::Callback;

    static LoadingManager* ExecuteLoading(SceneEnums::SceneID scene, Callback onEnd = nullptr);
    static LoadingManager* ExecuteLoading(const std::string& scene);
    static LoadingManager* ExecuteLoading(const std::string& scene, const std::string& message);
    static LoadingManager* ExecuteLoading(const std::string& scene, Callback onStart);
    static LoadingManager* ExecuteLoading(const std::string& scene, Callback onStart, Callback onEnd);
    // Every overload ends here; returns the loading manager, or null when there was none.
    static LoadingManager* ExecuteLoading(const std::string& scene, Callback onStart, Callback onEnd,
                                          const std::string& message);
};

}  // namespace mm
