/*
 * Keeps returned objects in a queue per pool key and lends them out again. SetPools adds to the
 * back; GetPools takes from the front and falls back to the registers when nothing live is left.
 * An object on loan is in no queue, so dropping or deactivating a pool touches only the objects
 * waiting in it.
 */
#include "src/pool/PoolManager.h"

#include "src/pool/PoolRegister.h"

#include <algorithm>

namespace mm {

std::string_view PoolManager::KeyOf(PoolEnums::PoolId id) {
    std::string_view key = PoolEnums::GetPoolKey(id);
    if (key.empty()) Log::Error("[Pool Manager] No pool for id {}", static_cast<int>(id));
    return key;
}

PoolManager* PoolManager::SetPools(PoolEnums::PoolId id, Transform* transform) {
    std::string_view key = KeyOf(id);
    if (key.empty() || !transform) return this;
    GameObject* object = transform->GetGameObject();
    // Creates the queue the first time an object is returned under this key.
    auto& list = _PoolSaver[std::string(key)];
    // Without this check an object returned twice would be queued twice and could be lent to two
    // users at once.
    if (std::find(list.begin(), list.end(), Ref<GameObject>(object)) == list.end()) list.emplace_back(object);
    if (object->ActiveSelf()) object->SetActive(false);
    return this;
}

Transform* PoolManager::GetPools(PoolEnums::PoolId id, bool IsEnable) {
    std::string_view key = KeyOf(id);
    if (key.empty()) return nullptr;
    GameObject* object = nullptr;
    if (auto found = _PoolSaver.find(std::string(key)); found != _PoolSaver.end()) {
        // Objects destroyed while they waited (with their scene, say) are skipped, so a dead
        // entry never hides the live ones behind it.
        auto& list = found->second;
        while (!object && !list.empty()) {
            object = list.front().Get();
            // Taken off the queue whether live or dead; a live object is listed again only through
            // SetPools.
            list.pop_front();
        }
    }
    // A new copy is not queued here; it joins the pool when it is first handed back.
    Transform* transform = object ? object->GetTransform() : InstancePool(id);
    if (!transform) return nullptr;
    GameObject* taken = transform->GetGameObject();
    if (taken->ActiveSelf() != IsEnable) taken->SetActive(IsEnable);
    return transform;
}

Transform* PoolManager::InstancePool(PoolEnums::PoolId id) {
    for (PoolRegister* poolRegister : _PoolRegister)
        if (Transform* made = poolRegister->InstancePool(id)) return made;
    return nullptr;
}

PoolManager* PoolManager::RemovePoolKeys(PoolEnums::PoolId id, bool IsDestroy) {
    std::string_view key = KeyOf(id);
    // An id without a pool gives an empty key, which SetPools never stores, so the search fails
    // and nothing changes.
    auto found = _PoolSaver.find(std::string(key));
    if (found == _PoolSaver.end()) return this;
    if (IsDestroy)
        for (const Ref<GameObject>& object : found->second)
            if (object) GameObject::Destroy(object.Get());
    // Without `IsDestroy` the objects live on, but the pool no longer knows them.
    _PoolSaver.erase(found);
    return this;
}

PoolManager* PoolManager::SetPoolsFalse(PoolEnums::PoolId id) {
    std::string_view key = KeyOf(id);
    auto found = _PoolSaver.find(std::string(key));
    if (found == _PoolSaver.end()) return this;
    for (const Ref<GameObject>& object : found->second)
        if (object) object->SetActive(false);
    return this;
}

PoolManager* PoolManager::RegisterPoolExtension(PoolRegister* poolRegister) {
    // Null and repeated registers are ignored, which keeps _Length equal to the list's size.
    if (poolRegister &&
        std::find(_PoolRegister.begin(), _PoolRegister.end(), poolRegister) == _PoolRegister.end()) {
        _PoolRegister.push_back(poolRegister);
        ++_Length;
    }
    return this;
}

PoolManager* PoolManager::RemovePoolExtension(PoolRegister* poolRegister) {
    if (auto found = std::find(_PoolRegister.begin(), _PoolRegister.end(), poolRegister);
        found != _PoolRegister.end()) {
        _PoolRegister.erase(found);
        --_Length;
    }
    return this;
}

int PoolManager::PooledCount(PoolEnums::PoolId id) const {
    // Asks for the key directly, not through KeyOf, so counting an id without a pool gives 0 and
    // logs no error.
    auto found = _PoolSaver.find(std::string(PoolEnums::GetPoolKey(id)));
    if (found == _PoolSaver.end()) return 0;
    return static_cast<int>(
        std::count_if(found->second.begin(), found->second.end(),
                      [](const Ref<GameObject>& object) { return static_cast<bool>(object); }));
}

}  // namespace mm
