/*
 * Static front for the pool manager. Each call looks the manager up afresh through Manager() and
 * keeps no pointer, so a replaced manager is picked up on the next call. Calls that return the
 * manager can be chained once the result is tested for null.
 */
#include "src/pool/PoolExtension.h"

#include "engine/core/Log.h"

namespace mm {

PoolManager* PoolExtension::Manager() {
    PoolManager* manager = PoolManager::InstanceAwake();
    if (!manager) Log::Error("[Pool Manager] Pool Manager Is Null!");
    return manager;
}

PoolManager* PoolExtension::SetPool(PoolEnums::PoolId id, Transform* transform) {
    PoolManager* manager = Manager();
    return manager ? manager->SetPools(id, transform) : nullptr;
}

Transform* PoolExtension::GetPool(PoolEnums::PoolId id, bool IsEnable) {
    PoolManager* manager = Manager();
    // Null has two meanings here: there is no manager, or the manager had no waiting object and no
    // register made one.
    return manager ? manager->GetPools(id, IsEnable) : nullptr;
}

PoolManager* PoolExtension::RegisterPoolExtension(PoolRegister* poolRegister) {
    PoolManager* manager = Manager();
    return manager ? manager->RegisterPoolExtension(poolRegister) : nullptr;
}

PoolManager* PoolExtension::RemoverPoolExtension(PoolRegister* poolRegister) {
    PoolManager* manager = Manager();
    return manager ? manager->RemovePoolExtension(poolRegister) : nullptr;
}

PoolManager* PoolExtension::RemovePoolKeyExtension(PoolEnums::PoolId id) {
    PoolManager* manager = Manager();
    return manager ? manager->RemovePoolKeys(id, true) : nullptr;
}

PoolManager* PoolExtension::DisablePoolKeyExtension(PoolEnums::PoolId id) {
    PoolManager* manager = Manager();
    return manager ? manager->SetPoolsFalse(id) : nullptr;
}

}  // namespace mm
