#pragma once
// Component: behaviour attached to a GameObject. The world calls, in order: Awake (at creation,
// or at first activation), OnEnable, Start (before the first Update), FixedUpdate (every fixed
// step), Update, LateUpdate, OnApplicationPause, OnDisable, OnDestroy.

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <functional>
#include <string>

namespace mm {

class GameObject;
class Transform;
class Collision;
class Collider;

class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject* GetGameObject() const { return _GameObject; }
    Transform* GetTransform() const;
    const std::string& Name() const;
    bool CompareTag(std::string_view tag) const;

    bool Enabled() const { return _IsEnabled; }
    void SetEnabled(bool enabled);
    // Enabled and on an object active in the hierarchy.
    bool IsActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;

    // Routines owned by this component stop when it is disabled or destroyed.
    RoutineHandle StartRoutine(Routine routine, std::string tag = {});
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();
    // Calls `action` after `seconds` of scaled time (a routine owned by this component).
    RoutineHandle Invoke(std::function<void()> action, float seconds);

    // Lifecycle hooks
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationQuit() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Physics callbacks, sent by the physics module.
    virtual void OnCollisionEnter(const Collision& collision) {}
    virtual void OnCollisionStay(const Collision& collision) {}
    virtual void OnCollisionExit(const Collision& collision) {}
    virtual void OnTriggerEnter(Collider* other) {}
    virtual void OnTriggerExit(Collider* other) {}

    // Whether this component overrides the per-frame hooks (FixedUpdate, Update, LateUpdate);
    // asked once, when it is added: the world calls those hooks only on components that say so.
    virtual bool WantsUpdate() const { return true; }

private:
    friend class GameObject;
    friend class World;

    GameObject* _GameObject = nullptr;
    int _TypeId = -1;  // ComponentType id of the concrete class, set when it is added
    bool _IsEnabled = true;
    bool _IsAwake = false;
    bool _IsStarted = false;
    bool _IsEnableCalled = false;  // OnEnable sent and not yet matched by OnDisable
    bool _IsDestroyed = false;
};

}  // namespace mm

// GameObject completes the templates declared above.
#include "engine/core/GameObject.h"
