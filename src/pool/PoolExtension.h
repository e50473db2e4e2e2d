#pragma once
// PoolExtension: how game code uses the pools. Each call finds the pool manager; without one it
// logs "[Pool Manager] Pool Manager Is Null!" and does nothing (returning null).

#include "src/pool/PoolManager.h"

namespace mm {

class PoolExtension {
public:
    static PoolManager* SetPool(PoolEnums::PoolId id, Transform* transform);
    static Transform* GetPool(PoolEnums::PoolId id, bool IsEnable);
    static PoolManager* RegisterPoolExtension(PoolRegister* poolRegister);
    static PoolManager* RemoverPoolExtension(PoolRegister* poolRegister);
    // Destroys every pooled object of the id and drops its key.
    static PoolManager* RemovePoolKeyExtension(PoolEnums::PoolId id);
    // Switches every pooled object of the id inactive.
    static PoolManager* DisablePoolKeyExtension(PoolEnums::PoolId id);

private:
    static PoolManager* Manager();
};

}  // namespace mm
