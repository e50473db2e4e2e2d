/*
 * Keeps all game objects and several lists of their components in one shared state, and takes
 * components from Awake to OnDestroy. Register indexes a component; Activate wakes and enables it
 * and queues its Start; it gets no per-frame hook until RunPendingStarts has started it. Destroy
 * only queues a request, which FlushDestroyed carries out once due through DestroyNow or
 * DestroyComponentNow. Both take components out of the raw-pointer lists before freeing them, and
 * the searches by type read one of those lists.
 */
#include "engine/core/World.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <unordered_set>

namespace mm {
namespace {

// The reference lets the queue notice that the object was freed in the meantime. The due time is
// in scaled seconds, so a delay stands still while the time scale is 0; a delay of 2 asked for at
// 10 is due at 12.
struct PendingDestroy {
    Ref<GameObject> object;
    double atTime;
};

// Only `objects` owns anything here; the component lists hold raw pointers and must be purged
// before a component is freed.
struct WorldState {
    std::vector<std::unique_ptr<GameObject>> objects;
    std::vector<Component*> behaviours;  // creation order
    std::vector<Component*> updatables;  // the behaviours with per-frame hooks (WantsUpdate)
    std::vector<Component*> pendingStart;
    std::vector<PendingDestroy> destroyQueue;
    std::vector<Component*> componentDestroyQueue;
    // Live components by ComponentType id, each list in creation order (InCreationOrder).
    std::vector<std::vector<Component*>> byType;
};

WorldState& W() {
    // Built on first use, so it does not depend on the order in which static objects are
    // initialized.
    static WorldState state;
    return state;
}

// The order of World::Objects and then of each object's components: objects and components get
// rising instance ids as they are made, and an object's components keep the order of adding.
bool InCreationOrder(const Component* a, const Component* b) {
    uint64_t objectA = a->GetGameObject()->InstanceId(), objectB = b->GetGameObject()->InstanceId();
    return objectA != objectB ? objectA < objectB : a->InstanceId() < b->InstanceId();
}

// Lists parents before their children, which is also the order in which DestroyNow sends its
// callbacks.
void CollectSubtree(GameObject* object, std::vector<GameObject*>& out) {
    out.push_back(object);
    for (Transform* child : object->GetTransform()->Children()) CollectSubtree(child->GetGameObject(), out);
}

}  // namespace

GameObject* World::CreateGameObject(std::string name, Transform* parent, int sceneHandle) {
    auto object = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject* raw = object.get();
    // Set before SetParent, which reads the object's scene through SceneOf.
    raw->_SceneHandle = sceneHandle;
    W().objects.push_back(std::move(object));
    if (parent) raw->GetTransform()->SetParent(parent, false);
    return raw;
}

void World::Register(Component* c) {
    WorldState& w = W();
    w.behaviours.push_back(c);
    if (c->WantsUpdate()) w.updatables.push_back(c);
    // Type ids index the table directly: id 7 with a table of 5 grows it to 8, leaving empty lists
    // between.
    if (c->_TypeId >= static_cast<int>(w.byType.size())) w.byType.resize(c->_TypeId + 1);
    std::vector<Component*>& sameType = w.byType[c->_TypeId];
    // Appending would not do: a component added late to an old object belongs before those of
    // newer objects. With objects 3 and 9 in the list, a new one on object 3 goes in front of
    // object 9's.
    sameType.insert(std::upper_bound(sameType.begin(), sameType.end(), c, InCreationOrder), c);
}

void World::Unregister(Component* c) {
    std::vector<Component*>& sameType = W().byType[c->_TypeId];
    // The binary search compares object and instance ids, so this must run while the component and
    // its object can still be read.
    auto at = std::lower_bound(sameType.begin(), sameType.end(), c, InCreationOrder);
    if (at != sameType.end() && *at == c) sameType.erase(at);
}

std::vector<Component*> World::AllOfType(bool (*isA)(Component*), bool includeInactive) {
    std::vector<Component*> found;
    int classes = 0;
    for (const std::vector<Component*>& sameType : W().byType) {
        // Each list holds a single class, so the answer for its first component holds for the
        // rest.
        if (sameType.empty() || !isA(sameType.front())) continue;
        ++classes;
        for (Component* c : sameType)
            if (includeInactive || c->_GameObject->_IsActiveInHierarchy) found.push_back(c);
    }
    // Each list is already in order; only joining several can break it.
    if (classes > 1) std::sort(found.begin(), found.end(), InCreationOrder);
    return found;
}

Component* World::FirstOfType(bool (*isA)(Component*), bool includeInactive) {
    Component* first = nullptr;
    for (const std::vector<Component*>& sameType : W().byType) {
        if (sameType.empty() || !isA(sameType.front())) continue;
        for (Component* c : sameType) {
            if (!includeInactive && !c->_GameObject->_IsActiveInHierarchy) continue;
            if (!first || InCreationOrder(c, first)) first = c;
            // The first match in a list is the earliest of its class, so the rest can be skipped;
            // the earliest across classes wins above.
            break;
        }
    }
    return first;
}

void World::Activate(Component* c) {
    if (c->_IsDestroyed) return;
    if (!c->_IsAwake) {
        // Set before the call, so a nested Activate from inside Awake does not run Awake again.
        c->_IsAwake = true;
        c->Awake();
        // Awake may have switched the object or the component off.
        if (c->_IsDestroyed || !c->_GameObject->ActiveInHierarchy()) return;
    }
    if (c->_IsEnabled && !c->_IsEnableCalled) {
        c->_IsEnableCalled = true;
        c->OnEnable();
        // A component that has already started is not queued again when it is re-enabled.
        if (!c->_IsStarted) W().pendingStart.push_back(c);
    }
}

void World::Deactivate(Component* c) {
    // OnDisable pairs with OnEnable: a component that was never enabled, or was already disabled,
    // gets no call.
    if (!c->_IsEnableCalled) return;
    c->_IsEnableCalled = false;
    Routines::StopOwner(c);
    c->OnDisable();
}

void World::Destroy(GameObject* object, float delaySeconds) {
    if (!object || object->_IsDestroyQueued) return;
    // An immediate request sets the flag at once, so repeats are dropped. A delayed one does not,
    // so a later immediate Destroy is still accepted and comes first.
    if (delaySeconds <= 0) object->_IsDestroyQueued = true;
    W().destroyQueue.push_back(
        {Ref<GameObject>(object), Time::TimeSinceStart() + std::max(0.0f, delaySeconds)});
}

void World::Destroy(Component* component) {
    if (!component || component->_IsDestroyed) return;
    W().componentDestroyQueue.push_back(component);
}

// Sends OnDisable and OnDestroy through the subtree, then frees it.
void World::DestroyNow(GameObject* root) {
    std::vector<GameObject*> subtree;
    CollectSubtree(root, subtree);
    for (GameObject* object : subtree) {
        object->_IsDestroyQueued = true;
        // The size is read anew on each pass, because OnDisable or OnDestroy may add components to
        // this object.
        for (size_t i = 0; i < object->_Components.size(); ++i) {
            Component* c = object->_Components[i].get();
            if (c->_IsDestroyed) continue;
            Deactivate(c);
            if (c->_IsAwake) c->OnDestroy();
            // A second stop, for routines that OnDisable or OnDestroy began after Deactivate had
            // stopped the earlier ones.
            Routines::StopOwner(c);
            c->_IsDestroyed = true;
            Unregister(c);
        }
    }
    // Unlink the subtree before freeing so no transform points at freed memory.
    root->_Transform.DetachFromParent();
    for (GameObject* object : subtree) {
        object->_IsDestroyed = true;
        // Objects are freed in list order, so a parent may go before its child; without cleared
        // links the child's destructor would reach into the freed parent.
        object->_Transform._Parent = nullptr;
        object->_Transform._Children.clear();
    }
    WorldState& w = W();
    // These lists come before `objects`: the test reads a flag inside each component, and the
    // components are freed with their objects.
    std::erase_if(w.behaviours, [](Component* c) { return c->_IsDestroyed; });
    std::erase_if(w.updatables, [](Component* c) { return c->_IsDestroyed; });
    std::erase_if(w.pendingStart, [](Component* c) { return c->_IsDestroyed; });
    std::erase_if(w.objects, [](const std::unique_ptr<GameObject>& o) { return o->_IsDestroyed; });
    Transform::NoteChange();
}

void World::DestroyComponentNow(Component* c) {
    if (c->_IsDestroyed) return;
    Deactivate(c);
    if (c->_IsAwake) c->OnDestroy();
    Routines::StopOwner(c);
    c->_IsDestroyed = true;
    Unregister(c);
    WorldState& w = W();
    std::erase(w.behaviours, c);
    std::erase(w.updatables, c);
    std::erase(w.pendingStart, c);
    auto& list = c->_GameObject->_Components;
    // Frees the component, so it comes after the lists above have dropped it and `c` must not be
    // used afterwards.
    std::erase_if(list, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
    Transform::NoteChange();  // the object may have lost its canvas or its rectangle
}

void World::FlushDestroyed() {
    WorldState& w = W();
    // OnDestroy may destroy more; bounded so a cycle of destroys cannot hang the frame.
    for (int round = 0; round < 16; ++round) {
        std::vector<Component*> components;
        // The swap empties the queue, so requests made by callbacks wait for the next round
        // instead of changing the list being walked.
        components.swap(w.componentDestroyQueue);
        // Held by reference: destroying one due object can free another (its child).
        std::vector<Ref<GameObject>> due;
        double now = Time::TimeSinceStart();
        std::vector<PendingDestroy> later;
        for (PendingDestroy& p : w.destroyQueue) {
            // The object was freed some other way, so its request is dropped.
            if (!p.object.Get()) continue;
            if (p.atTime <= now + 1e-9)
                due.push_back(p.object);
            else
                later.push_back(p);
        }
        w.destroyQueue.swap(later);
        // Requests that are not yet due do not keep the rounds going; any still due after the
        // sixteenth round wait for the next call.
        if (components.empty() && due.empty()) return;
        for (Component* c : components)
            if (Object::IsAlive(c->InstanceId())) DestroyComponentNow(c);
        for (const Ref<GameObject>& ref : due) {
            // A parent destroyed earlier in this round already took its children along.
            GameObject* object = ref.Get();
            if (object && !object->_IsDestroyed) DestroyNow(object);
        }
    }
}

void World::DestroyScene(int sceneHandle) {
    // Roots returns a separate list, so the object list may shrink during the loop. Children go
    // with their root, whatever scene handle they carry themselves.
    for (GameObject* root : Roots(sceneHandle)) DestroyNow(root);
}

void World::DestroyAll() {
    // Repeats because OnDestroy may create objects; a single pass would leave those behind.
    while (!W().objects.empty()) {
        std::vector<GameObject*> roots;
        for (auto& o : W().objects)
            if (!o->_Transform.GetParent()) roots.push_back(o.get());
        for (GameObject* root : roots)
            if (Ref<GameObject>(root)) DestroyNow(root);
    }
    W().destroyQueue.clear();
    W().componentDestroyQueue.clear();
}

void World::RunPendingStarts() {
    WorldState& w = W();
    // Start may create objects whose Start must also run before their first Update.
    for (int round = 0; round < 64 && !w.pendingStart.empty(); ++round) {
        std::vector<Component*> pending;
        pending.swap(w.pendingStart);
        for (Component* c : pending) {
            // A component disabled before its Start is skipped, and its next Activate queues it
            // again. One switched off and on while waiting is queued twice; the started flag stops
            // the second call.
            if (c->_IsDestroyed || c->_IsStarted || !c->_IsEnableCalled) continue;
            c->_IsStarted = true;
            c->Start();
        }
    }
}

void World::ForEachUpdatable(void (Component::*phase)()) {
    WorldState& w = W();
    size_t count = w.updatables.size();  // components added meanwhile wait for their Start
    // Indexing is needed because a hook that adds components can reallocate the vector and
    // invalidate iterators.
    for (size_t i = 0; i < count; ++i) {
        Component* c = w.updatables[i];
        if (c->_IsDestroyed || !c->_IsEnableCalled || !c->_IsStarted) continue;
        (c->*phase)();
    }
}

void World::FixedUpdate() {
    ForEachUpdatable(&Component::FixedUpdate);
}
void World::Update() {
    ForEachUpdatable(&Component::Update);
}
void World::LateUpdate() {
    ForEachUpdatable(&Component::LateUpdate);
}

void World::SendApplicationPause(bool paused) {
    WorldState& w = W();
    size_t count = w.behaviours.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = w.behaviours[i];
        // Pause reaches only components that are enabled, while quit below also reaches disabled
        // ones that have had Awake.
        if (!c->_IsDestroyed && c->_IsEnableCalled) c->OnApplicationPause(paused);
    }
}

void World::SendApplicationQuit() {
    WorldState& w = W();
    size_t count = w.behaviours.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = w.behaviours[i];
        if (!c->_IsDestroyed && c->_IsAwake) c->OnApplicationQuit();
    }
}

