#include "ArtFixture.h"
#include "src/art/CarModel.h"
#include "src/art/CarStyle.h"

#include <fmt/format.h>

#include <cstring>

using namespace mm;

namespace {

class CarModelTest : public ArtFixture {};

// The designed levels and a stretch of the recoloured ones beyond them.
constexpr int kLastTestedLevel = CarStyle::kDesignedLevels + 12;

}  // namespace

TEST_F(CarModelTest, EveryLevelIsAWellFormedCarInsideTheCarBox) {
    for (int level = 1; level <= kLastTestedLevel; ++level) {
        std::string what = fmt::format("level {}", level);
        std::shared_ptr<Mesh> mesh = BuildCarMesh(level);
        ExpectWellFormed(*mesh, what);
        EXPECT_LE(mesh->TriangleCount(), CarModel::kMaxTriangles) << what;
        glm::vec3 lo = mesh->BoundsMin(), hi = mesh->BoundsMax();
        EXPECT_GE(lo.y, 0) << what << ": below the ground";
        EXPECT_LE(hi.y, CarModel::kHeight) << what;
        EXPECT_LE(std::max(-lo.x, hi.x), CarModel::kWidth / 2) << what;
        EXPECT_LE(std::max(-lo.z, hi.z), CarModel::kLength / 2) << what;
        // Symmetric from side to side, so the car reads the same driving either way.
        EXPECT_NEAR(lo.x, -hi.x, 1e-4f) << what;
        // Body, glass, tyres, lights and trim at the very least.
        EXPECT_GE(Colors(*mesh).size(), 5u) << what;
    }
}

TEST_F(CarModelTest, NeighbouringLevelsLookDifferent) {
    for (int level = 1; level < kLastTestedLevel; ++level) {
        CarStyle a = CarStyle::ForLevel(level), b = CarStyle::ForLevel(level + 1);
        bool isSameShape = a.body == b.body && a.features == b.features && a.stripe == b.stripe;
        EXPECT_FALSE(isSameShape && a.palette.body == b.palette.body)
            << "levels " << level << " and " << level + 1;
        EXPECT_NE(Colors(*BuildCarMesh(level)), Colors(*BuildCarMesh(level + 1)))
            << "levels " << level << " and " << level + 1;
    }
}

TEST_F(CarModelTest, BuildingALevelTwiceGivesTheSameMesh) {
    for (int level : {1, 17, CarStyle::kDesignedLevels, kLastTestedLevel}) {
        std::shared_ptr<Mesh> a = BuildCarMesh(level), b = BuildCarMesh(level);
        ASSERT_EQ(a->vertices.size(), b->vertices.size()) << level;
        EXPECT_EQ(
            0, std::memcmp(a->vertices.data(), b->vertices.data(), a->vertices.size() * sizeof(MeshVertex)))
            << level;
        EXPECT_EQ(a->indices, b->indices) << level;
    }
}

TEST_F(CarModelTest, LevelsBelowOneReadAsTheFirstCar) {
    for (int level : {0, -3}) {
        CarStyle style = CarStyle::ForLevel(level);
        EXPECT_EQ(style.level, 1);
        EXPECT_EQ(Colors(*BuildCarMesh(level)), Colors(*BuildCarMesh(1)));
    }
}
