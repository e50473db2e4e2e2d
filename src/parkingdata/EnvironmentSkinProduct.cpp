/*
 * Serves an environment skin's obstacle templates and scenery, and has the store host apply the
 * skin. SkinPrefab builds through a callback, so SetSkinPrefabBuilder must be called first;
 * without a builder it logs an error and returns null.
 */
#include "src/parkingdata/EnvironmentSkinProduct.h"

#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "src/parkingdata/StoreController.h"
#include "src/parkingdata/StoreHost.h"

namespace mm {

namespace {

// The environment is swapped a frame later so the store's own press handling finishes first.
Routine ApplyEnvironmentSkinNextFrame(EnvironmentSkinProduct* skin) {
    co_await NextFrame{};
    // The host is looked up again after the wait, since it can be gone by now. The skin is held as
    // a raw pointer and must outlive that frame.
    if (StoreHost* host = Orvane::StoreController::Host()) host->SetEnvironmentSkin(skin);
}

}  // namespace

const ObstacleTemplate* EnvironmentSkinProduct::GetObstacleObject(int shopIndex) const {
    if (shopIndex < 0 || shopIndex >= static_cast<int>(obstaclePrefabs.size())) return nullptr;
    return &obstaclePrefabs[static_cast<size_t>(shopIndex)];
}

void EnvironmentSkinProduct::SetSkinPrefabBuilder(SkinPrefabBuilder builder) {
    _SkinPrefabBuilder = std::move(builder);
}

GameObject* EnvironmentSkinProduct::SkinPrefab(Transform* parent) const {
    if (!_SkinPrefabBuilder) {
        Log::Error("[Store Module] No environment builder registered for \"{}\"", productName);
        return nullptr;
    }
    return _SkinPrefabBuilder(*this, parent);
}

bool EnvironmentSkinProduct::IsUnlocked() const {
    return Orvane::StoreController::savedData.IsUnlocked(id);
}

void EnvironmentSkinProduct::Unlock() {
    // Without a host there is nothing to apply the skin, so no routine is started.
    if (!Orvane::StoreController::Host()) return;
    Routines::Run(ApplyEnvironmentSkinNextFrame(this), {}, Orvane::StoreController::instance);
}

}  // namespace mm