const std::vector<std::unique_ptr<GameObject>>& World::Objects() {
    return W().objects;
}

std::vector<GameObject*> World::Roots(int sceneHandle) {
    std::vector<GameObject*> roots;
    for (auto& o : W().objects)
        if (!o->_IsDestroyed && !o->_Transform.GetParent() && o->_SceneHandle == sceneHandle)
            roots.push_back(o.get());
    return roots;
}

int World::SceneOf(const GameObject* object) {
    const Transform* t = object->GetTransform();
    while (t->GetParent()) t = t->GetParent();
    // Only the root's handle counts, so MoveToScene carries a whole subtree along by changing one
    // value.
    return t->GetGameObject()->_SceneHandle;
}

void World::MoveToScene(GameObject* root, int sceneHandle) {
    if (root->_Transform.GetParent()) {
        Log::Warning("[World] only root objects can move between scenes: \"{}\"", root->Name());
        return;
    }
    root->_SceneHandle = sceneHandle;
}

GameObject* World::Find(std::string_view name) {
    // Objects are kept in creation order, so the oldest active one wins when names repeat.
    for (auto& o : W().objects)
        if (!o->_IsDestroyed && o->ActiveInHierarchy() && o->Name() == name) return o.get();
    return nullptr;
}

GameObject* World::FindWithTag(std::string_view tag) {
    for (auto& o : W().objects)
        if (!o->_IsDestroyed && o->ActiveInHierarchy() && o->CompareTag(tag)) return o.get();
    return nullptr;
}

}  // namespace mm
