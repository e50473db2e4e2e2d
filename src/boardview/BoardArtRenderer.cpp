#include "src/boardview/BoardArtRenderer.h"

#include "engine/core/World.h"
#include "engine/render/Batch2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/TextLayout.h"
#include "src/art/BoardEffects.h"
#include "src/art/BoardProps.h"
#include "src/art/CarModel.h"
#include "src/art/FrontFaces.h"
#include "src/art/Icons.h"
#include "src/board/BoardLabel.h"
#include "src/board/BoardPicture.h"
#include "src/board/FxMoving.h"
#include "src/board/GameManager.h"
#include "src/board/GameMovingManager.h"
#include "src/board/NodeGridComponent.h"
#include "src/pool/PoolComponent.h"
#include "src/settings/ApplicationLanguage.h"

#include <glm/gtc/matrix_transform.hpp>

#include <charconv>
#include <cmath>

namespace mm {
namespace {

// The art stands on y = 0 with +y up; the board lies in the x/y plane facing the camera (-z).
// The art stands on y = 0 with +y up and its front towards +z; the board lies in the x/y plane
// facing the camera. Art is tilted back from flat so the board reads as a table top seen from
// above and in front; headings turn the art about its own up axis before that tilt, so every car
// keeps the same view of its roof and sides whichever way it drives.
const glm::mat4 kTilt = glm::rotate(glm::mat4(1), glm::radians(-55.0f), glm::vec3(1, 0, 0));
// Cars on the track are drawn smaller than parked ones, so even the widest keeps inside its lane
// and a queue of them still shows each car.
constexpr float kTrackCarScale = 0.72f;
// Icons and texts float just in front of the art so its depth does not hide them.
constexpr float kOverlayLift = -1.5f;

int LevelOfKey(const std::string& key, std::string_view prefix) {
    if (key.rfind(prefix, 0) != 0) return 0;
    int level = 0;
    std::from_chars(key.data() + prefix.size(), key.data() + key.size(), level);
    return level;
}

// `rotationZ` is the board heading: 0 means the art's front points up the board (+y).
glm::mat4 OnBoard(const glm::vec3& position, float rotationZ, float scale) {
    return glm::translate(glm::mat4(1), position) * kTilt *
           glm::rotate(glm::mat4(1), -rotationZ, glm::vec3(0, 1, 0)) *
           glm::scale(glm::mat4(1), glm::vec3(scale));
}

// Position, heading and scale of an object on the board from its world matrix.
glm::mat4 OnBoard(const glm::mat4& world) {
    glm::vec3 x(world[0]);
    return OnBoard(glm::vec3(world[3]), std::atan2(x.y, x.x), glm::length(x));
}

// A speeding car leaves fading streaks behind it, in its level's colour.
void DrawSpeedTrail(RenderContext& context, const glm::vec3& car, glm::vec2 heading, const Color& color) {
    ShapeStyle style;
    for (int i = 1; i <= 4; ++i) {
        glm::vec2 centre = glm::vec2(car) - heading * (0.35f + 0.22f * i);
        style.fill = color.WithAlpha(0.7f - 0.15f * i);
        context.batch.DrawCircle(centre, 0.16f - 0.025f * i, style);
    }
}

// The cell floor as the tilted view shows it, for marks drawn around it.
constexpr glm::vec2 kCellOnScreen{1.04f, 0.72f};
constexpr float kLockSize = 0.36f;
constexpr glm::vec2 kFlagOffset{0.34f, 0.24f};

void DrawMergeOutline(Batch2D& batch, glm::vec2 centre) {
    ShapeStyle style;
    style.fill = Color::Clear();
    style.borderColor = Color::Hex(0xB8F34A);
    style.borderWidth = 0.07f;
    batch.DrawRoundedRect(Rect::FromCenter(centre, kCellOnScreen), 0.12f, style);
}

// A small chequered flag on a dark disc: this car is driving laps.
void DrawOnTrackFlag(Batch2D& batch, glm::vec2 centre) {
    ShapeStyle disc;
    disc.fill = Color::Hex(0x27344F);
    disc.borderColor = Color::White();
    disc.borderWidth = 0.025f;
    batch.DrawCircle(centre, 0.15f, disc);
    constexpr float square = 0.06f;
    ShapeStyle tile;
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 3; ++column) {
            tile.fill = (row + column) % 2 ? Color::Hex(0x1B1F2A) : Color::White();
            glm::vec2 at = centre + glm::vec2((column - 1) * square, (0.5f - row) * square);
            batch.DrawRoundedRect(Rect::FromCenter(at, {square, square}), 0, tile);
        }
}

// One track place: a filled disc in the earnings colour when a car uses it, an open ring when free.
void DrawTrackPlace(Batch2D& batch, glm::vec2 centre, float scale, bool isUsed, const Color& color) {
    ShapeStyle style;
    style.fill = isUsed ? color : Color::Hex(0x2A2F3C);
    style.borderColor = isUsed ? Color::White() : color.WithAlpha(0.8f);
    style.borderWidth = 0.02f * scale;
    batch.DrawCircle(centre, 0.07f * scale, style);
}

}  // namespace

