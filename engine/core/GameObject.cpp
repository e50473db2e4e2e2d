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

bool GameObject::ActiveInHierarchy() const {
    for (const Transform* t = &_Transform; t; t = t->GetParent())
        if (!t->GetGameObject()->_IsActiveSelf) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (_IsActiveSelf == active) return;
    bool was = ActiveInHierarchy();
    _IsActiveSelf = active;
    bool now = ActiveInHierarchy();
    if (was != now) PropagateActivation(now);
}

void GameObject::PropagateActivation(bool active) {
    // Components may change the hierarchy from their callbacks; iterate over copies.
    std::vector<Component*> components;
    for (auto& c : _Components) components.push_back(c.get());
    for (Component* c : components) {
        if (IsGone(c)) continue;
        if (active)
            World::Activate(c);
        else
            World::Deactivate(c);
    }
    std::vector<Transform*> children = _Transform.Children();
    for (Transform* child : children) {
        GameObject* object = child->GetGameObject();
        if (object->_IsActiveSelf && object->ActiveInHierarchy() == active)
            object->PropagateActivation(active);
    }
}

void GameObject::OnParentChanged(bool wasActiveInHierarchy, int oldScene) {
    if (!_Transform.GetParent()) _SceneHandle = oldScene;
    bool now = ActiveInHierarchy();
    if (now != wasActiveInHierarchy) PropagateActivation(now);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->_GameObject = this;
    _Components.push_back(std::move(component));
    Transform::NoteChange();  // a new component can change what the object is (a canvas, a rectangle)
    World::Register(raw);
    if (ActiveInHierarchy()) World::Activate(raw);
}

bool GameObject::IsGone(const Component* c) {
    return c->_IsDestroyed;
}

}  // namespace mm
