/*
 * Builds the car mesh of each level up to kLastTestedLevel and checks it against the limits of
 * CarModel, then compares the reduced board details with the full mesh. That comparison is made
 * twice, first on bounds and triangle counts and then on rendered pictures at about the size the
 * board uses. The other tests cover how levels relate: neighbours must differ, the same level must
 * build the same mesh each time, and levels below one must give the first car.
 */
#include "ArtFixture.h"
#include "src/art/CarModel.h"
#include "src/art/CarStyle.h"
#include "src/art/MeshSnapshot.h"

#include <fmt/format.h>

#include <cstring>

using namespace mm;

namespace {

class CarModelTest : public ArtFixture {};

// The designed levels and a stretch of the recoloured ones beyond them.
constexpr int kLastTestedLevel = CarStyle::kDesignedLevels + 12;

}  // namespace

TEST_F(CarModelTest, EveryLevelIsAWellFormedCarInsideTheCarBox) {
    for (MeshDetail detail : {MeshDetail::Full, MeshDetail::Board, MeshDetail::BoardSeeThrough})
        for (int level = 1; level <= kLastTestedLevel; ++level) {
            std::string what = fmt::format("level {} at detail {}", level, static_cast<int>(detail));
            std::shared_ptr<Mesh> mesh = BuildCarMesh(level, detail);
            ExpectWellFormed(*mesh, what);
            EXPECT_LE(mesh->TriangleCount(), CarModel::kMaxTriangles) << what;
            glm::vec3 lo = mesh->BoundsMin(), hi = mesh->BoundsMax();
            EXPECT_GE(lo.y, 0) << what << ": below the ground";
            EXPECT_LE(hi.y, CarModel::kHeight) << what;
            // Taking the larger of the two sides measures from the origin, so the car has to be
            // centred as well as narrow enough.
            EXPECT_LE(std::max(-lo.x, hi.x), CarModel::kWidth / 2) << what;
            EXPECT_LE(std::max(-lo.z, hi.z), CarModel::kLength / 2) << what;
            // Symmetric from side to side, so the car reads the same driving either way.
            EXPECT_NEAR(lo.x, -hi.x, 1e-4f) << what;
            // Body, glass, tyres, lights and trim at the very least.
            EXPECT_GE(Colors(*mesh).size(), 5u) << what;
        }
}

TEST_F(CarModelTest, BoardDetailsKeepTheCarsOutlineWithFewerTriangles) {
    struct Case {
        MeshDetail detail;
        // Judged on the sum, so one level may save less than its share if others make up for it.
        // With 30000 full triangles, the board meshes must stay below 20000 and the see-through
        // ones below 24000.
        double mostOfFull;  // of all levels' triangles together
    };
    for (Case c : {Case{MeshDetail::Board, 2.0 / 3}, Case{MeshDetail::BoardSeeThrough, 0.8}}) {
        int full = 0, board = 0;
        for (int level = 1; level <= kLastTestedLevel; ++level) {
            std::string what = fmt::format("level {} at detail {}", level, static_cast<int>(c.detail));
            std::shared_ptr<Mesh> a = BuildCarMesh(level), b = BuildCarMesh(level, c.detail);
            full += a->TriangleCount();
            board += b->TriangleCount();
            // Every single level must still save at least one triangle, whatever the sum says.
            EXPECT_LT(b->TriangleCount(), a->TriangleCount()) << what;
            for (int axis = 0; axis < 3; ++axis) {
                EXPECT_NEAR(a->BoundsMin()[axis], b->BoundsMin()[axis], 0.01f) << what << ", axis " << axis;
                EXPECT_NEAR(a->BoundsMax()[axis], b->BoundsMax()[axis], 0.01f) << what << ", axis " << axis;
            }
        }
        EXPECT_LT(board, full * c.mostOfFull) << "detail " << static_cast<int>(c.detail);
    }
}