void BoardArtRenderer::Awake() {
    _Cell = BuildParkingCellMesh(MeshDetail::Board);
    _Trash = BuildTrashCanMesh(MeshDetail::Board);
    _Lit = Material::Create();
    _Locked = Material::Create(Color(0.55f, 0.58f, 0.66f, 1));
    _Locked->grayscale = 1;
    _Ghost = Material::Create(Color(1, 1, 1, 0.35f));
    _Ghost->grayscale = 1;
}

const Mesh* BoardArtRenderer::MeshFor(const std::string& key, MeshDetail detail) {
    if (key.empty()) return nullptr;
    auto& meshes = detail == MeshDetail::Board ? _Meshes : _SeeThroughMeshes;
    auto found = meshes.find(key);
    if (found != meshes.end()) return found->second.get();
    std::shared_ptr<Mesh> mesh;
    if (int level = LevelOfKey(key, "car_board_"); level > 0)
        mesh = BuildCarMesh(level, detail);
    else if (int level = LevelOfKey(key, "car_track_"); level > 0)
        mesh = BuildCarMesh(level, detail);
    else if (key == "box_random")
        mesh = BuildBoxMesh(BoxEnums::BoxId::RandomBox, detail);
    else if (key == "box_reward")
        mesh = BuildBoxMesh(BoxEnums::BoxId::RewardBox, detail);
    else if (key == "box_shop")
        mesh = BuildBoxMesh(BoxEnums::BoxId::ShopBox, detail);
    else if (key == "finish_line")
        mesh = BuildFinishLineMesh(detail);
    meshes.emplace(key, mesh);  // also remembers keys without a mesh
    return mesh.get();
}

const Mesh* BoardArtRenderer::FacingMeshFor(const std::string& key, const Mesh& mesh,
                                            const glm::vec3& toViewer) {
    // Closer than this the faces a cached mesh leaves out are still edge-on: they cover no pixel.
    constexpr float kSameView = 1e-4f;
    std::vector<FacingMesh>& facing = _FacingMeshes[key];
    for (const FacingMesh& known : facing)
        if (glm::length(known.toViewer - toViewer) < kSameView) return known.mesh.get();
    bool isQuarterTurn = std::min(std::abs(toViewer.x), std::abs(toViewer.z)) < kSameView;
    if (!isQuarterTurn) return &mesh;
    facing.push_back({toViewer, FrontFacesTowards(mesh, toViewer)});
    return facing.back().mesh.get();
}

void BoardArtRenderer::AddMesh(RenderContext& context, const Mesh* mesh, const glm::mat4& model,
                               const Material& material) {
    if (!mesh) return;
    glm::vec3 position(model[3]);
    context.meshes.push_back(
        {const_cast<Mesh*>(mesh), model, &material, glm::length(position - context.cameraPosition)});
}

void BoardArtRenderer::Collect(RenderContext& context) {
    CollectStaticBoard(context);
    // The board's 2D art is laid out in world units: it starts from the world itself, never from
    // whatever transform or order the renderer before it left in the batch.
    context.batch.SetSortingOrder(sortingOrder);
    context.batch.SetTransform(glm::translate(glm::mat4(1), glm::vec3(0, 0, kOverlayLift)));
    CollectCellMarks(context);
    CollectPictures(context);
    CollectFlyingIcons(context);
    CollectLabels(context);
}

