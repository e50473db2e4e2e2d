#pragma once
// EnvironmentSkinProduct: an environment skin — the scenery's look and one obstacle model
// template per obstacle type, by the type's shop index.
//
// The environment object itself (with its EnvironmentController) belongs to the parking scene:
// the scene registers one builder with SetSkinPrefabBuilder, and every environment skin builds
// it with its own look through SkinPrefab().

#include "src/parkingdata/EnvironmentLook.h"
#include "src/parkingdata/ObstacleTemplate.h"
#include "src/parkingdata/StoreProduct.h"

#include <functional>
#include <vector>

namespace mm {

class EnvironmentSkinProduct : public StoreProduct {
public:
    using SkinPrefabBuilder =
        std::function<GameObject*(const EnvironmentSkinProduct& skin, Transform* parent)>;

    EnvironmentLook look;
    std::vector<ObstacleTemplate> obstaclePrefabs;  // by shop index

    // Null for an index outside the list.
    const ObstacleTemplate* GetObstacleObject(int shopIndex) const;

    static void SetSkinPrefabBuilder(SkinPrefabBuilder builder);
    // A new environment object for this skin under `parent`; null (with an error line) when the
    // scene registered no builder.
    GameObject* SkinPrefab(Transform* parent = nullptr) const;

    bool IsUnlocked() const override;  // the id is in the store's saved unlocked list
    bool CanBeUnlocked() const override { return true; }
    // Applies the skin on the next frame through the store's host (the parking game).
    void Unlock() override;

private:
    static inline SkinPrefabBuilder _SkinPrefabBuilder;
};

}  // namespace mm
