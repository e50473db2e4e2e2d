#pragma once
// World: owns every live GameObject and drives the component lifecycle. Scenes (SceneManager)
// and the frame loop (Runtime) sit on top of it.

#include "engine/core/GameObject.h"

#include <memory>
#include <string>
#include <vector>

namespace mm {

class World {
public:
    static GameObject* CreateGameObject(std::string name, Transform* parent, int sceneHandle);

    // Deferred destruction, carried out by FlushDestroyed at the end of the frame.
    static void Destroy(GameObject* object, float delaySeconds);
    static void Destroy(Component* component);
    // Destroys every object of a scene now (scene unload).
    static void DestroyScene(int sceneHandle);
    static void DestroyAll();

    // Lifecycle phases, called by the frame loop.
    static void RunPendingStarts();
    static void FixedUpdate();
    static void Update();
    static void LateUpdate();
    static void SendApplicationPause(bool paused);
    static void SendApplicationQuit();
    static void FlushDestroyed();

    static const std::vector<std::unique_ptr<GameObject>>& Objects();
    static std::vector<GameObject*> Roots(int sceneHandle);
    static int SceneOf(const GameObject* object);
    static void MoveToScene(GameObject* root, int sceneHandle);

    // First component of type T on an object active in the hierarchy (or any, with includeInactive).
    template <class T>
    static T* FindObjectOfType(bool includeInactive = false) {
        for (auto& object : Objects()) {
            if (object->IsDestroyed() || (!includeInactive && !object->ActiveInHierarchy())) continue;
            if (T* t = object->GetComponent<T>()) return t;
        }
        return nullptr;
    }
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
        std::vector<T*> found;
        for (auto& object : Objects()) {
            if (object->IsDestroyed() || (!includeInactive && !object->ActiveInHierarchy())) continue;
            for (T* t : object->GetComponents<T>()) found.push_back(t);
        }
        return found;
    }
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);

    // Lifecycle helpers used by GameObject and Component.
    static void Register(Component* c);
    static void Activate(Component* c);
    static void Deactivate(Component* c);

private:
    static void ForEachUpdatable(void (Component::*phase)());
    static void DestroyNow(GameObject* root);
    static void DestroyComponentNow(Component* c);
};

}  // namespace mm