// Cells, trash, drop zone and track change only when the board grows: they are baked into one
// mesh per material and drawn in two calls, rebaked when their layout changes.
void BoardArtRenderer::CollectStaticBoard(RenderContext& context) {
    std::vector<Mesh::Part> lit, locked;
    GameManager* board = GameManager::Instance();
    // A cell looks as it is: usable (empty or holding a car) or not yet unlocked.
    if (board)
        for (int x = 0; x < board->GetColumn(); ++x)
            for (int y = 0; y < board->GetRow(); ++y)
                (board->IsUsableCell(x, y) ? lit : locked)
                    .push_back({_Cell.get(), OnBoard(board->CellPosition(x, y), 0, 1), std::nullopt});
    if (board && board->GetTrashNode())
        lit.push_back({_Trash.get(), OnBoard(board->GetTrashNode()->GetTransform()->Position(), 0, 0.8f),
                       std::nullopt});
    if (board) {
        // As wide as the zone where a drop counts, less a margin.
        if (!_DropZone) _DropZone = BuildDropZoneMesh(board->_WidthLine - 0.2f, MeshDetail::Board);
        lit.push_back({_DropZone.get(), OnBoard(board->GetPositionStartLine(), 0, 1), std::nullopt});
    }
    if (GameMovingManager* track = GameMovingManager::Instance()) {
        const std::vector<Transform*>& points = track->_TransformsPathMoving;
        for (size_t i = 0; i < points.size(); ++i) {
            glm::vec3 a = points[i]->Position(), b = points[(i + 1) % points.size()]->Position();
            glm::vec3 d = b - a;
            float length = glm::length(d);
            if (length < 1e-3f) continue;
            // Pieces overlap at the corners by their width; one mesh per length.
            std::string key = "track_piece_" + std::to_string(static_cast<int>(std::round(length * 100)));
            std::shared_ptr<Mesh>& piece = _Meshes[key];
            if (!piece) piece = BuildTrackPieceMesh(length + 0.6f, MeshDetail::Board);
            // A piece runs along the art's front; on the board that is the segment's direction.
            lit.push_back({piece.get(), OnBoard((a + b) * 0.5f, std::atan2(-d.x, d.y), 1), std::nullopt});
        }
    }
    // An orthographic camera sees the whole layer from one direction.
    const bool isOneView = context.camera.orthographic;
    size_t signature = lit.size() * 131 + locked.size() + (isOneView ? 1 : 0);
    for (int axis = 0; axis < 3; ++axis)
        signature = signature * 31 + std::hash<float>{}(context.cameraForward[axis]);
    for (const std::vector<Mesh::Part>* parts : {&lit, &locked})
        for (const Mesh::Part& part : *parts)
            signature = signature * 31 + std::hash<float>{}(part.transform[3].x) * 7 +
                        std::hash<float>{}(part.transform[3].y);
    if (signature != _StaticSignature) {
        _StaticSignature = signature;
        _StaticLit = Mesh::Merge(lit);
        _StaticLocked = Mesh::Merge(locked);
        if (isOneView) {
            _StaticLit = FrontFacesTowards(*_StaticLit, -context.cameraForward);
            _StaticLocked = FrontFacesTowards(*_StaticLocked, -context.cameraForward);
        }
    }
    AddMesh(context, _StaticLit.get(), glm::mat4(1), *_Lit);
    AddMesh(context, _StaticLocked.get(), glm::mat4(1), *_Locked);
}

// Over the cells: a padlock on the locked ones, the outline of a merge candidate while a car is
// dragged, and a chequered flag on the cell whose car is out on the track.
void BoardArtRenderer::CollectCellMarks(RenderContext& context) {
    GameManager* board = GameManager::Instance();
    if (!board) return;
    for (int x = 0; x < board->GetColumn(); ++x)
        for (int y = 0; y < board->GetRow(); ++y) {
            glm::vec2 p(board->CellPosition(x, y));
            if (!board->IsUsableCell(x, y)) {
                DrawIcon(context.batch, IconKind::Lock, p, kLockSize, 0.8f);
                continue;
            }
            NodeGridComponent* cell = board->GetGridNode(x, y);
            if (!cell) continue;
            if (cell->IsOutlineShown()) DrawMergeOutline(context.batch, p);
            if (cell->IsIconBackShown()) DrawOnTrackFlag(context.batch, p + kFlagOffset);
        }
}

