/*
 * Tracks the existing scenes and replaces them with the one requested. LoadScene and
 * LoadSceneAsync only check the index and queue an AsyncOperation; ProcessLoads advances the front
 * one and finally passes its index to LoadSceneImmediate, which destroys the old scenes, runs the
 * builder and fires the loaded event. Scene records are kept in a map by handle, beside the active
 * handle, where 0 means none.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/BackgroundTask.h"
#include "engine/core/BuildSettings.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <deque>
#include <map>

namespace mm {
namespace {

constexpr int kDontDestroyOnLoad = 1;
// How much an asynchronous load advances per frame before it is ready at 0.9.
constexpr float kAsyncStep = 0.3f;

struct SceneState {
    std::map<int, Scene> scenes;
    // Handle 0 marks an invalid Scene and 1 is the persistent scene, so loaded scenes count from
    // 2. Reset leaves this counter alone, so handles from before it match no later scene.
    int nextHandle = 2;
    int active = 0;
    std::deque<std::shared_ptr<AsyncOperation>> pending;  // sync requests are ops without waiting
    Event<const Scene&> loaded;

    SceneState() { scenes[kDontDestroyOnLoad] = Scene{kDontDestroyOnLoad, "DontDestroyOnLoad", -1, true}; }
};

SceneState& Scenes() {
    static SceneState state;
    return state;
}

int Resolve(std::string_view name) {
    int index = BuildSettings::IndexOf(name);
    if (index < 0) Log::Error("[Scene Manager] Scene \"{}\" is not in the build list", name);
    return index;
}

bool CheckIndex(int buildIndex) {
    if (buildIndex >= 0 && buildIndex < BuildSettings::SceneCount()) return true;
    Log::Error("[Scene Manager] Build index {} is out of range (0..{})", buildIndex,
               BuildSettings::SceneCount() - 1);
    return false;
}

}  // namespace

bool SceneManager::LoadScene(std::string_view name) {
    int index = Resolve(name);
    return index >= 0 && LoadScene(index);
}

bool SceneManager::LoadScene(int buildIndex) {
    if (!CheckIndex(buildIndex)) return false;
    auto op = std::make_shared<AsyncOperation>();
    op->_BuildIndex = buildIndex;
    op->_Progress = 0.9f;  // nothing to wait for: carried out at the end of this frame
    Scenes().pending.push_back(op);
    return true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    int index = Resolve(name);
    return index >= 0 ? LoadSceneAsync(index) : nullptr;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    if (!CheckIndex(buildIndex)) return nullptr;
    auto op = std::make_shared<AsyncOperation>();
    op->_BuildIndex = buildIndex;
    if (const BuildSettings::Preload* preload = BuildSettings::PreloadOf(buildIndex))
        op->_Preload = std::make_shared<BackgroundTask>(*preload);
    Scenes().pending.push_back(op);
    return op;
}

bool SceneManager::LoadSceneImmediate(int buildIndex) {
    if (!CheckIndex(buildIndex)) return false;
    SceneState& s = Scenes();
    // Every scene but the persistent one goes, even when the same build index is loaded again; the
    // reload gets a new handle.
    for (auto it = s.scenes.begin(); it != s.scenes.end();) {
        if (it->first == kDontDestroyOnLoad) {
            ++it;
            continue;
        }
        World::DestroyScene(it->first);
        it = s.scenes.erase(it);
    }
    Scene scene{s.nextHandle++, BuildSettings::NameOf(buildIndex), buildIndex, false};
    s.scenes[scene.handle] = scene;
    // Registered and made active before the builder runs, so ActiveSceneHandle already gives the
    // new handle while the scene is being built. isLoaded stays false until the builder returns.
    s.active = scene.handle;
    (*BuildSettings::BuilderOf(buildIndex))();
    s.scenes[scene.handle].isLoaded = true;
    Log::Info("[Scene Manager] Loaded scene \"{}\" ({})", scene.name, buildIndex);
    s.loaded.Invoke(s.scenes[scene.handle]);
    return true;
}

bool SceneManager::UnloadScene(std::string_view name) {
    SceneState& s = Scenes();
    for (auto it = s.scenes.begin(); it != s.scenes.end(); ++it) {
        if (it->second.name != name || it->first == kDontDestroyOnLoad) continue;
        World::DestroyScene(it->first);
        // With no active scene left, GetActiveScene returns a default Scene whose IsValid is
        // false.
        if (s.active == it->first) s.active = 0;
        s.scenes.erase(it);
        return true;
    }
    Log::Warning("[Scene Manager] Scene \"{}\" is not loaded", name);
    return false;
}

Scene SceneManager::GetActiveScene() {
    Scene* scene = SceneByHandle(Scenes().active);
    return scene ? *scene : Scene{};
}

int SceneManager::ActiveSceneHandle() {
    return Scenes().active;
}
int SceneManager::DontDestroyOnLoadHandle() {
    return kDontDestroyOnLoad;
}

// Map nodes do not move, so the pointer holds until that scene is erased.
Scene* SceneManager::SceneByHandle(int handle) {
    auto it = Scenes().scenes.find(handle);
    return it == Scenes().scenes.end() ? nullptr : &it->second;
}

int SceneManager::SceneCountInBuildSettings() {
    return BuildSettings::SceneCount();
}

Event<const Scene&>& SceneManager::SceneLoaded() {
    return Scenes().loaded;
}

void SceneManager::ProcessLoads() {
    SceneState& s = Scenes();
    if (s.pending.empty()) return;
    // One operation is handled per call, in request order, so one whose activation is held back
    // also holds up those behind it.
    std::shared_ptr<AsyncOperation> op = s.pending.front();
    if (op->_Progress < 0.9f) {
        // From 0, three calls give 0.3, 0.6 and 0.9; activation comes in the fourth call at the
        // earliest.
        op->_Progress = std::min(0.9f, op->_Progress + kAsyncStep);
        // Ready means the loading work is done. Waiting for it here rather than frame by frame
        // keeps the number of frames a load takes the same on every machine (headless runs
        // step game time frame by frame); it has had the frames before to run meanwhile.
        if (op->_Progress >= 0.9f && op->_Preload) {
            op->_Preload->Wait();
            op->_Preload.reset();
        }
        return;
    }
    if (!op->_IsActivationAllowed) return;
    // Removed before loading, so a load requested by the builder joins the queue for a later call.
    // The local shared_ptr keeps the operation alive.
    s.pending.pop_front();
    LoadSceneImmediate(op->_BuildIndex);
    op->_Progress = 1.0f;
    op->_IsDone = true;
}

void SceneManager::Reset() {
    SceneState& s = Scenes();
    s.pending.clear();
    // Objects go while the scene records still exist, so code run by their destruction can still
    // look up its scene.
    World::DestroyAll();
    s.scenes.clear();
    s.scenes[kDontDestroyOnLoad] = Scene{kDontDestroyOnLoad, "DontDestroyOnLoad", -1, true};
    s.active = 0;
    s.loaded.Clear();
}

}  // namespace mm
