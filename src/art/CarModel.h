#pragma once
// CarModel: the low-poly car of a level as one merged mesh with vertex colours, a few hundred
// triangles. The car stands on the ground (y = 0) with its nose towards +Z (the transform's
// forward), centred on the origin, at most kLength long and kWidth wide; a dark footprint under
// it keeps it readable on any floor. The board draws it at MeshDetail::Board, every bigger view at
// the full detail.

#include "engine/render/Mesh.h"
#include "src/art/CarStyle.h"
#include "src/art/MeshBuilder.h"

#include <memory>

namespace mm {

struct CarModel {
    static constexpr float kLength = 1.0f;
    static constexpr float kWidth = 0.62f;   // with the footprint; the body is at most 0.54
    static constexpr float kHeight = 0.75f;  // the tallest wing or cargo box stays below
    static constexpr int kMaxTriangles = 600;
};

std::shared_ptr<Mesh> BuildCarMesh(int level, MeshDetail detail = MeshDetail::Full);
std::shared_ptr<Mesh> BuildCarMesh(const CarStyle& style, MeshDetail detail = MeshDetail::Full);

}  // namespace mm
