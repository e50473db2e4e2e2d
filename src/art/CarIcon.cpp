#include "src/art/CarIcon.h"

#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "src/art/CarModel.h"
#include "src/art/MeshSnapshot.h"

namespace mm {

namespace {
// Most cars stay below this; wings and cargo boxes reach into the margin.
constexpr float kFrameHeight = 0.55f;
}  // namespace

std::shared_ptr<RenderTexture> CarIcon::Render(int level, bool isLocked, glm::ivec2 size) {
    auto target = RenderTexture::Create(size.x, size.y);
    std::shared_ptr<Mesh> mesh = BuildCarMesh(level);
    Material material;
    if (isLocked) {
        material.color = Color::Black();
        material.isLit = false;
    }
    SnapshotView view;
    // Every car in the same frame, so higher levels look as big as they are.
    view.frameMin = {-CarModel::kWidth / 2, 0, -CarModel::kLength / 2};
    view.frameMax = {CarModel::kWidth / 2, kFrameHeight, CarModel::kLength / 2};
    RenderMeshSnapshot(*mesh, *target, view, material);
    return target;
}

Sprite CarIcon::Get(int level, bool isLocked) {
    uint64_t serial = RenderSystem::Device().Serial();
    Entry& entry = _Cache[{level, isLocked}];
    if (!entry.texture || entry.deviceSerial != serial) entry = {Render(level, isLocked), serial};
    return entry.texture->AsSprite();
}

void CarIcon::ClearCache() {
    _Cache.clear();
}

}  // namespace mm
