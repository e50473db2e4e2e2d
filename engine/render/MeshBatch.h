#pragma once
// MeshBatch: draws many meshes in a few calls. Their geometry is baked into one mesh, each vertex
// tagged with the slot of the instance it came from, so a frame only sends each instance's
// matrix and material. The bake is kept while the same meshes are drawn wherever they stand
// (cars driving laps, a car dragged across the board), and for opaque meshes in whatever order;
// it is redone when a mesh comes, goes or changes. Transparent meshes blend in the order given
// (far to near): a call draws its triangles in order, so their bake keeps that order too.

#include "engine/render/Mesh.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Renderer.h"

#include <memory>
#include <span>
#include <utility>
#include <vector>

namespace mm {

class MeshBatch {
public:
    // Draws `items` in one call per MeshDraw::kMaxInstances of them; `shared` holds the view,
    // light and blending of every call.
    void Draw(RenderDevice& device, std::span<const MeshItem> items, const MeshDraw& shared);

private:
    struct Chunk {
        std::vector<std::pair<uint64_t, uint64_t>> meshes;  // per slot: the mesh's id and version
        std::unique_ptr<Mesh> baked = std::make_unique<Mesh>();
    };
    // Finds each item's slot in a bake of the same meshes (into _Slots), in the same order when
    // `isOrdered`; false when the bake does not hold exactly them.
    bool Match(const Chunk& chunk, std::span<const MeshItem> items, bool isOrdered);
    static void Bake(Chunk& chunk, std::span<const MeshItem> items);

    std::vector<Chunk> _Chunks;
    std::vector<size_t> _Slots;
    std::vector<bool> _IsSlotTaken;
    std::vector<MeshInstance> _Instances;
};

}  // namespace mm
