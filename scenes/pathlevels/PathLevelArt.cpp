/*
 * Builds the meshes of a path level from blocks, discs and cones written through a MeshBuilder.
 * Pieces that depend on a size, a colour or the level fill their mesh directly, while the fixed
 * ones go through BuiltLevelPiece. Painted marks are thin layers at slightly different heights
 * above the asphalt, and those small steps decide which mark shows where they overlap. Nothing is
 * cached: a call returns a new mesh.
 */
#include "scenes/pathlevels/PathLevelArt.h"

#include "src/art/MeshBuilder.h"
#include "src/pathlevels/data/PathLevelData.h"
#include "src/pathlevels/data/PathLevelGeometry.h"

#include <array>
#include <cmath>

namespace mm {

namespace {

constexpr float kCell = PathLevelData::kCellSize;
constexpr float kPaint = 0.006f;  // painted marks sit this far above the asphalt
constexpr Color kAsphalt = Color::Hex(0x4B5263);
constexpr Color kLinePaint = Color::Hex(0x737B8F);
constexpr Color kLawn = Color::Hex(0x6CC36A);
constexpr Color kKerb = Color::Hex(0xD9DCE3);

// Takes a plain function pointer, so the lambdas passed in cannot capture anything; a piece that
// needs arguments has to build its mesh itself.
std::shared_ptr<Mesh> BuiltLevelPiece(void (*build)(MeshBuilder&)) {
    auto mesh = std::make_shared<Mesh>();
    MeshBuilder builder(*mesh);
    build(builder);
    return mesh;
}

// A frustum standing on `base`, round with `sides`.
void Cone(MeshBuilder& b, const glm::vec3& base, float bottomRadius, float topRadius, float height,
          const Color& color) {
    constexpr int kSides = 10;
    std::array<glm::vec3, kSides> bottom, top;
    // Ten points 36 degrees apart. Both rings use the same angles, so point n of one lies under
    // point n of the other and the sides do not twist.
    for (int side = 0; side < kSides; ++side) {
        float angle = 6.2831853f * side / kSides;
        glm::vec3 around{std::cos(angle), 0, std::sin(angle)};
        bottom[side] = base + around * bottomRadius;
        top[side] = base + around * topRadius + glm::vec3(0, height, 0);
    }
    b.Loft(bottom, top, color);
}

// Stacked without gaps: the foot ends at 0.05, the orange part at 0.21, the white band at 0.31 and
// the tip at 0.51. Neighbouring parts share a radius at the joint (0.11, then 0.08), so changing
// one means changing the next.
void TrafficCone(MeshBuilder& b, const glm::vec3& at) {
    b.Block(at + glm::vec3(0, 0.025f, 0), {0.34f, 0.05f, 0.34f}, Color::Hex(0x2B2B33));
    Cone(b, at + glm::vec3(0, 0.05f, 0), 0.15f, 0.11f, 0.16f, Color::Hex(0xFF7A1A));
    Cone(b, at + glm::vec3(0, 0.21f, 0), 0.11f, 0.08f, 0.1f, Color::White());
    Cone(b, at + glm::vec3(0, 0.31f, 0), 0.08f, 0.025f, 0.2f, Color::Hex(0xFF7A1A));
}

}  // namespace

Color PathLevelArt::SlotColor(int slot) {
    static constexpr std::array<Color, 4> kColors{Color::Hex(0xE84545), Color::Hex(0x3C8CE7),
                                                  Color::Hex(0xF2B51D), Color::Hex(0x2FB36F)};
    // The mask keeps the index within the four colours whatever the slot: 1 gives 0, 4 gives 3, 5
    // wraps to 0, and 0 gives 3.
    return kColors[static_cast<size_t>((slot - 1) & 3)];
}

std::shared_ptr<Mesh> PathLevelArt::Lot(float width, float depth) {
    auto mesh = std::make_shared<Mesh>();
    // Blocks are placed by their centre, so a 0.1 thick slab at -0.05 has its top exactly at y =
    // 0.
    MeshBuilder(*mesh).Block({0, -0.05f, 0}, {width, 0.1f, depth}, kAsphalt);
    return mesh;
}

std::shared_ptr<Mesh> PathLevelArt::CellLines(const PathLevelData& level) {
    auto mesh = std::make_shared<Mesh>();
    MeshBuilder b(*mesh);
    // From the centre of the first cell back to its outer corner. The lines follow CellCentre's
    // coordinates and are not centred on the mesh's own origin.
    glm::vec3 corner = level.CellCentre({0, 0}) - glm::vec3(kCell / 2, 0, kCell / 2);
    float width = level.columns * kCell, depth = level.rows * kCell;
    // One line more than there are columns, to close the far edge; the rows below do the same. A
    // grid of 3 by 4 gets 4 + 5 = 9 lines.
    for (int column = 0; column <= level.columns; ++column)
        b.Block(corner + glm::vec3(column * kCell, kPaint, depth / 2), {0.05f, 0.004f, depth}, kLinePaint);
    for (int row = 0; row <= level.rows; ++row)
        b.Block(corner + glm::vec3(width / 2, kPaint, row * kCell), {width, 0.004f, 0.05f}, kLinePaint);
    return mesh;
}

std::shared_ptr<Mesh> PathLevelArt::StartRing(const Color& color) {
    auto mesh = std::make_shared<Mesh>();
    MeshBuilder b(*mesh);
    b.Disc({0, kPaint, 0}, 0.66f, 24, color);
    // The smaller disc hides the middle of the larger one and leaves a band 0.12 wide. The extra
    // 0.002 keeps the two surfaces from flickering in the same plane.
    b.Disc({0, kPaint + 0.002f, 0}, 0.54f, 24, Color::Lerp(kAsphalt, color, 0.25f));
    return mesh;
}

std::shared_ptr<Mesh> PathLevelArt::BayFrame(const Color& color) {
    auto mesh = std::make_shared<Mesh>();
    MeshBuilder b(*mesh);
    constexpr float kSide = PathLevelGeometry::kBayFrameSide, kBar = PathLevelGeometry::kBayFrameBar;
    for (float sign : {-1.0f, 1.0f}) {
        // Pulled in by half a bar so that the outer edges stay within kSide: a side of 2 with a
        // bar of 0.2 would put the centres at 0.9 and the edges at 1.
        b.Block({sign * (kSide - kBar) / 2, kPaint, 0}, {kBar, 0.01f, kSide}, color);
        b.Block({0, kPaint, sign * (kSide - kBar) / 2}, {kSide, 0.01f, kBar}, color);
    }
    return mesh;
}

std::shared_ptr<Mesh> PathLevelArt::BayPad() {
    return BuiltLevelPiece([](MeshBuilder& b) {
        // Its top is at 0.010, above the cell lines at 0.008 and below the bay frame at 0.011.
        b.Block({0, kPaint, 0}, {kCell - 0.4f, 0.008f, kCell - 0.4f}, Color::White());
    });
}

std::shared_ptr<Mesh> PathLevelArt::Barrier() {
    return BuiltLevelPiece([](MeshBuilder& b) {
        // A striped board on two feet, a cone on each side of it.
        for (float x : {-0.45f, 0.45f}) b.Block({x, 0.08f, 0}, {0.12f, 0.16f, 0.5f}, Color::Hex(0x3A3F4B));
        // Five stripes of 0.2 fill the board from -0.5 to 0.5, and the even ones are red, so both
        // ends are red.
        for (int stripe = 0; stripe < 5; ++stripe)
            b.Block({-0.4f + 0.2f * stripe, 0.34f, 0}, {0.2f, 0.24f, 0.12f},
                    stripe % 2 ? Color::White() : Color::Hex(0xE8453C));
        TrafficCone(b, {0, 0, 0.46f});
        TrafficCone(b, {0, 0, -0.46f});
    });
}

std::shared_ptr<Mesh> PathLevelArt::Coin() {
    return BuiltLevelPiece([](MeshBuilder& b) {
        b.Disc({0, 0.42f, 0}, 0.3f, 20, Color::Hex(0xB8860B));
        b.Block({0, 0.45f, 0}, {0.5f, 0.06f, 0.5f}, Color::Hex(0xF5C542));
        // A cross that looks the same every quarter turn, so the endless spin never jumps.
        b.Block({0, 0.49f, 0}, {0.34f, 0.02f, 0.08f}, Color::Hex(0xFFF1A8));
        b.Block({0, 0.49f, 0}, {0.08f, 0.02f, 0.34f}, Color::Hex(0xFFF1A8));
    });
}

std::shared_ptr<Mesh> PathLevelArt::Surroundings() {
    return BuiltLevelPiece([](MeshBuilder& b) {
        // The lawn's top lies at -0.15, lower than the asphalt at 0, so the lot covers it.
        b.Block({0, -0.2f, 0}, {40, 0.1f, 40}, kLawn);
        // Kerbs along the lot's long sides and bushes beyond them.
        for (float x : {-4.3f, 4.3f}) {
            // Fixed positions: the kerbs and bushes do not follow the width given to Lot.
            b.Block({x, 0.02f, 1.5f}, {0.2f, 0.14f, 14.2f}, kKerb);
            // Seven bushes a side, from z -6 to 7.2; the next step, 9.4, is past the limit.
            for (float z = -6.0f; z <= 9.0f; z += 2.2f) {
                float dx = x < 0 ? -0.55f : 0.55f;
                b.Block({x + dx, 0.22f, z}, {0.6f, 0.44f, 0.6f}, Color::Hex(0x3E9A4F));
                b.Block({x + dx, 0.5f, z + 0.1f}, {0.4f, 0.25f, 0.4f}, Color::Hex(0x52B25F));
            }
        }
    });
}

}  // namespace mm
