#pragma once
// GameObject: a named, tagged object in a scene with one Transform and owned components.
// Created through World::CreateGameObject (or GameObject::Create); destroyed at the end of the
// frame by Destroy.

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace mm {

struct Scene;

class GameObject : public Object {
public:
    // Creates an object in the active scene, or under `parent` (in the parent's scene).
    static GameObject* Create(std::string name, Transform* parent = nullptr);
    // Deferred to the end of the frame; the object and its children are destroyed together.
    static void Destroy(GameObject* object, float delaySeconds = 0);
    static void Destroy(Component* component);
    // Keeps a root object (and its children) alive across scene loads.
    static void DontDestroyOnLoad(GameObject* object);

    ~GameObject() override;

    const std::string& Name() const { return _Name; }
    void SetName(std::string name) { _Name = std::move(name); }
    const std::string& Tag() const { return _Tag; }
    void SetTag(std::string tag) { _Tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return _Tag == tag; }
    int Layer() const { return _Layer; }
    void SetLayer(int layer) { _Layer = layer; }

    Transform* GetTransform() { return &_Transform; }
    const Transform* GetTransform() const { return &_Transform; }
    Scene* GetScene() const;

    bool ActiveSelf() const { return _IsActiveSelf; }
    // Active itself and under active parents; kept up to date on SetActive and SetParent.
    bool ActiveInHierarchy() const { return _IsActiveInHierarchy; }
    void SetActive(bool active);
    bool IsDestroyed() const { return _IsDestroyed; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        raw->_TypeId = ComponentType::IdOf<T>();
        Attach(std::move(component));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : _Components)
            if (T* t = As<T>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        ForEachComponent<T>([&](T* t) { found.push_back(t); });
        return found;
    }
    // Calls `action` with each live component that is a T, in order, without building a list.
    template <class T, class Action>
    void ForEachComponent(Action&& action) const {
        for (auto& c : _Components)
            if (T* t = As<T>(c.get())) action(t);
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (Transform* child : _Transform.Children())
            if (T* t = child->GetGameObject()->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren<T>(found, includeInactive);
        return found;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* t = &_Transform; t; t = t->GetParent())
            if (T* c = t->GetGameObject()->GetComponent<T>()) return c;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return _Components; }

private:
    friend class World;
    friend class Transform;
    friend class Component;

    explicit GameObject(std::string name) : _Name(std::move(name)), _Transform(this) {}
    void Attach(std::unique_ptr<Component> component);
    void OnParentChanged(bool wasActiveInHierarchy, int oldScene);
    // Sends OnEnable/OnDisable through the subtree when its active-in-hierarchy state changed.
    void PropagateActivation(bool active);
    static bool IsGone(const Component* c) { return c->_IsDestroyed; }
    // A live component as a T, or null.
    template <class T>
    static T* As(Component* c) {
        return IsGone(c) ? nullptr : ComponentType::Cast<T>(c, c->_TypeId);
    }
    // Works out the cached active-in-hierarchy state of this object and, where it changed, of
    // the objects under it.
    void RefreshActiveInHierarchy();

    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !ActiveInHierarchy()) return;
        for (T* t : GetComponents<T>()) found.push_back(t);
        for (Transform* child : _Transform.Children())
            child->GetGameObject()->CollectInChildren<T>(found, includeInactive);
    }

    std::string _Name;
    std::string _Tag = "Untagged";
    int _Layer = 0;
    bool _IsActiveSelf = true;
    bool _IsActiveInHierarchy = true;
    bool _IsDestroyed = false;
    bool _IsDestroyQueued = false;
    int _SceneHandle = 0;  // meaningful on roots; children follow their root
    Transform _Transform;
    std::vector<std::unique_ptr<Component>> _Components;
};

template <class T>
T* Component::GetComponent() const {
    return _GameObject->GetComponent<T>();
}

}  // namespace mm
