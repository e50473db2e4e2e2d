#include "ArtFixture.h"
#include "src/art/BoardProps.h"

#include <cmath>

using namespace mm;

namespace {

class BoardPropsTest : public ArtFixture {};

}  // namespace

TEST_F(BoardPropsTest, PropsAreWellFormedAndStandOnTheBoard) {
    struct Case {
        const char* what;
        std::shared_ptr<Mesh> mesh;
        float maxHalfWidth;  // along X and Z
    };
    const Case cases[] = {
        {"cardboard box", BuildBoxMesh(BoxEnums::BoxId::RandomBox), BoardProps::kCell / 2},
        {"gift box", BuildBoxMesh(BoxEnums::BoxId::RewardBox), BoardProps::kCell / 2},
        {"wooden crate", BuildBoxMesh(BoxEnums::BoxId::ShopBox), BoardProps::kCell / 2},
        {"parking cell", BuildParkingCellMesh(), BoardProps::kCell / 2},
        {"trash can", BuildTrashCanMesh(), BoardProps::kCell / 2},
        {"drop zone", BuildDropZoneMesh(), BoardProps::kTrackWidth / 2},
        {"finish line", BuildFinishLineMesh(), BoardProps::kTrackWidth / 2 + 0.2f},
    };
    for (const Case& c : cases) {
        ExpectWellFormed(*c.mesh, c.what);
        EXPECT_LE(c.mesh->TriangleCount(), 600) << c.what;
        glm::vec3 lo = c.mesh->BoundsMin(), hi = c.mesh->BoundsMax();
        EXPECT_GE(lo.y, -0.07f) << c.what << ": sinks into the board";
        EXPECT_LE(hi.y, 1.f) << c.what;
        for (float extent : {-lo.x, hi.x, -lo.z, hi.z}) EXPECT_LE(extent, c.maxHalfWidth + 1e-4f) << c.what;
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
    for (const Case& c : cases) {
        std::shared_ptr<Mesh> mesh = BuildTrackPieceMesh(c.length);
        ExpectWellFormed(*mesh, "track");
        EXPECT_NEAR(mesh->BoundsMax().z - mesh->BoundsMin().z, c.expected, 1e-4f) << c.length;
        EXPECT_GT(mesh->BoundsMax().x, BoardProps::kTrackWidth / 2) << "kerb on the right, " << c.length;
        EXPECT_LT(mesh->BoundsMin().x, -BoardProps::kTrackWidth / 2) << "kerb on the left, " << c.length;
    }
}
