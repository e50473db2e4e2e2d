#pragma once
// Singleton: the base of every manager that exists once. The first one to wake registers itself
// as Instance; a later copy (a scene that carries the manager again) destroys its own object.
//
// Managers override Awake/OnDestroy and call the base first on creation and last on
// destruction. A copy that lost the race must not run the manager's own start-up, so:
//
//     void Awake() override {
//         Singleton::Awake();
//         if (!IsInstance()) return;
//         ...
//     }
//
// Scene builders set the persistent flag before the object becomes active (create it inactive,
// add the manager, SetIsPersistent, then activate); set later, it still takes effect at once.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

#include <string>
#include <typeinfo>

namespace mm {

class SingletonBase : public Component {
public:
    bool IsPersistent() const { return _IsPersistent; }
    void SetIsPersistent(bool persistent);

    // "mm::Foo" reads as "Foo"; nested namespaces stay ("Orvane::Bar").
    static std::string TypeName(const std::type_info& type);

protected:
    // The registered instance keeps its object across scene loads when persistent.
    virtual bool IsInstance() const = 0;

    bool _IsPersistent = false;
};

template <class T>
class Singleton : public SingletonBase {
public:
    // The registered instance, or null (also once it was destroyed).
    static T* Instance() { return _Instance.Get(); }

    // The registered instance; when none is registered, the first active T in the loaded scenes
    // becomes it.
    static T* InstanceAwake() {
        if (T* instance = _Instance.Get()) return instance;
        _Instance = World::FindObjectOfType<T>();
        return _Instance.Get();
    }

    void Awake() override {
        T* self = static_cast<T*>(this);
        T* registered = _Instance.Get();
        if (registered && registered != self) {
            GameObject::Destroy(GetGameObject());
            return;
        }
        _Instance = self;
        if (_IsPersistent) GameObject::DontDestroyOnLoad(GetGameObject());
        Log::Info("{} Awake Completed!", TypeName(typeid(T)));
    }

    // A destroyed copy leaves the registered instance alone.
    void OnDestroy() override {
        if (!_IsPersistent && _Instance.Get() == this) _Instance = nullptr;
    }

protected:
    bool IsInstance() const override { return _Instance.Get() == this; }

private:
    static inline Ref<T> _Instance;
};

}  // namespace mm
