/*
 * Checks how a camera maps between world and screen, and which camera counts as the main one.
 * MakeCamera turns a description of a view into a live camera; the tests then send points from
 * screen to world and back, compare them with the projection matrix, and shoot rays at a box. The
 * expected numbers rely on the fixture's 360 x 640 target, with screen y growing upwards.
 */
#include "RenderFixture.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

#include <glm/gtx/string_cast.hpp>

#include <algorithm>

using namespace mm;

namespace {

struct CameraCase {
    const char* name;
    bool orthographic;
    glm::vec3 position;
    glm::vec3 euler;
    Rect viewport;
    // The defaults let rows without a lens shift or a special field of view leave both out.
    glm::vec2 lensShift{0};
    float fieldOfView = 60;
};

// The ray test picks rows 1 and 3 by index, so inserting or reordering rows changes which views it
// covers.
const CameraCase kCameras[] = {
    {"perspective at origin", false, {0, 0, 0}, {0, 0, 0}, {0, 0, 1, 1}},
    {"perspective looking down", false, {1, 12, -6}, {60, 20, 0}, {0, 0, 1, 1}},
    {"perspective in a corner viewport", false, {-3, 2, 5}, {10, -140, 5}, {0.5f, 0.25f, 0.5f, 0.5f}},
    {"orthographic top-down", true, {0, 20, 0}, {90, 0, 0}, {0, 0, 1, 1}},
    {"orthographic tilted", true, {4, 3, -2}, {30, 45, 10}, {0.1f, 0, 0.8f, 1}},
    {"perspective off centre", false, {0, 13, -2}, {80, 0, 0}, {0, 0, 1, 1}, {0.1f, -0.25f}, 68},
    {"orthographic off centre", true, {4, 3, -2}, {30, 45, 10}, {0.1f, 0, 0.8f, 1}, {-0.3f, 0.2f}},
};

// The camera belongs to its new GameObject, so a caller removes it by destroying that object. The
// orthographic size keeps its default.
Camera* MakeCamera(const CameraCase& c) {
    GameObject* object = GameObject::Create("camera");
    object->GetTransform()->SetPosition(c.position);
    object->GetTransform()->SetEulerAngles(c.euler);
    Camera* camera = object->AddComponent<Camera>();
    camera->orthographic = c.orthographic;
    camera->rect = c.viewport;
    camera->lensShift = c.lensShift;
    camera->fieldOfView = c.fieldOfView;
    return camera;
}

// Slab test: distance along the ray to an axis-aligned box, or -1 when it misses.
float HitBox(const Ray& ray, glm::vec3 low, glm::vec3 high) {
    // Starting at 0 makes a box behind the origin a miss, and an origin inside the box returns 0.
    float t0 = 0, t1 = 1e30f;
    for (int axis = 0; axis < 3; ++axis) {
        float inverse = 1 / ray.direction[axis];
        float a = (low[axis] - ray.origin[axis]) * inverse, b = (high[axis] - ray.origin[axis]) * inverse;
        // Keeps the latest entry and the earliest exit over the three axes; the ray hits if it
        // enters before it leaves. Taking min and max handles negative directions: from 5 towards
        // -1, a slab from 1 to 2 gives 4 and 3, so it is entered at 3 and left at 4.
        t0 = std::max(t0, std::min(a, b));
        t1 = std::min(t1, std::max(a, b));
    }
    return t0 <= t1 ? t0 : -1;
}

class CameraTest : public RenderFixture {};

}  // namespace

TEST_F(CameraTest, ScreenAndWorldRoundTrip) {
    // The third number is the distance in front of the camera. Some points lie outside the smaller
    // viewports and must still map: in the corner viewport, which starts at pixel (180, 160) and
    // measures 180 x 320, the point (0, 0) is at (-1, -0.5).
    const glm::vec3 screenPoints[] = {{180, 320, 10}, {0, 0, 1}, {359, 639, 50}, {20, 600, 3.5f}};
    for (const CameraCase& c : kCameras) {
        SCOPED_TRACE(c.name);
        Camera* camera = MakeCamera(c);
        for (glm::vec3 screen : screenPoints) {
            glm::vec3 world = camera->ScreenToWorldPoint(screen);
            glm::vec3 back = camera->WorldToScreenPoint(world);
            EXPECT_NEAR(back.x, screen.x, 1e-2f) << glm::to_string(screen);
            EXPECT_NEAR(back.y, screen.y, 1e-2f) << glm::to_string(screen);
            EXPECT_NEAR(back.z, screen.z, 1e-3f) << glm::to_string(screen);
            // The projection the GPU uses agrees with the analytic mapping.
            glm::vec4 clip = camera->ViewProjectionMatrix() * glm::vec4(world, 1);
            // Dividing by w gives -1 to 1 across the viewport, which is then moved to 0 to 1 so
            // that it can be scaled by the pixel rectangle.
            glm::vec2 viewport = glm::vec2(clip) / clip.w * 0.5f + 0.5f;
            Rect pixels = camera->PixelRect();
            EXPECT_NEAR(pixels.x + viewport.x * pixels.width, screen.x, 1e-2f);
            EXPECT_NEAR(pixels.y + viewport.y * pixels.height, screen.y, 1e-2f);
        }
        GameObject::Destroy(camera->GetGameObject());
        Runtime::Step(0.01f);
    }
}

