#pragma once
// PathLevelArt: the low-poly pieces of a path-drawing level besides the cars — the asphalt lot,
// its painted cell lines, start rings and parking bays in a car's colour, barriers, coins and
// the grass and bushes around the lot. All stand on y = 0 and are sized for one grid cell of
// PathLevelData::kCellSize.

#include "engine/render/Color.h"
#include "engine/render/Mesh.h"

#include <memory>

namespace mm {

struct PathLevelData;

struct PathLevelArt {
    // Car slot 1..4: red, blue, yellow, green.
    static Color SlotColor(int slot);
    // The lot before the level manager widens it by its ground scale.
    static std::shared_ptr<Mesh> Lot(float width, float depth);
    static std::shared_ptr<Mesh> CellLines(const PathLevelData& level);
    static std::shared_ptr<Mesh> StartRing(const Color& color);
    // The painted frame of a bay; its surface is a separate mesh (BayPad) that lights up.
    static std::shared_ptr<Mesh> BayFrame(const Color& color);
    static std::shared_ptr<Mesh> BayPad();
    static std::shared_ptr<Mesh> Barrier();
    static std::shared_ptr<Mesh> Coin();
    static std::shared_ptr<Mesh> Surroundings();
};

}  // namespace mm