void BoardArtRenderer::CollectPictures(RenderContext& context) {
    for (BoardPicture* picture : World::FindObjectsOfType<BoardPicture>()) {
        const std::string& key = picture->sprite;
        const glm::mat4& world = picture->GetTransform()->LocalToWorldMatrix();
        bool isGhost = picture->GetGameObject()->Name() == "IconItem";
        if (const Mesh* mesh = MeshFor(key, isGhost ? MeshDetail::BoardSeeThrough : MeshDetail::Board)) {
            glm::mat4 model = OnBoard(world);
            // Decorations face along their x axis (flipped about y to turn); cars on the board
            // and the track face along their y axis.
            if (picture->GetGameObject()->GetComponentInParent<FxMoving>()) {
                glm::vec3 x(world[0]);
                model = OnBoard(glm::vec3(world[3]), std::atan2(x.y, x.x) - glm::half_pi<float>(),
                                glm::length(x));
            }
            if (key.rfind("car_track_", 0) == 0)
                model = model * glm::scale(glm::mat4(1), glm::vec3(kTrackCarScale));
            // A see-through ghost shows its back faces; a camera with perspective sees sides
            // that change as the art moves.
            if (!isGhost && context.camera.orthographic) {
                glm::mat3 turn(glm::normalize(glm::vec3(model[0])), glm::normalize(glm::vec3(model[1])),
                               glm::normalize(glm::vec3(model[2])));
                mesh = FacingMeshFor(key, *mesh, glm::transpose(turn) * -context.cameraForward);
            }
            AddMesh(context, mesh, model, isGhost ? *_Ghost : *_Lit);
            continue;
        }
        glm::vec3 p(world[3]);
        float size = glm::length(glm::vec3(world[0])) * 0.3f;
        if (picture->GetGameObject()->Name() == "FxRunLine") {
            DrawSpeedTrail(context, p, glm::normalize(glm::vec2(world[1])), picture->color);
            continue;
        }
        if (key == "track_place_used" || key == "track_place_free") {
            DrawTrackPlace(context.batch, p, size / 0.3f, key == "track_place_used", picture->color);
        } else if (std::optional<IconKind> icon = IconKindForKey(key)) {
            DrawIcon(context.batch, *icon, {p.x, p.y}, size * 2);
        }
    }
}

void BoardArtRenderer::CollectFlyingIcons(RenderContext& context) {
    using Id = PoolEnums::PoolId;
    for (PoolComponent* pooled : World::FindObjectsOfType<PoolComponent>()) {
        IconKind kind;
        switch (pooled->poolID) {
            case Id::FxItem_Coins:
                kind = IconKind::Coin;
                break;
            case Id::FxItem_Diamond:
                kind = IconKind::Diamond;
                break;
            case Id::FxStarExp:
                kind = IconKind::Star;
                break;
            default:
                continue;
        }
        Transform* t = pooled->GetTransform();
        glm::vec3 p = t->Position();
        DrawIcon(context.batch, kind, {p.x, p.y}, 0.6f * t->LossyScale().x);
    }
}

void BoardArtRenderer::CollectLabels(RenderContext& context) {
    if (GameManager* board = GameManager::Instance(); board && board->GetTrashNode()) {
        TextStyle trash = BoardEffects::PayoutText(24);
        trash.color = Color::White();
        trash.outlineColor = Color::Hex(0x27344F);
        glm::vec3 p = board->GetTrashNode()->GetTransform()->Position() + glm::vec3(0, -0.38f, kOverlayLift);
        context.batch.SetTransform(glm::scale(glm::translate(glm::mat4(1), p), glm::vec3(0.01f)));
        context.batch.DrawText(ApplicationLanguage::Text_label_trash, Rect{-60, -16, 120, 32}, trash);
    }
    for (BoardLabel* label : World::FindObjectsOfType<BoardLabel>()) {
        if (label->text.empty()) continue;
        TextStyle style = BoardEffects::PayoutText(label->pixelSize);
        glm::vec3 p = label->GetTransform()->Position() + glm::vec3(0, 0, kOverlayLift);
        // Text is laid out in pixels; a hundredth of a unit per pixel keeps it board-sized.
        context.batch.SetTransform(glm::scale(glm::translate(glm::mat4(1), p), glm::vec3(0.01f)));
        style.color = label->color;
        style.align = label->align;
        const float left = label->align == TextAlign::Left    ? 0
                           : label->align == TextAlign::Right ? -400
                                                              : -200;
        context.batch.DrawText(label->text, Rect{left, -30, 400, 60}, style);
    }
}

}  // namespace mm
