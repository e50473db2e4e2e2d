#pragma once
// MeshBatch: draws a pass's meshes in a few calls. Meshes that stood still since the frame
// before are baked in scene space into one mesh per material, or for transparent meshes into
// runs in their blending order (a call draws its triangles in order), and each bake draws in
// one call; it is kept while its meshes stay put and made again when one moves, comes, goes or
// changes. Meshes on the move (cars driving laps, a car being dragged) draw one call each, as
// they are, so a frame never transforms vertices on the CPU for them.

#include "engine/render/Color.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Renderer.h"

#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

namespace mm {

class MeshBatch {
public:
    // Draws `items`, all opaque or all transparent as `shared.isTransparent` says, sorted as
    // they must draw; `shared` holds the view, light and shadows of every call.
    void Draw(RenderDevice& device, std::span<const MeshItem> items, const MeshDraw& shared);

private:
    // How a material shades: meshes that look alike can share a call.
    struct Look {
        Color color, tint;
        float grayscale = 0;
        bool isLit = true;
        bool isSettled = false;  // still for kSettledFrames or more
        bool operator==(const Look&) const = default;
    };
    struct Bake {
        Look look;
        std::vector<uint64_t> keys;  // of the meshes baked: sorted, or in drawing order
        std::unique_ptr<Mesh> mesh = std::make_unique<Mesh>();
        bool isUsed = false;
    };

    static constexpr int kSettledFrames = 120;

    // How many frames each item's mesh, place and material have stayed the same (0: changed
    // since the frame before, or new).
    void FindStill(std::span<const MeshItem> items);
    // The bake of these items (in this order), made now if there is none yet.
    Bake& BakeOf(std::span<const MeshItem* const> items, const Look& look, bool isSorted);

    const MeshItem* _First = nullptr;             // this frame's items start here
    std::vector<uint64_t> _Keys;                  // per item
    std::vector<int> _Ages;                       // per item
    std::unordered_map<uint64_t, int> _LastAges;  // by key, last frame
    std::vector<Bake> _Bakes;
    std::vector<const MeshItem*> _Group;
    std::vector<uint64_t> _GroupKeys;
};

}  // namespace mm
