/*
 * Turns a store product into a sprite by merging its model parts into one mesh and rendering that
 * into a texture. Get looks in the shared cache first; when there is no texture, or it belongs to
 * another device serial, PictureMesh picks the recipe by the product's dynamic type. A product
 * that yields no mesh yields no sprite and leaves no cache entry.
 */
#include "src/parkingdata/SkinIcons.h"

#include "engine/render/RenderSystem.h"
#include "src/art/MeshSnapshot.h"
#include "src/parkingdata/CarSkinProduct.h"
#include "src/parkingdata/EnvironmentSkinProduct.h"

#include <glm/gtc/matrix_transform.hpp>

namespace mm {

namespace {

// Shop indices of the obstacles that stand for an environment in its picture.
constexpr int kPictureTallObstacle = 2;
constexpr int kPictureSmallObstacle = 0;

std::shared_ptr<Mesh> CarSkinPictureMesh(const CarSkinProduct& skin) {
    const CarTemplate* car = skin.GetMovableObject(0);
    if (!car) return nullptr;
    const Mesh::Part part{car->PreviewMesh().get(), glm::scale(glm::mat4(1), glm::vec3(car->PreviewScale())),
                          std::nullopt};
    return Mesh::Merge({&part, 1});
}

std::shared_ptr<Mesh> EnvironmentSkinPictureMesh(const EnvironmentSkinProduct& skin) {
    const ObstacleTemplate* tall = skin.GetObstacleObject(kPictureTallObstacle);
    const ObstacleTemplate* small = skin.GetObstacleObject(kPictureSmallObstacle);
    if (!tall || !small) return nullptr;
    auto ground = Mesh::Box({2.2f, 0.08f, 1.4f}, skin.look.ground);
    // Both boxes are centred at y -0.04, but this one is 0.01 taller, so the lines stick out of
    // the ground instead of sharing its top face.
    auto lines = Mesh::Box({0.06f, 0.09f, 1.2f}, skin.look.bayLines);
    // The parts hold raw mesh pointers, so `ground` and `lines` must live until Merge has
    // returned.
    const Mesh::Part parts[] = {
        {ground.get(), glm::translate(glm::mat4(1), {0, -0.04f, 0}), std::nullopt},
        {lines.get(), glm::translate(glm::mat4(1), {0, -0.04f, 0}), std::nullopt},
        {tall->BodyMesh().get(), glm::translate(glm::mat4(1), {-0.5f, 0, 0}), std::nullopt},
        {small->BodyMesh().get(), glm::translate(glm::mat4(1), {0.5f, 0, 0.1f}), std::nullopt},
    };
    return Mesh::Merge(parts);
}

std::shared_ptr<Mesh> PictureMesh(const StoreProduct& product) {
    if (const auto* car = dynamic_cast<const CarSkinProduct*>(&product)) return CarSkinPictureMesh(*car);
    if (const auto* environment = dynamic_cast<const EnvironmentSkinProduct*>(&product))
        return EnvironmentSkinPictureMesh(*environment);
    return nullptr;
}

}  // namespace

std::optional<Sprite> SkinIcons::Get(const StoreProduct& product, bool isLocked, glm::ivec2 size) {
    const uint64_t serial = RenderSystem::Device().Serial();
    const auto key = std::make_tuple(product.id, product.productName, isLocked, size.x);
    // Indexing inserts an empty entry for a new key. The failure path therefore has to erase it,
    // and must not touch `entry` afterwards.
    Entry& entry = _Cache[key];
    if (!entry.texture || entry.deviceSerial != serial) {
        std::shared_ptr<Mesh> mesh = PictureMesh(product);
        if (!mesh) {
            _Cache.erase(key);
            return std::nullopt;
        }
        auto target = RenderTexture::Create(size.x, size.y);
        Material material;
        if (isLocked) {
            material.color = Color::Black();
            material.isLit = false;
        }
        RenderMeshSnapshot(*mesh, *target, SnapshotView{}, material);
        entry = {target, serial};
    }
    return entry.texture->AsSprite();
}

void SkinIcons::ClearCache() {
    _Cache.clear();
}

}  // namespace mm
