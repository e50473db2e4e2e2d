#pragma once
// PoolManager: the keyed object pool of the merge scene. Inactive objects wait in one list per
// pool key and come out first in, first out; when a list runs dry the registered
// PoolRegisters are asked, in registration order, to make a new copy.

#include "src/pool/PoolEnums.h"
#include "src/shell/Singleton.h"

#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

namespace mm {

class PoolRegister;
class Transform;

class PoolManager : public Singleton<PoolManager> {
public:
    // Hands an object back: listed once under the id's key and switched inactive.
    PoolManager* SetPools(PoolEnums::PoolId id, Transform* transform);
    // The oldest object handed back, or a new copy from a register; null when neither exists.
    // The object's active state is set to `IsEnable`.
    Transform* GetPools(PoolEnums::PoolId id, bool IsEnable);
    // The first register that can make a copy for `id` makes it.
    Transform* InstancePool(PoolEnums::PoolId id);
    // Drops the id's list; with `IsDestroy` its objects are destroyed too.
    PoolManager* RemovePoolKeys(PoolEnums::PoolId id, bool IsDestroy);
    // Switches the id's listed objects inactive; they stay listed.
    PoolManager* SetPoolsFalse(PoolEnums::PoolId id);
    PoolManager* RegisterPoolExtension(PoolRegister* poolRegister);
    PoolManager* RemovePoolExtension(PoolRegister* poolRegister);

    // Objects waiting under the id's key (destroyed ones not counted).
    int PooledCount(PoolEnums::PoolId id) const;
    int Length() const { return _Length; }

    bool WantsUpdate() const override { return false; }

private:
    // The id's key, or empty (with an error line) for an id that has no pool.
    static std::string_view KeyOf(PoolEnums::PoolId id);

    std::unordered_map<std::string, std::deque<Ref<GameObject>>> _PoolSaver;
    std::vector<PoolRegister*> _PoolRegister;
    int _Length = 0;
};

}  // namespace mm