TEST_F(CameraTest, ScreenAxesFollowTheCamera) {
    // Looking along +Z with +Y up: world +X is to the right of the screen and +Y above it.
    for (bool orthographic : {false, true}) {
        Camera* camera = MakeCamera({"", orthographic, {0, 0, -10}, {0, 0, 0}, {0, 0, 1, 1}});
        glm::vec3 center = camera->WorldToScreenPoint({0, 0, 0});
        EXPECT_NEAR(center.x, kSize.x / 2, 1e-3f);
        EXPECT_NEAR(center.y, kSize.y / 2, 1e-3f);
        EXPECT_NEAR(center.z, 10, 1e-4f);
        EXPECT_GT(camera->WorldToScreenPoint({1, 0, 0}).x, center.x);
        EXPECT_GT(camera->WorldToScreenPoint({0, 1, 0}).y, center.y);
        EXPECT_NEAR(camera->Aspect(), 360.f / 640.f, 1e-6f);
        GameObject::Destroy(camera->GetGameObject());
        Runtime::Step(0.01f);
    }
    // The top edge of an orthographic view is orthographicSize above the centre.
    Camera* camera = MakeCamera({"", true, {0, 0, -10}, {0, 0, 0}, {0, 0, 1, 1}});
    camera->orthographicSize = 4;
    EXPECT_NEAR(camera->ScreenToWorldPoint({180, 640, 10}).y, 4, 1e-4f);
}

TEST_F(CameraTest, RayThroughAPixelHitsTheBoxDrawnThere) {
    const glm::vec3 boxCenter{2, 0.5f, 1}, half{0.5f};
    for (const CameraCase& c : {kCameras[1], kCameras[3]}) {
        SCOPED_TRACE(c.name);
        GameObject* object = GameObject::Create("camera");
        object->GetTransform()->SetPosition(c.position);
        // Replaces the angles of the table row, so only its position and projection kind are used
        // and the box lies straight ahead.
        object->GetTransform()->LookAt(boxCenter);
        Camera* camera = object->AddComponent<Camera>();
        camera->orthographic = c.orthographic;

        glm::vec3 pixel = camera->WorldToScreenPoint(boxCenter);
        Ray ray = camera->ScreenPointToRay(pixel);
        EXPECT_NEAR(glm::length(ray.direction), 1, 1e-5f);
        float hit = HitBox(ray, boxCenter - half, boxCenter + half);
        ASSERT_GT(hit, 0);
        // The hit lies on the surface of the box, so it can be no farther from the centre than a
        // corner, about 0.866.
        EXPECT_LT(glm::distance(ray.GetPoint(hit), boxCenter), glm::length(half) + 1e-3f);
        // A ray 120 pixels to the side must miss, for which HitBox returns -1. This shows that the
        // ray depends on the pixel.
        EXPECT_LT(HitBox(camera->ScreenPointToRay(glm::vec2(pixel) + glm::vec2(120, 0)), boxCenter - half,
                         boxCenter + half),
                  0);
        GameObject::Destroy(object);
        Runtime::Step(0.01f);
    }
}

// The depths differ from the order of creation, so the sorted list b, c, a cannot come out by
// accident. Without a tag the main camera here is b, the one with the lowest depth. Tagging c
// overrides depth, but only while c is enabled.
TEST_F(CameraTest, MainPrefersTheTaggedCameraAndAllAreSortedByDepth) {
    Camera* a = GameObject::Create("a")->AddComponent<Camera>();
    Camera* b = GameObject::Create("b")->AddComponent<Camera>();
    Camera* c = GameObject::Create("c")->AddComponent<Camera>();
    a->depth = 5;
    b->depth = -1;
    c->depth = 2;
    EXPECT_EQ(Camera::AllCameras(), (std::vector<Camera*>{b, c, a}));
    EXPECT_EQ(Camera::Main(), b);
    c->GetGameObject()->SetTag("MainCamera");
    EXPECT_EQ(Camera::Main(), c);
    c->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), b);
}
