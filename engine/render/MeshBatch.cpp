#include "engine/render/MeshBatch.h"

#include "engine/render/Material.h"

#include <algorithm>
#include <numeric>

namespace mm {

namespace {

MeshInstance InstanceOf(const MeshItem& item) {
    const Material& m = *item.material;
    return {item.model, m.color, m.tint, m.grayscale, m.isLit};
}

}  // namespace

void MeshBatch::Draw(RenderDevice& device, std::span<const MeshItem> items, const MeshDraw& shared) {
    size_t chunks = (items.size() + MeshDraw::kMaxInstances - 1) / MeshDraw::kMaxInstances;
    _Chunks.resize(chunks);
    for (size_t c = 0; c < chunks; ++c) {
        std::span<const MeshItem> part =
            items.subspan(c * MeshDraw::kMaxInstances,
                          std::min(MeshDraw::kMaxInstances, items.size() - c * MeshDraw::kMaxInstances));
        Chunk& chunk = _Chunks[c];
        if (!Match(chunk, part, shared.isTransparent)) {
            Bake(chunk, part);
            _Slots.resize(part.size());
            std::iota(_Slots.begin(), _Slots.end(), size_t{0});
        }
        _Instances.resize(part.size());
        for (size_t i = 0; i < part.size(); ++i) _Instances[_Slots[i]] = InstanceOf(part[i]);
        MeshDraw draw = shared;
        draw.mesh = chunk.baked->DeviceHandle();
        draw.indexCount = static_cast<uint32_t>(chunk.baked->indices.size());
        draw.instances = _Instances;
        device.DrawMesh(draw);
    }
}

bool MeshBatch::Match(const Chunk& chunk, std::span<const MeshItem> items, bool isOrdered) {
    _Slots.clear();
    if (chunk.meshes.size() != items.size()) return false;
    std::vector<bool>& taken = _IsSlotTaken;
    taken.assign(items.size(), false);
    for (const MeshItem& item : items) {
        std::pair<uint64_t, uint64_t> key{item.mesh->Id(), item.mesh->Version()};
        size_t slot = isOrdered ? _Slots.size() : 0;
        while (slot < chunk.meshes.size() && (taken[slot] || chunk.meshes[slot] != key)) {
            if (isOrdered) return false;
            ++slot;
        }
        if (slot == chunk.meshes.size()) return false;
        taken[slot] = true;
        _Slots.push_back(slot);
    }
    return true;
}

void MeshBatch::Bake(Chunk& chunk, std::span<const MeshItem> items) {
    Mesh& baked = *chunk.baked;
    baked.vertices.clear();
    baked.indices.clear();
    baked.slots.clear();
    chunk.meshes.clear();
    for (size_t i = 0; i < items.size(); ++i) {
        const Mesh& mesh = *items[i].mesh;
        auto first = static_cast<uint32_t>(baked.vertices.size());
        baked.vertices.insert(baked.vertices.end(), mesh.vertices.begin(), mesh.vertices.end());
        baked.slots.insert(baked.slots.end(), mesh.vertices.size(), static_cast<uint8_t>(i));
        for (uint32_t index : mesh.indices) baked.indices.push_back(first + index);
        chunk.meshes.emplace_back(mesh.Id(), mesh.Version());
    }
    baked.MarkChanged();
}

}  // namespace mm
