/*
 * Keeps each object's cached active state in step with its own flag and its parents, and passes
 * changes on to World component by component. SetActive and OnParentChanged both refresh the cache
 * for the subtree first and then call PropagateActivation, so callbacks see the new state
 * throughout.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Component.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"

namespace mm {

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return World::CreateGameObject(std::move(name), parent, SceneManager::ActiveSceneHandle());
}

void GameObject::Destroy(GameObject* object, float delaySeconds) {
    World::Destroy(object, delaySeconds);
}

void GameObject::Destroy(Component* component) {
    World::Destroy(component);
}

void GameObject::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    Transform* root = object->GetTransform()->Root();
    World::MoveToScene(root->GetGameObject(), SceneManager::DontDestroyOnLoadHandle());
}

GameObject::~GameObject() = default;

Scene* GameObject::GetScene() const {
    return SceneManager::SceneByHandle(World::SceneOf(this));
}

void GameObject::RefreshActiveInHierarchy() {
    const Transform* parent = _Transform.GetParent();
    bool active = _IsActiveSelf && (!parent || parent->GetGameObject()->_IsActiveInHierarchy);
    // The children's state depends on this object only through this value, so if it is unchanged
    // the subtree is already right.
    if (active == _IsActiveInHierarchy) return;
    _IsActiveInHierarchy = active;
    for (Transform* child : _Transform.Children()) child->GetGameObject()->RefreshActiveInHierarchy();
}

void GameObject::SetActive(bool active) {
    if (_IsActiveSelf == active) return;
    bool was = _IsActiveInHierarchy;
    _IsActiveSelf = active;
    RefreshActiveInHierarchy();
    // Under an inactive parent only the object's own flag changes, so nothing is sent.
    if (was != _IsActiveInHierarchy) PropagateActivation(_IsActiveInHierarchy);
}

void GameObject::PropagateActivation(bool active) {
    // Components may change the hierarchy from their callbacks; iterate over copies.
    std::vector<Component*> components;
    for (auto& c : _Components) components.push_back(c.get());
    for (Component* c : components) {
        // An earlier callback may have destroyed a component still in the copy.
        if (IsGone(c)) continue;
        if (active)
            World::Activate(c);
        else
            World::Deactivate(c);
    }
    std::vector<Transform*> children = _Transform.Children();
    for (Transform* child : children) {
        GameObject* object = child->GetGameObject();
        // A child switched off itself was inactive before and stays so, so its subtree is skipped.
        if (object->_IsActiveSelf && object->ActiveInHierarchy() == active)
            object->PropagateActivation(active);
    }
}

void GameObject::OnParentChanged(bool wasActiveInHierarchy, int oldScene) {
    // The handle counts only on roots, so an object that has just lost its parent takes over the
    // scene it was in.
    if (!_Transform.GetParent()) _SceneHandle = oldScene;
    RefreshActiveInHierarchy();
    bool now = _IsActiveInHierarchy;
    if (now != wasActiveInHierarchy) PropagateActivation(now);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->_GameObject = this;
    _Components.push_back(std::move(component));
    Transform::NoteChange();  // a new component can change what the object is (a canvas, a rectangle)
    World::Register(raw);
    // On an inactive object the component waits for PropagateActivation.
    if (ActiveInHierarchy()) World::Activate(raw);
}

}  // namespace mm
