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

    // First component of type T on an object active in the hierarchy (or any, with includeInactive),
    // in the order objects were created, then the order of their components.
    template <class T>
    static T* FindObjectOfType(bool includeInactive = false) {
        Component* first = FirstOfType(&IsA<T>, includeInactive);
        return first ? GameObject::As<T>(first) : nullptr;
    }
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
        std::vector<T*> found;
        for (Component* c : AllOfType(&IsA<T>, includeInactive)) found.push_back(GameObject::As<T>(c));
        return found;
    }
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);

    // Lifecycle helpers used by GameObject and Component.
    static void Register(Component* c);
    static void Activate(Component* c);
    static void Deactivate(Component* c);

private:
    template <class T>
    static bool IsA(Component* c) {
        return GameObject::As<T>(c) != nullptr;
    }
    // Live components of the classes `isA` accepts (asked once per class, of one component), from
    // the index of components by class.
    static std::vector<Component*> AllOfType(bool (*isA)(Component*), bool includeInactive);
    static Component* FirstOfType(bool (*isA)(Component*), bool includeInactive);
    static void ForEachUpdatable(void (Component::*phase)());
    static void DestroyNow(GameObject* root);
    static void DestroyComponentNow(Component* c);
    static void Unregister(Component* c);
};

}  // namespace mm
