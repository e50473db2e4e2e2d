/*
 * Builds the props of the board as meshes from blocks, rods, discs and slabs. Each public function
 * opens a Built, adds coloured shapes through its MeshBuilder and returns the mesh; nothing is
 * cached, so each call makes a new one. Models are centred on the origin in x and z with the
 * ground at y = 0. Surfaces that lie on one another are set a few thousandths apart, since faces
 * in the same plane would flicker.
 */
#include "src/art/BoardProps.h"

#include "src/art/MeshBuilder.h"

#include <algorithm>
#include <cmath>

namespace mm {

namespace {

constexpr Color kWhite = Color::Hex(0xFFFFFF);
constexpr Color kInk = Color::Hex(0x1F232B);
constexpr Color kGold = Color::Hex(0xFFD23F);
constexpr Color kRed = Color::Hex(0xE63946);

// Pairs a new mesh with the builder that writes into it. Returning the shared pointer lets the
// mesh outlive the builder.
struct Built {
    explicit Built(MeshDetail detail) : build(*mesh, detail) {}
    // Must stay declared before `build`: members are initialised in this order, and the
    // constructor dereferences the mesh to make the builder.
    std::shared_ptr<Mesh> mesh = std::make_shared<Mesh>();
    MeshBuilder build;
};

void CardboardBox(MeshBuilder& b) {
    const Color side = Color::Hex(0xD9A35B), flap = Color::Hex(0xE8B872), tape = Color::Hex(0xF5E6B8);
    constexpr float w = 0.64f, h = 0.5f;
    b.Block({0, h / 2, 0}, {w, h, w}, side);
    // Each flap is 0.31 wide and centred 0.16 from the middle, which leaves a seam of 0.01 for the
    // tape to cover.
    for (float x : {-w / 4, w / 4}) b.Block({x, h + 0.012f, 0}, {w / 2 - 0.01f, 0.024f, w - 0.01f}, flap);
    // Tape over the seam and down the front and back.
    b.Block({0, h + 0.026f, 0}, {0.12f, 0.008f, w + 0.004f}, tape);
    // Half the strip's thickness is added to the wall's position, so its back touches the wall and
    // its front stands out by 0.006.
    for (float z : {-w / 2 - 0.003f, w / 2 + 0.003f})
        b.Block({0, h - 0.09f, z}, {0.12f, 0.18f, 0.006f}, tape);
    // A printed "this way up" band on the sides.
    for (float x : {-w / 2 - 0.003f, w / 2 + 0.003f})
        b.Block({x, h * 0.45f, 0}, {0.006f, 0.05f, w * 0.7f}, Color::Hex(0xB07A3A));
}

void GiftBox(MeshBuilder& b) {
    const Color body = Color::Hex(0xE84A8A), lid = Color::Hex(0xF26BA3);
    constexpr float w = 0.6f, h = 0.44f, lidHeight = 0.11f;
    b.Block({0, h / 2, 0}, {w, h, w}, body);
    // The lid is wider than the body and reaches 0.03 down over it, spanning y = 0.41 to 0.52.
    b.Block({0, h + lidHeight / 2 - 0.03f, 0}, {w + 0.05f, lidHeight, w + 0.05f}, lid);
    float top = h + lidHeight - 0.03f;
    // Ribbons crossing over the lid and down every side.
    b.Block({0, top / 2, 0}, {0.1f, top + 0.012f, w + 0.062f}, kGold);
    // The extra 0.062 exceeds the lid's 0.05, so the ribbon stands 0.006 proud of the lid on each
    // side.
    b.Block({0, top / 2, 0}, {w + 0.062f, top + 0.012f, 0.1f}, kGold);
    // The bow: two loops leaning out along Z and a knot.
    for (float side : {-1.f, 1.f}) {
        // Multiplying x by `side` mirrors one outline into both loops.
        const MeshBuilder::ProfilePoint loop[4] = {{0, top, 0.06f},
                                                   {0.04f * side, top + 0.05f, 0.06f},
                                                   {0.24f * side, top + 0.2f, 0.06f},
                                                   {0.23f * side, top + 0.07f, 0.06f}};
        b.Slab(loop, Color::Hex(0xFFC21A));
    }
    b.Block({0, top + 0.04f, 0}, {0.13f, 0.08f, 0.13f}, Color::Hex(0xF5B700));
}

void WoodenCrate(MeshBuilder& b) {
    const Color wood = Color::Hex(0xC8874A), frame = Color::Hex(0x8A5428);
    constexpr float w = 0.64f, h = 0.52f, t = 0.06f;
    // Slightly smaller than the frame, so the panels lie 0.01 behind the outer faces of the bars.
    b.Block({0, h / 2, 0}, {w - 0.02f, h - 0.02f, w - 0.02f}, wood);
    for (float y : {t / 2, h - t / 2}) {
        // Bars are centred half their thickness inside the edge: 0.29 plus 0.03 gives 0.32,
        // exactly half of w.
        for (float x : {-(w - t) / 2, (w - t) / 2}) b.Block({x, y, 0}, {t, t, w}, frame);
        for (float z : {-(w - t) / 2, (w - t) / 2}) b.Block({0, y, z}, {w, t, t}, frame);
    }
    for (float x : {-(w - t) / 2, (w - t) / 2})
        for (float z : {-(w - t) / 2, (w - t) / 2}) b.Block({x, h / 2, z}, {t, h, t}, frame);
    // Braces across the sides and planks on the top.
    for (float x : {-w / 2 - 0.004f, w / 2 + 0.004f})
        b.Beam({x, t, -w / 2 + t}, {x, h - t, w / 2 - t}, 0.05f, 0.01f, frame);
    for (float z : {-w / 2 - 0.004f, w / 2 + 0.004f})
        b.Block({0, h / 2, z}, {w - 2 * t, 0.05f, 0.01f}, frame);
    for (float x : {-0.1f, 0.1f}) b.Block({x, h + 0.002f, 0}, {0.012f, 0.006f, w - 2 * t}, frame);
}

}  // namespace

std::shared_ptr<Mesh> BuildBoxMesh(BoxEnums::BoxId id, MeshDetail detail) {
    Built b(detail);
    // The dark ground patch goes in before the height shading is set and the box after it; keep
    // that order.
    b.build.Disc({0, 0.002f, 0}, 0.5f, 8, Color::Hex(0x161922));
    b.build.SetHeightShading(0, 0.35f, 0.6f);
    // An id outside the three cases still returns a mesh, holding just the ground patch.
    switch (id) {
        case BoxEnums::BoxId::RandomBox:
            CardboardBox(b.build);
            break;
        case BoxEnums::BoxId::RewardBox:
            GiftBox(b.build);
            break;
        case BoxEnums::BoxId::ShopBox:
            WoodenCrate(b.build);
            break;
    }
    return b.mesh;
}

std::shared_ptr<Mesh> BuildParkingCellMesh(MeshDetail detail) {
    Built b(detail);
    // The slab is 0.04 smaller than the cell, so slabs placed kCell apart show a narrow gap.
    constexpr float size = BoardProps::kCell - 0.04f, line = 0.045f;
    b.build.Block({0, -0.03f, 0}, {size, 0.06f, size}, Color::Hex(0x5B6478));
    // The lighter surface ends 0.001 above the slab and leaves a darker border 0.03 wide.
    b.build.Block({0, -0.004f, 0}, {size - 0.06f, 0.01f, size - 0.06f}, Color::Hex(0x667089));
    // A painted bay open towards +Z, the way cars come in.
    float edge = size / 2 - 0.08f;
    // With this length and shift the side lines start exactly at -edge, on the middle of the back
    // line, and stop 0.16 short of the front.
    for (float x : {-edge, edge}) b.build.Block({x, 0.003f, -0.04f}, {line, 0.006f, size - 0.24f}, kWhite);
    // One line width longer than the distance between the side lines, so the corners are filled.
    b.build.Block({0, 0.003f, -edge}, {2 * edge + line, 0.006f, line}, kWhite);
    return b.mesh;
}

std::shared_ptr<Mesh> BuildTrashCanMesh(MeshDetail detail) {
    Built b(detail);
    const Color body = Color::Hex(0x3FA34D), dark = Color::Hex(0x2C7A37), lid = Color::Hex(0x56C266);
    b.build.Disc({0, 0.002f, 0}, 0.36f, 8, Color::Hex(0x161922));
    b.build.SetHeightShading(0, 0.5f, 0.6f);
    b.build.Rod({0, 0.27f, 0}, {0, 1, 0}, 0.25f, 0.54f, 8, body);
    for (int i = 0; i < 4; ++i) {
        // 0.7854 is an eighth of a turn, so the ribs stand at 22.5, 67.5, 112.5 and 157.5 degrees,
        // all on the +Z half of the can. At 0.245 from the axis they are partly sunk into the
        // body.
        float angle = 0.7854f * (2 * i + 1) / 2;
        b.build.Block({std::cos(angle) * 0.245f, 0.27f, std::sin(angle) * 0.245f}, {0.04f, 0.46f, 0.04f},
                      dark);
    }
    // Starts at 0.535, just below the body's top at 0.54, so no gap opens under the lid.
    b.build.Rod({0, 0.56f, 0}, {0, 1, 0}, 0.285f, 0.05f, 8, lid);
    b.build.Rod({0, 0.6f, 0}, {0, 1, 0}, 0.2f, 0.03f, 8, lid);
    b.build.Block({0, 0.64f, 0}, {0.16f, 0.03f, 0.05f}, dark);
    return b.mesh;
}

std::shared_ptr<Mesh> BuildTrackPieceMesh(float length, MeshDetail detail) {
    Built b(detail);
    constexpr float kerbLength = 0.2f, kerbWidth = 0.1f, dash = 0.16f, gap = 0.14f;
    // Written as a negated comparison because each comparison with NaN is false. Short, zero and
    // negative lengths also become one kerb, 0.2.
    if (!(length >= kerbLength)) length = kerbLength;  // also catches NaN
    float half = BoardProps::kTrackWidth / 2;
    b.build.Block({0, -0.02f, 0}, {BoardProps::kTrackWidth, 0.04f, length}, Color::Hex(0x3C4150));
    int kerbs = std::max(1, static_cast<int>(std::round(length / kerbLength)));
    // Kerbs are stretched to fit a whole number of them: a length of 1.07 gives 5 kerbs of 0.214
    // instead of a cut one at the end.
    float step = length / kerbs;
    for (int i = 0; i < kerbs; ++i) {
        float z = -length / 2 + step * (i + 0.5f);
        for (float x : {-half - kerbWidth / 2, half + kerbWidth / 2})
            b.build.Block({x, -0.01f, z}, {kerbWidth, 0.04f, step}, i % 2 ? kWhite : kRed);
    }
    // Starts half a gap in and draws whole dashes only. A length of 1 holds three, centred at
    // -0.35, -0.05 and 0.25. Lengths that are multiples of 0.3 end with half a gap as well, so the
    // rhythm carries on across a joint.
    for (float z = -length / 2 + gap / 2 + dash / 2; z + dash / 2 <= length / 2; z += dash + gap)
        b.build.Block({0, 0.002f, z}, {0.04f, 0.004f, dash}, Color::Hex(0xF2F2F2));
    return b.mesh;
}

std::shared_ptr<Mesh> BuildFinishLineMesh(MeshDetail detail) {
    Built b(detail);
    constexpr int kSquares = 8;
    float width = BoardProps::kTrackWidth, square = width / kSquares;
    b.build.Block({0, 0.002f, 0}, {width, 0.004f, 2 * square}, kWhite);
    // Only the dark squares are added, over the white base. The row number is also the first
    // column, which shifts the second row by one square and makes the chequered pattern.
    for (int row = 0; row < 2; ++row)
        for (int i = row; i < kSquares; i += 2)
            b.build.Block({-width / 2 + square * (i + 0.5f), 0.004f, (row - 0.5f) * square},
                          {square, 0.006f, square}, kInk);
    // Posts and a banner over the line.
    float postX = width / 2 + 0.12f;
    for (float x : {-postX, postX}) {
        b.build.Rod({x, 0.35f, 0}, {0, 1, 0}, 0.035f, 0.7f, 6, Color::Hex(0xDDE3EE));
        b.build.Disc({x, 0.003f, 0}, 0.07f, 6, Color::Hex(0x161922));
    }
    b.build.Block({0, 0.66f, 0}, {2 * postX + 0.06f, 0.14f, 0.04f}, kRed);
    // The white stripe is thicker than the red banner by 0.006, so it shows on both faces.
    b.build.Block({0, 0.66f, 0}, {2 * postX - 0.1f, 0.05f, 0.046f}, kWhite);
    return b.mesh;
}

std::shared_ptr<Mesh> BuildDropZoneMesh(float width, MeshDetail detail) {
    Built b(detail);
    constexpr float d = 0.9f, t = 0.06f, y = 0.004f;
    // The pad is at least 0.5 wide, which leaves room for the chevrons: their size is fixed, 0.44
    // across.
    const float w = std::max(width, 0.5f);
    const Color frame = kGold, fill = Color::Hex(0x6B6440);
    // The heights build up in layers: the fill ends at 0.005, the chevrons lie at 0.01 and the
    // frame ends at 0.013.
    b.build.Block({0, y - 0.002f, 0}, {w, 0.006f, d}, fill);
    for (float x : {-(w - t) / 2, (w - t) / 2}) b.build.Block({x, y + 0.004f, 0}, {t, 0.01f, d}, frame);
    for (float z : {-(d - t) / 2, (d - t) / 2}) b.build.Block({0, y + 0.004f, z}, {w, 0.01f, t}, frame);
    // Three chevrons pointing along +Z, each as two flat bars meeting at the tip.
    for (int i = 0; i < 3; ++i) {
        // Tips lie at z = -0.18, 0.02 and 0.22.
        float tip = -0.18f + i * 0.2f, arm = 0.22f, bar = 0.07f;
        const glm::vec2 left[4] = {{0, tip}, {0, tip - bar}, {-arm, tip - arm - bar}, {-arm, tip - arm}};
        // Not the mirrored order of the left bar: the corners are listed so that both bars run the
        // same way round.
        const glm::vec2 right[4] = {{0, tip}, {arm, tip - arm}, {arm, tip - arm - bar}, {0, tip - bar}};
        b.build.Floor(left, y + 0.006f, frame);
        b.build.Floor(right, y + 0.006f, frame);
    }
    return b.mesh;
}

}  // namespace mm
