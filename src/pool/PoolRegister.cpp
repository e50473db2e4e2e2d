#include "src/pool/PoolRegister.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "src/pool/PoolExtension.h"

namespace mm {

GameObject* PoolRegister::MakeCopy(const PoolData& row) {
    GameObject* copy = row.poolPrefab ? row.poolPrefab(GetTransform()) : nullptr;
    if (!copy)
        Log::Error("[Pool Register] {} has no template for pool \"{}\"", Name(),
                   PoolEnums::GetPoolKey(row.poolID));
    return copy;
}

void PoolRegister::Awake() {
    for (const PoolData& row : poolData) {
        for (int i = 0; i < row.quantity; ++i) {
            GameObject* copy = MakeCopy(row);
            if (!copy) break;
            // Inactive even when there is no manager to take it, so no stray copy shows.
            copy->SetActive(false);
            PoolExtension::SetPool(row.poolID, copy->GetTransform());
        }
    }
    PoolExtension::RegisterPoolExtension(this);
}

Transform* PoolRegister::InstancePool(PoolEnums::PoolId id) {
    for (const PoolData& row : poolData) {
        if (row.poolID != id) continue;
        if (!row.IsExpand) return nullptr;
        GameObject* copy = MakeCopy(row);
        return copy ? copy->GetTransform() : nullptr;
    }
    return nullptr;
}

void PoolRegister::OnDestroy() {
    // Torn down after the manager (a scene unload): its pools went with it.
    if (!PoolManager::Instance()) return;
    PoolExtension::RemoverPoolExtension(this);
    for (const PoolData& row : poolData) PoolExtension::RemovePoolKeyExtension(row.poolID);
}

}  // namespace mm
