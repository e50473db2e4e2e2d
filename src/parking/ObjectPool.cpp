#include "src/parking/ObjectPool.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <map>

namespace mm {
namespace {

// Never freed: the scene clears it, and at exit the objects its pools point at are gone already.
std::map<std::string, std::unique_ptr<ObjectPool>>& Registry() {
    static auto* pools = new std::map<std::string, std::unique_ptr<ObjectPool>>();
    return *pools;
}

}  // namespace

ObjectPool::ObjectPool(std::string name, Template factory)
    : _Name(std::move(name)), _Template(std::move(factory)) {}

ObjectPool::~ObjectPool() {
    // A scene unload may already have taken the copies and the container. The copies live under
    // the container and go with it; queuing both a parent and its child is asking for trouble.
    GameObject* container = _Container.Get();
    for (Ref<GameObject>& copy : _Copies) {
        GameObject* object = copy.Get();
        if (object && (!container || !object->GetTransform()->IsChildOf(container->GetTransform())))
            GameObject::Destroy(object);
    }
    if (container) GameObject::Destroy(container);
}

ObjectPool* ObjectPool::Create(const std::string& name, Template factory, int initialSize) {
    auto pool = std::unique_ptr<ObjectPool>(new ObjectPool(name, std::move(factory)));
    GameObject* container = GameObject::Create("Pool " + name);
    pool->_Container = container;
    for (int i = 0; i < initialSize; ++i)
        if (!pool->MakeCopy()) break;
    ObjectPool* raw = pool.get();
    Registry()[name] = std::move(pool);
    return raw;
}

ObjectPool* ObjectPool::Find(const std::string& name) {
    auto found = Registry().find(name);
    return found == Registry().end() ? nullptr : found->second.get();
}

void ObjectPool::Destroy(const std::string& name) {
    Registry().erase(name);
}

void ObjectPool::DestroyAll() {
    Registry().clear();
}

GameObject* ObjectPool::MakeCopy() {
    GameObject* container = _Container.Get();
    GameObject* copy = _Template ? _Template(container ? container->GetTransform() : nullptr) : nullptr;
    if (!copy) {
        Log::Error("[Object Pool] Pool \"{}\" has no template to copy", _Name);
        return nullptr;
    }
    copy->SetActive(false);
    _Copies.push_back(copy);
    return copy;
}

void ObjectPool::DropDeadCopies() {
    std::erase_if(_Copies, [](const Ref<GameObject>& copy) { return !copy; });
}

GameObject* ObjectPool::Get() {
    DropDeadCopies();
    GameObject* found = nullptr;
    for (Ref<GameObject>& copy : _Copies)
        if (!copy->ActiveSelf()) {
            found = copy.Get();
            break;
        }
    if (!found) found = MakeCopy();
    if (found) found->SetActive(true);
    return found;
}

void ObjectPool::ReturnAll() {
    DropDeadCopies();
    for (Ref<GameObject>& copy : _Copies) copy->SetActive(false);
}

}  // namespace mm