// What the board shows: a car about 70 pixels long seen from 55 degrees up, from every side as the
// track cars turn, solid or as a see-through ghost. The board details leave out only what that
// view cannot resolve.
TEST_F(CarModelTest, BoardDetailsLookTheSameAtBoardSize) {
    MM_REQUIRE_GLES();
    SnapshotView view;
    view.pitchDegrees = 55;
    // The car's length is used along X as well as Z, so one frame serves every yaw and the scale
    // does not change between pictures.
    view.frameMin = {-CarModel::kLength / 2, 0, -CarModel::kLength / 2};
    view.frameMax = {CarModel::kLength / 2, CarModel::kHeight, CarModel::kLength / 2};
    const Material solid;
    Material ghost;
    ghost.color = Color(1, 1, 1, 0.35f);
    ghost.grayscale = 1;
    struct Case {
        MeshDetail detail;
        const Material* material;
    };
    for (Case c : {Case{MeshDetail::Board, &solid}, Case{MeshDetail::BoardSeeThrough, &ghost}})
        for (int level : {1, 8, 15, 19, 23, 30, 40})
            for (float yaw : {0.f, 60.f, 90.f, 150.f, 180.f, 270.f}) {
                std::string what = fmt::format("level {} at detail {} from {} degrees", level,
                                               static_cast<int>(c.detail), yaw);
                view.yawDegrees = yaw;
                std::optional<Bitmap> pictures[2];
                // Picture 0 is the full mesh and picture 1 the reduced one; view and material are
                // the same, so a difference can only come from the mesh.
                for (int i : {0, 1}) {
                    auto target = RenderTexture::Create(96, 96);
                    std::shared_ptr<Mesh> mesh = BuildCarMesh(level, i ? c.detail : MeshDetail::Full);
                    // Fatal, because both pictures are dereferenced after this loop.
                    ASSERT_TRUE(RenderMeshSnapshot(*mesh, *target, view, *c.material)) << what;
                    pictures[i] = target->ReadPixels();
                    ASSERT_TRUE(pictures[i]) << what;
                }
                // Counted on the full picture only. The alpha limit of 0.1 lies well below the
                // ghost's 0.35, so see-through cars are counted too.
                int carPixels = 0;
                for (int y = 0; y < pictures[0]->height; ++y)
                    for (int x = 0; x < pictures[0]->width; ++x)
                        carPixels += pictures[0]->Pixel(x, y).a > 0.1f;
                // The allowance grows with the car: 2500 car pixels permit fewer than 100
                // differing ones. The integer division gives 0 below 25 car pixels, and then even
                // no difference fails, so two empty pictures cannot pass.
                BitmapDiff diff = CompareBitmaps(*pictures[0], *pictures[1], 24);
                // A few edge pixels of the rounder wheels and of hairline edges may shift.
                EXPECT_LT(diff.differingPixels, carPixels / 25) << what << ", of " << carPixels;
            }
}

TEST_F(CarModelTest, NeighbouringLevelsLookDifferent) {
    // Stops one level early because each pass also builds level + 1.
    for (int level = 1; level < kLastTestedLevel; ++level) {
        CarStyle a = CarStyle::ForLevel(level), b = CarStyle::ForLevel(level + 1);
        bool isSameShape = a.body == b.body && a.features == b.features && a.stripe == b.stripe;
        // Two neighbours may share body, features and stripe, but then the body colour must
        // change.
        EXPECT_FALSE(isSameShape && a.palette.body == b.palette.body)
            << "levels " << level << " and " << level + 1;
        // Asked of the built meshes too, so a new shape in exactly the same colours is not enough.
        EXPECT_NE(Colors(*BuildCarMesh(level)), Colors(*BuildCarMesh(level + 1)))
            << "levels " << level << " and " << level + 1;
    }
}

TEST_F(CarModelTest, BuildingALevelTwiceGivesTheSameMesh) {
    for (int level : {1, 17, CarStyle::kDesignedLevels, kLastTestedLevel}) {
        std::shared_ptr<Mesh> a = BuildCarMesh(level), b = BuildCarMesh(level);
        // Must hold before the comparison below, which reads the byte count of a from both arrays.
        ASSERT_EQ(a->vertices.size(), b->vertices.size()) << level;
        // Comparing bytes is stricter than comparing floats: 0.0 and -0.0 would count as
        // different.
        EXPECT_EQ(
            0, std::memcmp(a->vertices.data(), b->vertices.data(), a->vertices.size() * sizeof(MeshVertex)))
            << level;
        EXPECT_EQ(a->indices, b->indices) << level;
    }
}

TEST_F(CarModelTest, LevelsBelowOneReadAsTheFirstCar) {
    for (int level : {0, -3}) {
        CarStyle style = CarStyle::ForLevel(level);
        // The style reports the level actually used, not the one asked for, so -3 comes back as 1.
        EXPECT_EQ(style.level, 1);
        EXPECT_EQ(Colors(*BuildCarMesh(level)), Colors(*BuildCarMesh(1)));
    }
}
