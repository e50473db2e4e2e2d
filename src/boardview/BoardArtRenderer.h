#pragma once
// BoardArtRenderer: draws the merge board from its objects' art keys — the parking cells, the
// track, the drop zone, the trash, every car, box and marker, the labels and the flying icons —
// with the car and board art built in code. One renderer draws it all, so the board logic keeps
// no drawing state of its own.

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "src/art/MeshBuilder.h"

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace mm {

class Mesh;

class BoardArtRenderer : public Renderer {
public:
    void Awake() override;
    void Collect(RenderContext& context) override;

    // The mesh for an art key ("car_board_07", "car_track_07", "box_shop", "finish_line", ...);
    // null for keys drawn as 2D icons or not drawn at all. The board shows its art at the board's
    // detail; a see-through ghost shows its back faces, so it asks for MeshDetail::BoardSeeThrough.
    const Mesh* MeshFor(const std::string& key, MeshDetail detail = MeshDetail::Board);

private:
    // Art at a quarter turn (a parked car, a car on a straight of the track) shows the camera one
    // of four sides: only the faces turned to it are sent. `toViewer` is the camera's direction
    // in the art's own space; other turns get `mesh` itself.
    const Mesh* FacingMeshFor(const std::string& key, const Mesh& mesh, const glm::vec3& toViewer);
    void AddMesh(RenderContext& context, const Mesh* mesh, const glm::mat4& model, const Material& material);
    void CollectStaticBoard(RenderContext& context);
    void CollectCellMarks(RenderContext& context);
    void CollectPictures(RenderContext& context);
    void CollectFlyingIcons(RenderContext& context);
    void CollectLabels(RenderContext& context);

    std::unordered_map<std::string, std::shared_ptr<Mesh>> _Meshes, _SeeThroughMeshes;
    struct FacingMesh {
        glm::vec3 toViewer;
        std::shared_ptr<Mesh> mesh;
    };
    std::unordered_map<std::string, std::vector<FacingMesh>> _FacingMeshes;
    std::shared_ptr<Mesh> _Cell, _Trash, _DropZone;
    std::shared_ptr<Material> _Lit, _Locked, _Ghost;
    std::shared_ptr<Mesh> _StaticLit, _StaticLocked;
    size_t _StaticSignature = 0;
};

}  // namespace mm
