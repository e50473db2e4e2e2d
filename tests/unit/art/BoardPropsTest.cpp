/*
 * Builds every prop mesh in its table at full and board detail and holds both against the same
 * limits for bounds, height and triangle count. The board mesh is then compared with the full one,
 * which it must match in outline while using fewer triangles. The remaining tests look at what
 * tells props apart: the colours of the three box kinds, and the length and kerbs of a track piece
 * for ordinary and nonsensical lengths.
 */
#include "ArtFixture.h"
#include "src/art/BoardProps.h"

#include <cmath>
#include <functional>

using namespace mm;

namespace {

class BoardPropsTest : public ArtFixture {};

}  // namespace

TEST_F(BoardPropsTest, PropsAreWellFormedAndStandOnTheBoard) {
    struct Case {
        const char* what;
        std::function<std::shared_ptr<Mesh>(MeshDetail)> build;
        float maxHalfWidth;  // along X and Z
    };
    const Case cases[] = {
        {"cardboard box", [](MeshDetail d) { return BuildBoxMesh(BoxEnums::BoxId::RandomBox, d); },
         BoardProps::kCell / 2},
        {"gift box", [](MeshDetail d) { return BuildBoxMesh(BoxEnums::BoxId::RewardBox, d); },
         BoardProps::kCell / 2},
        {"wooden crate", [](MeshDetail d) { return BuildBoxMesh(BoxEnums::BoxId::ShopBox, d); },
         BoardProps::kCell / 2},
        {"parking cell", BuildParkingCellMesh, BoardProps::kCell / 2},
        {"trash can", BuildTrashCanMesh, BoardProps::kCell / 2},
        {"drop zone", [](MeshDetail d) { return BuildDropZoneMesh(1.1f, d); }, BoardProps::kTrackWidth / 2},
        {"finish line", BuildFinishLineMesh, BoardProps::kTrackWidth / 2 + 0.2f},
        {"track piece", [](MeshDetail d) { return BuildTrackPieceMesh(2, d); }, 1.f},
    };
    for (const Case& c : cases) {
        std::shared_ptr<Mesh> full = c.build(MeshDetail::Full), board = c.build(MeshDetail::Board);
        for (const std::shared_ptr<Mesh>& mesh : {full, board}) {
            // The pointers are compared, not the geometry, so only the second pass gets the
            // suffix.
            std::string what = std::string(c.what) + (mesh == board ? " on the board" : "");
            ExpectWellFormed(*mesh, what);
            EXPECT_LE(mesh->TriangleCount(), 600) << what;
            glm::vec3 lo = mesh->BoundsMin(), hi = mesh->BoundsMax();
            EXPECT_GE(lo.y, -0.07f) << what << ": sinks into the board";
            EXPECT_LE(hi.y, 1.f) << what;
            // Each side is measured from the origin, so a prop that is off centre fails even when
            // its total width fits: with a limit of 0.5, a mesh from -0.2 to 0.8 fails on hi.x.
            for (float extent : {-lo.x, hi.x, -lo.z, hi.z}) EXPECT_LE(extent, c.maxHalfWidth + 1e-4f) << what;
        }
        // Strictly fewer, so a builder that ignores its detail argument fails here.
        EXPECT_LT(board->TriangleCount(), full->TriangleCount()) << c.what;
        // The same outline: only what the board cannot show is left out.
        EXPECT_NEAR(glm::length(board->BoundsMax() - full->BoundsMax()), 0, 0.01f) << c.what;
        // The tolerance is on the length of the corner's offset, not on each axis: 0.006 off on
        // all three axes is about 0.0104 and fails.
        EXPECT_NEAR(glm::length(board->BoundsMin() - full->BoundsMin()), 0, 0.01f) << c.what;
    }
}

TEST_F(BoardPropsTest, EachBoxKindHasItsOwnLook) {
    auto random = Colors(*BuildBoxMesh(BoxEnums::BoxId::RandomBox));
    auto reward = Colors(*BuildBoxMesh(BoxEnums::BoxId::RewardBox));
    auto shop = Colors(*BuildBoxMesh(BoxEnums::BoxId::ShopBox));
    EXPECT_NE(random, reward);
    EXPECT_NE(reward, shop);
    EXPECT_NE(random, shop);
}

TEST_F(BoardPropsTest, TrackPieceIsAsLongAsAskedWithKerbsOnBothSides) {
    struct Case {
        float length, expected;
    };
    // Never shorter than one kerb block, whatever is asked.
    const Case cases[] = {{3.3f, 3.3f}, {1, 1}, {0.01f, 0.2f}, {-2, 0.2f}, {std::nanf(""), 0.2f}};
    // NaN compares false with everything, so the builder's lower limit has to catch it as well as
    // small and negative lengths.
    for (const Case& c : cases) {
        std::shared_ptr<Mesh> mesh = BuildTrackPieceMesh(c.length);
        ExpectWellFormed(*mesh, "track");
        EXPECT_NEAR(mesh->BoundsMax().z - mesh->BoundsMin().z, c.expected, 1e-4f) << c.length;
        // The kerbs must reach beyond the lane itself, also for lengths raised to the minimum. The
        // first test caps the same half width at 1.
        EXPECT_GT(mesh->BoundsMax().x, BoardProps::kTrackWidth / 2) << "kerb on the right, " << c.length;
        EXPECT_LT(mesh->BoundsMin().x, -BoardProps::kTrackWidth / 2) << "kerb on the left, " << c.length;
    }
}
