/*
 * Places a unit box with various transforms, filters it with FrontFacesTowards and checks what is
 * left. The number of triangles shows that the right count of sides was kept, and the normal of
 * each kept triangle shows that they are the right ones.
 */
#include "ArtFixture.h"
#include "src/art/FrontFaces.h"
#include "src/art/MeshBuilder.h"

#include <glm/gtc/matrix_transform.hpp>

using namespace mm;

namespace {

class FrontFacesTest : public ArtFixture {};

// A unit box on the ground: twelve triangles, two per side.
std::shared_ptr<Mesh> Box(const glm::mat4& transform = glm::mat4(1)) {
    Mesh box;
    MeshBuilder(box).Block({0, 0.5f, 0}, glm::vec3(1), Color::White());
    auto placed = std::make_shared<Mesh>();
    placed->Append(box, transform);
    return placed;
}

}  // namespace

TEST_F(FrontFacesTest, KeepsOnlyTheSidesTurnedToTheViewer) {
    struct Case {
        const char* what;
        glm::mat4 transform;
        glm::vec3 toViewer;
        int sides;
    };
    // Points 55 degrees up and towards negative Z: sin 55 is 0.819 and cos 55 is 0.574. With X at
    // zero the left and right sides are seen edge-on and must go, which leaves the top and one
    // side.
    const glm::vec3 board(0, 0.819f, -0.574f);
    // Mirroring reverses the winding of triangles, so the mirrored cases fail if the sides are
    // chosen or left with their winding reversed.
    const Case cases[] = {
        {"from straight above", glm::mat4(1), {0, 1, 0}, 1},
        {"from above and behind", glm::mat4(1), board, 2},
        {"from a corner", glm::mat4(1), {1, 1, 1}, 3},
        {"mirrored", glm::scale(glm::mat4(1), {-1, 1, 1}), board, 2},
        {"turned and mirrored",
         glm::rotate(glm::scale(glm::mat4(1), {1, 1, -1}), 0.6f, {0, 1, 0}),
         {1, 1, 1},
         3},
    };
    for (const Case& c : cases) {
        std::shared_ptr<Mesh> kept = FrontFacesTowards(*Box(c.transform), c.toViewer);
        ExpectWellFormed(*kept, c.what);
        EXPECT_EQ(kept->TriangleCount(), 2 * c.sides) << c.what;
        for (size_t t = 0; t < kept->indices.size(); t += 3) {
            const glm::vec3 &a = kept->vertices[kept->indices[t]].position,
                            &b = kept->vertices[kept->indices[t + 1]].position,
                            &d = kept->vertices[kept->indices[t + 2]].position;
            // The cross product is the unnormalised normal; only the sign of the dot product
            // matters.
            EXPECT_GT(glm::dot(glm::cross(b - a, d - a), c.toViewer), 0) << c.what << ": a back face is kept";
        }
        // Only the vertices of the kept triangles stay.
        EXPECT_EQ(kept->vertices.size(), kept->indices.size()) << c.what;
    }
}
