#pragma once
// BoardProps: the low-poly meshes of the merge board besides the cars — the three reward boxes,
// a parking cell, the trash can, a piece of track, the finish line and the drop zone. All stand
// on y = 0, centred on the origin, with one board cell being kCell units wide. The board builds
// them at MeshDetail::Board; a popup showing one large keeps the full detail.

#include "engine/render/Mesh.h"
#include "src/art/MeshBuilder.h"
#include "src/data/BoxEnums.h"

#include <memory>

namespace mm {

struct BoardProps {
    static constexpr float kCell = 1.0f;
    static constexpr float kTrackWidth = 1.2f;  // the asphalt between the kerbs, along X
};

// RandomBox: a taped cardboard box; RewardBox: a gift box with a bow; ShopBox: a wooden crate.
std::shared_ptr<Mesh> BuildBoxMesh(BoxEnums::BoxId id, MeshDetail detail = MeshDetail::Full);
std::shared_ptr<Mesh> BuildParkingCellMesh(MeshDetail detail = MeshDetail::Full);
std::shared_ptr<Mesh> BuildTrashCanMesh(MeshDetail detail = MeshDetail::Full);
// A straight piece along Z, `length` long (at least one kerb block).
std::shared_ptr<Mesh> BuildTrackPieceMesh(float length, MeshDetail detail = MeshDetail::Full);
std::shared_ptr<Mesh> BuildFinishLineMesh(MeshDetail detail = MeshDetail::Full);
// The drop zone: a framed pad with chevrons, `width` across (the track places are laid out on it).
std::shared_ptr<Mesh> BuildDropZoneMesh(float width = 1.1f, MeshDetail detail = MeshDetail::Full);

}  // namespace mm
