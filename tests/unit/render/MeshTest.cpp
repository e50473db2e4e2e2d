#include "RenderFixture.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderSystem.h"

#include <glm/gtc/matrix_transform.hpp>

using namespace mm;

namespace {

class MeshTest : public RenderFixture {};

// Every triangle runs counter-clockwise seen from where its corners' normals point: the side
// that is drawn is the lit one.
void ExpectWoundAsLit(const Mesh& mesh, const char* what) {
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const MeshVertex &a = mesh.vertices[mesh.indices[t]], &b = mesh.vertices[mesh.indices[t + 1]],
                         &c = mesh.vertices[mesh.indices[t + 2]];
        glm::vec3 front = glm::cross(b.position - a.position, c.position - a.position);
        for (const MeshVertex* v : {&a, &b, &c})
            EXPECT_GT(glm::dot(front, v->normal), 0) << what << " triangle " << t / 3;
    }
}

// Every normal is unit length and points away from the mesh's centre, every triangle faces the
// way its normals do, and every index is valid.
void ExpectClosedOutward(const Mesh& mesh, const char* what) {
    glm::vec3 center = (mesh.BoundsMin() + mesh.BoundsMax()) / 2.f;
    for (const MeshVertex& v : mesh.vertices) {
        EXPECT_NEAR(glm::length(v.normal), 1, 1e-5f) << what;
        EXPECT_GE(glm::dot(v.normal, v.position - center), -1e-5f) << what;
    }
    for (uint32_t i : mesh.indices) EXPECT_LT(i, mesh.vertices.size()) << what;
    EXPECT_EQ(mesh.indices.size() % 3, 0u) << what;
    ExpectWoundAsLit(mesh, what);
}

}  // namespace

TEST_F(MeshTest, ProceduralShapesHaveTheirSizeAndOutwardNormals) {
    struct Case {
        const char* what;
        std::shared_ptr<Mesh> mesh;
        glm::vec3 low, high;
        int triangles;
    };
    const Case cases[] = {
        {"box", Mesh::Box({2, 1, 4}), {-1, -0.5f, -2}, {1, 0.5f, 2}, 12},
        {"cylinder", Mesh::Cylinder(0.5f, 2, 8), {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}, 8 * 2 + 8 * 2},
        {"plane", Mesh::Plane({3, 5}), {-1.5f, 0, -2.5f}, {1.5f, 0, 2.5f}, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.mesh->TriangleCount(), c.triangles) << c.what;
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(c.mesh->BoundsMin()[axis], c.low[axis], 1e-5f) << c.what;
            EXPECT_NEAR(c.mesh->BoundsMax()[axis], c.high[axis], 1e-5f) << c.what;
        }
        ExpectClosedOutward(*c.mesh, c.what);
    }
}

TEST_F(MeshTest, MergeBakesTransformsAndColoursIntoOneMesh) {
    auto box = Mesh::Box({1, 1, 1}, Color::White());
    auto wheel = Mesh::Cylinder(0.5f, 0.2f, 6);
    glm::mat4 moved =
        glm::translate(glm::mat4(1), {3, 0, 0}) * glm::rotate(glm::mat4(1), glm::radians(90.f), {0, 0, 1});
    Mesh::Part parts[] = {
        {box.get(), glm::mat4(1), std::nullopt}, {wheel.get(), moved, Color(1, 0, 0)}, {nullptr}};
    auto car = Mesh::Merge(parts);
    EXPECT_EQ(car->TriangleCount(), box->TriangleCount() + wheel->TriangleCount());
    EXPECT_NEAR(car->BoundsMax().x, 3.1f, 1e-5f) << "the wheel lies on its side at x = 3";
    EXPECT_EQ(car->vertices.front().color, Color::White().ToRgba8());
    EXPECT_EQ(car->vertices.back().color, Color(1, 0, 0).ToRgba8());
    // The rotated wheel's cap normals turn with it: +Y becomes -X.
    const MeshVertex& capCenter = car->vertices[box->vertices.size() + 2 * 7];
    EXPECT_NEAR(capCenter.normal.x, -1, 1e-5f);
    ExpectWoundAsLit(*car, "merged");

    // A mirrored part keeps facing out: its normals and its winding both turn over.
    Mesh::Part mirrored[] = {{wheel.get(), glm::scale(glm::mat4(1), {-1, 1, 1}), std::nullopt},
                             {box.get(), glm::scale(glm::mat4(1), {1, -2, 1}), std::nullopt}};
    ExpectWoundAsLit(*Mesh::Merge(mirrored), "mirrored");

    // Growing a mesh later moves its bounds and uploads it again, into the buffers it keeps.
    RenderDevice& device = RenderSystem::Device();
    uint32_t first = car->DeviceHandle();
    car->Append(*box, glm::translate(glm::mat4(1), {0, 5, 0}));
    EXPECT_NEAR(car->BoundsMax().y, 5.5f, 1e-5f);
    int uploads = device.Uploads();
    EXPECT_EQ(car->DeviceHandle(), first);
    EXPECT_EQ(car->DeviceHandle(), first);
    EXPECT_EQ(device.Uploads(), uploads + 1) << "one upload for the change, none without one";
}
