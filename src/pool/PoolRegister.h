#pragma once
// PoolRegister: a scene component that fills pools at creation with copies made by builder
// functions, makes more on demand for rows that may expand, and takes its pools down with it.
// Set poolData before the object becomes active (create it inactive, fill, activate).

#include "engine/core/Component.h"
#include "src/pool/PoolEnums.h"

#include <functional>
#include <vector>

namespace mm {

class GameObject;
class Transform;

struct PoolData {
    PoolEnums::PoolId poolID = PoolEnums::PoolId::None;
    // Builds one copy under `parent`.
    std::function<GameObject*(Transform* parent)> poolPrefab;
    int quantity = 0;       // copies made ahead
    bool IsExpand = false;  // may make more when the pool runs dry
};

class PoolRegister : public Component {
public:
    std::vector<PoolData> poolData;

    // A new copy from the first row of `id` when that row may expand; null otherwise.
    Transform* InstancePool(PoolEnums::PoolId id);

    void Awake() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

private:
    GameObject* MakeCopy(const PoolData& row);
};

}  // namespace mm
