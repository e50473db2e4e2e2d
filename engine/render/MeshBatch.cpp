/*
 * Draws a list of mesh items, replacing groups of unmoved ones with baked meshes. Draw
 * fingerprints each item into _Keys, FindStill compares the keys with those of the call before to
 * get ages, and BakeOf finds or builds the mesh for each group of still items that look alike.
 * Ages and bakes carry over between calls, so the ages stand for frames only when an instance
 * draws the same pass once a frame.
 */
#include "engine/render/MeshBatch.h"

#include "engine/render/Fingerprint.h"
#include "engine/render/Material.h"

#include <algorithm>
#include <unordered_map>

namespace mm {

namespace {

// Depth only: the material does not matter.
bool IsShaded(const MeshDraw& shared) {
    return !shared.isShadowCaster;
}

// Equal keys mean the same mesh contents, place and shading. The mesh version is included so that
// an edit counts as a change; a shadow pass leaves the material out, so recolouring does not undo
// its bakes.
uint64_t KeyOf(const MeshItem& item, bool isShaded) {
    Fingerprint key;
    key.Add(item.mesh->Id());
    key.Add(item.mesh->Version());
    key.Add(item.model);
    if (isShaded) {
        const Material& m = *item.material;
        key.Add(m.color);
        key.Add(m.tint);
        key.Add(m.grayscale);
        key.Add(m.isLit);
    }
    return key.Value();
}

// The draw comes in by value: it keeps the shared view and light settings while the fields of this
// mesh are filled in.
void DrawOne(RenderDevice& device, Mesh& mesh, const glm::mat4& model, const Color& color, const Color& tint,
             float grayscale, bool isLit, MeshDraw draw) {
    draw.mesh = mesh.DeviceHandle();
    draw.indexCount = static_cast<uint32_t>(mesh.indices.size());
    draw.model = model;
    draw.color = color;
    draw.tint = tint;
    draw.grayscale = grayscale;
    draw.isLit = isLit;
    device.DrawMesh(draw);
}

void DrawItem(RenderDevice& device, const MeshItem& item, const MeshDraw& shared) {
    const Material& m = *item.material;
    DrawOne(device, *item.mesh, item.model, m.color, m.tint, m.grayscale, m.isLit, shared);
}

}  // namespace

// Needs _Keys filled for these items first.
void MeshBatch::FindStill(std::span<const MeshItem> items) {
    _Ages.clear();
    std::unordered_map<uint64_t, int> ages;
    for (size_t i = 0; i < items.size(); ++i) {
        auto last = _LastAges.find(_Keys[i]);
        // A new key gets 0, then 1 on the next call, and so on up to 120, where it stays.
        int age = last == _LastAges.end() ? 0 : std::min(last->second + 1, kSettledFrames);
        _Ages.push_back(age);
        ages[_Keys[i]] = age;
    }
    // Replacing the whole map forgets keys absent this time, so an item that comes back starts
    // again at 0.
    _LastAges = std::move(ages);
}

MeshBatch::Bake& MeshBatch::BakeOf(std::span<const MeshItem* const> items, const Look& look, bool isSorted) {
    _GroupKeys.clear();
    // The pointer difference is the item's index, so the items must point into the span given to
    // Draw.
    for (const MeshItem* item : items) _GroupKeys.push_back(_Keys[item - _First]);
    // Sorted keys let an opaque group match its bake after the list is reordered, as when the
    // camera moves. Transparent groups keep their order, since it affects blending.
    if (isSorted) std::sort(_GroupKeys.begin(), _GroupKeys.end());
    // The look is not compared: shading is already in the keys, and a group passing from age 119
    // to 120 together keeps its bake.
    for (Bake& bake : _Bakes)
        if (!bake.isUsed && bake.keys == _GroupKeys) {
            bake.isUsed = true;
            return bake;
        }
    // The reference holds only until another bake is added, so the caller draws it at once.
    Bake& bake = _Bakes.emplace_back();
    bake.look = look;
    bake.keys = _GroupKeys;
    bake.isUsed = true;
    Mesh& mesh = *bake.mesh;
    size_t vertices = 0, indices = 0;
    for (const MeshItem* item : items) {
        vertices += item->mesh->vertices.size();
        indices += item->mesh->indices.size();
    }
    mesh.vertices.reserve(vertices);
    mesh.indices.reserve(indices);
    // The model matrix goes into the vertices here, which is why a bake is drawn with an identity
    // matrix.
    for (const MeshItem* item : items) mesh.Append(*item->mesh, item->model);
    return bake;
}

void MeshBatch::Draw(RenderDevice& device, std::span<const MeshItem> items, const MeshDraw& shared) {
    bool isShaded = IsShaded(shared);
    _First = items.data();
    _Keys.clear();
    for (const MeshItem& item : items) _Keys.push_back(KeyOf(item, isShaded));
    FindStill(items);
    for (Bake& bake : _Bakes) bake.isUsed = false;
    // Meshes settled for a while bake apart from those just come to rest, so one that stops
    // and starts again now and then (a bouncing box) never makes the large bake again.
    auto lookOf = [&](size_t i) {
        const Material& m = *items[i].material;
        Look look = isShaded ? Look{m.color, m.tint, m.grayscale, m.isLit} : Look{};
        look.isSettled = _Ages[i] >= kSettledFrames;
        return look;
    };
    auto isStill = [&](size_t i) { return _Ages[i] > 0; };
    auto drawBake = [&](Bake& bake) {
        DrawOne(device, *bake.mesh, glm::mat4(1), bake.look.color, bake.look.tint, bake.look.grayscale,
                bake.look.isLit, shared);
    };

    if (shared.isTransparent) {
        // Runs of still meshes that look alike, in blending order; the rest one by one.
        for (size_t i = 0; i < items.size();) {
            // A run ends at the first item that moved or looks different: still, still, moving,
            // still gives one bake of two and two single draws.
            size_t end = i + 1;
            if (isStill(i))
                while (end < items.size() && isStill(end) && lookOf(end) == lookOf(i)) ++end;
            if (end - i == 1) {
                DrawItem(device, items[i], shared);
            } else {
                _Group.clear();
                for (size_t k = i; k < end; ++k) _Group.push_back(&items[k]);
                drawBake(BakeOf(_Group, lookOf(i), false));
            }
            i = end;
        }
    } else {
        // Still meshes by look, in any order (depth sorts them out); the rest one by one.
        std::vector<bool> isDrawn(items.size(), false);
        for (size_t i = 0; i < items.size(); ++i) {
            if (!isStill(i) || isDrawn[i]) continue;
            Look look = lookOf(i);
            _Group.clear();
            for (size_t k = i; k < items.size(); ++k)
                if (isStill(k) && !isDrawn[k] && lookOf(k) == look) {
                    _Group.push_back(&items[k]);
                    isDrawn[k] = true;
                }
            if (_Group.size() == 1) {
                // Baking a lone mesh would save no call, so it is handed back to the last loop,
                // which draws whatever is unmarked.
                isDrawn[i] = false;
                continue;
            }
            drawBake(BakeOf(_Group, look, true));
        }
        for (size_t i = 0; i < items.size(); ++i)
            if (!isDrawn[i]) DrawItem(device, items[i], shared);
    }
    // Bakes that went unused in this call are dropped, and their meshes release their device
    // copies.
    std::erase_if(_Bakes, [](const Bake& bake) { return !bake.isUsed; });
}

}  // namespace mm
