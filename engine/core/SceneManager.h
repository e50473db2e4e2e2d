#pragma once
// SceneManager: loads scenes from the build list. A load replaces every loaded scene (objects
// kept with DontDestroyOnLoad survive). LoadScene takes effect at the end of the current frame;
// LoadSceneAsync starts the scene's loading work beside the main thread and reports progress that
// reaches 0.9 (after a fixed number of frames) once that work is done, and stops there until
// activation is allowed.

#include "engine/core/Delegate.h"
#include "engine/core/Scene.h"

#include <memory>
#include <string>
#include <string_view>

namespace mm {

class BackgroundTask;

class AsyncOperation {
public:
    float Progress() const { return _Progress; }
    bool IsDone() const { return _IsDone; }
    bool AllowSceneActivation() const { return _IsActivationAllowed; }
    void SetAllowSceneActivation(bool allow) { _IsActivationAllowed = allow; }
    int BuildIndex() const { return _BuildIndex; }

private:
    friend class SceneManager;
    float _Progress = 0;
    bool _IsDone = false;
    bool _IsActivationAllowed = true;
    int _BuildIndex = -1;
    std::shared_ptr<BackgroundTask> _Preload;  // the scene's loading work, while it runs
};

class SceneManager {
public:
    // Both return false (with a log line) when the scene is not in the build list.
    static bool LoadScene(std::string_view name);
    static bool LoadScene(int buildIndex);
    // Null (with a log line) when the scene is not in the build list.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    // Loads now, replacing everything; used at boot and by tests.
    static bool LoadSceneImmediate(int buildIndex);
    // Destroys the objects of a loaded scene.
    static bool UnloadScene(std::string_view name);

    static Scene GetActiveScene();
    static int ActiveSceneHandle();
    static int DontDestroyOnLoadHandle();
    static Scene* SceneByHandle(int handle);
    static int SceneCountInBuildSettings();

    // Fired after a scene's builder has run.
    static Event<const Scene&>& SceneLoaded();

    // Frame loop: advances asynchronous loads and carries out requested ones.
    static void ProcessLoads();
    // Unloads everything (shutdown, tests).
    static void Reset();
};

}  // namespace mm
