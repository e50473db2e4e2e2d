/*
 * Checks what RenderSystem draws, in which order and in how many calls. The fixture starts each
 * test with an empty world on the null device, which still fills in the frame statistics, so most
 * checks read LastFrameStats after a frame. Tests that need real pixels switch to GLES and skip
 * when there is no context, while tests of submission order hand over a RecordingDevice and read
 * its sequence. World and renderer are static state, so a test that draws more than one setup has
 * to clear up between them.
 */
#include "RecordingDevice.h"
#include "RenderFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <set>
#include <sstream>

using namespace mm;

namespace {

// Holds the heavy scene apart from its test, so that the same frame can be built again for a
// second device.
class RenderSystemTest : public RenderFixture {
protected:
    // 500 sprites of one atlas over a ground mesh, seen by one camera.
    static void BuildSpriteFrame() {
        GameObject* eye = GameObject::Create("camera");
        // Sprites and ground lie at z 0 and a camera looks along +Z, so it has to stand at a
        // negative z to have them in front.
        eye->GetTransform()->SetPosition({0, 0, -10});
        eye->AddComponent<Camera>()->orthographic = true;
        auto atlas = Texture::Create(128, 128, nullptr);
        for (int i = 0; i < 500; ++i) {
            GameObject* object = GameObject::Create("sprite");
            // Integer arithmetic lays out 25 columns and 20 rows: i = 0 lands at (-5, -4) and i =
            // 499, column 24 of row 19, at about (4.6, 3.6).
            object->GetTransform()->SetPosition({(i % 25) * 0.4f - 5, (i / 25) * 0.4f - 4, 0});
            auto* sprite = object->AddComponent<SpriteRenderer>();
            // Region and sorting order change from one sprite to the next, with periods 4 and 3.
            // Sprite 3 takes the region at x 96 in order 0 and sprite 4 the region at x 0 in order
            // 1. The regions share one texture, so none of this has to split the batch.
            sprite->sprite = Sprite::FromAtlas(atlas, {float(i % 4) * 32, 0, 32, 32});
            sprite->sortingOrder = i % 3;
        }
        GameObject::Create("ground")->AddComponent<MeshRenderer>()->mesh = Mesh::Plane({20, 20});
    }
};

}  // namespace

TEST_F(RenderSystemTest, FiveHundredSpriteFrameTakesAtMostFiveDrawCalls) {
    for (bool isGles : {false, true}) {
        SCOPED_TRACE(isGles ? "GLES" : "null");
        // The null device goes first, so its checks have already run when a machine without a GL
        // context skips here.
        if (isGles && !UseGles()) GTEST_SKIP() << "no OpenGL ES context";
        BuildSpriteFrame();
        RenderSystem::RenderFrame();
        const FrameStats& stats = RenderSystem::LastFrameStats();
        EXPECT_LE(stats.drawCalls, 5);
        // Two triangles for each sprite quad and two for the ground plane: 1002. A sprite dropped
        // to save draw calls would show here.
        EXPECT_EQ(stats.triangles, 500 * 2 + 2);
        // Without this the second round would add its objects to those of the first and count 2004
        // triangles.
        Reset();
    }
}

TEST_F(RenderSystemTest, RenderPhaseDrawsCamerasThenOverlaysInOrder) {
    std::vector<std::string> calls;
    // The passes are added out of order on purpose: -5 has to run before 10, and the two passes at
    // 10 keep the order in which they were added. The callbacks hold references to the local
    // calls, so they must be removed before the test returns.
    int late = RenderSystem::AddOverlayPass(10, [&](Batch2D& batch) {
        calls.push_back("late");
        batch.DrawQuad({0, 0, 10, 10}, Color::White());
    });
    int early = RenderSystem::AddOverlayPass(-5, [&](Batch2D&) { calls.push_back("early"); });
    int same = RenderSystem::AddOverlayPass(10, [&](Batch2D&) { calls.push_back("late, added later"); });
    Runtime::Step(1.f / 60);
    EXPECT_EQ(calls, (std::vector<std::string>{"early", "late", "late, added later"}));
    // There is no camera and the other two passes draw nothing, so the one call is the quad of the
    // late pass.
    EXPECT_EQ(RenderSystem::LastFrameStats().drawCalls, 1);

    RenderSystem::RemoveOverlayPass(early);
    RenderSystem::RemoveOverlayPass(same);
    calls.clear();
    Runtime::Step(1.f / 60);
    EXPECT_EQ(calls, (std::vector<std::string>{"late"}));
    RenderSystem::RemoveOverlayPass(late);

    RenderSystem::Shutdown();
    calls.clear();
    Runtime::Step(1.f / 60);
    EXPECT_TRUE(calls.empty()) << "no drawing after Shutdown";
}

// Three boxes are made: layer 0, layer 5, and a disabled one on layer 0. A mask with bit 5 alone
// leaves one draw call; a mask of all bits leaves two, because the disabled box stays out whatever
// the mask says.
TEST_F(RenderSystemTest, CamerasSkipRenderersOutsideTheirLayersAndDisabledOnes) {
    Camera* camera = GameObject::Create("camera")->AddComponent<Camera>();
    auto add = [](int layer) {
        GameObject* object = GameObject::Create("box");
        object->SetLayer(layer);
        auto* renderer = object->AddComponent<MeshRenderer>();
        renderer->mesh = Mesh::Box({1, 1, 1});
        return renderer;
    };
    add(0);
    add(5);
    MeshRenderer* hidden = add(0);
    hidden->SetEnabled(false);
    camera->cullingMask = 1u << 5;
    RenderSystem::RenderFrame();
    EXPECT_EQ(RenderSystem::LastFrameStats().drawCalls, 1);
    camera->cullingMask = ~0u;
    RenderSystem::RenderFrame();
    EXPECT_EQ(RenderSystem::LastFrameStats().drawCalls, 2);
}

TEST_F(RenderSystemTest, NoVideoRunsCountButCannotScreenshot) {
    EXPECT_TRUE(RenderSystem::IsNull());
    EXPECT_EQ(RenderSystem::ScreenSize(), kSize);
    // Window y counts down from the top and screen y up from the bottom, so window row 0 becomes
    // screen y 640.
    EXPECT_EQ(RenderSystem::WindowToScreen({10, 0}), glm::vec2(10, kSize.y));
    // The capture has to exist before the call whose message it is to hold.
    LogCapture log;
    EXPECT_FALSE(RenderSystem::SaveScreenshot(testing::TempDir() + "/none.png"));
    EXPECT_TRUE(log.Contains("no screenshot without a GPU"));
}

TEST_F(RenderSystemTest, OffscreenWindowSetsTheScreenSize) {
    MM_REQUIRE_GLES();
    EXPECT_FALSE(RenderSystem::IsNull());
    EXPECT_EQ(RenderSystem::ScreenSize(), kSize);
    EXPECT_EQ(RenderSystem::DrawableSize(), kSize);
}

TEST_F(RenderSystemTest, ScreenshotIsWrittenAsPng) {
    MM_REQUIRE_GLES();
    // The camera is alone in the world, so the whole picture is background and the pixel tested
    // below can be an arbitrary one.
    GameObject::Create("camera")->AddComponent<Camera>()->backgroundColor = {0, 1, 0};
    std::string path = testing::TempDir() + "/render/shot.png";
    ASSERT_TRUE(RenderSystem::SaveScreenshot(path));
    std::optional<Bitmap> shot = Bitmap::LoadPng(path);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width, kSize.x);
    EXPECT_EQ(shot->height, kSize.y);
    EXPECT_EQ(shot->Pixel(7, 9), Color(0, 1, 0));
}

TEST_F(RenderSystemTest, OpaqueNearToFarThenWorld2DThenTransparentFarToNearThenOverlay) {
    auto recording = std::make_unique<RecordingDevice>();
    // The renderer takes ownership of the device, so this pointer is good only until the renderer
    // is shut down or given another device. The sequence is therefore read inside the test.
    RecordingDevice* device = recording.get();
    RenderSystem::InitialiseWithDevice(std::move(recording));
    GameObject::Create("camera")->AddComponent<Camera>();  // at the origin, looking along +Z
    struct Box {
        float x, z;
        float alpha;
    };
    // The x of a box is its name in the recorded sequence and z its distance. Opaque boxes 3 (z
    // 10) and 1 (z 30) come near to far; the half transparent 4 (z 20), 5 (z 8) and 2 (z 5) come
    // far to near. The creation order matches neither.
    for (Box box : {Box{1, 30, 1}, Box{2, 5, 0.5f}, Box{3, 10, 1}, Box{4, 20, 0.5f}, Box{5, 8, 0.5f}}) {
        GameObject* object = GameObject::Create("box");
        object->GetTransform()->SetPosition({box.x, 0, box.z});
        auto* renderer = object->AddComponent<MeshRenderer>();
        renderer->mesh = Mesh::Box({1, 1, 1});
        renderer->material = Material::Create({1, 1, 1, box.alpha});
    }
    GameObject::Create("sprite")->AddComponent<SpriteRenderer>()->size = {1, 1};
    int overlay = RenderSystem::AddOverlayPass(0, [](Batch2D& batch) { batch.DrawQuad({0, 0, 5, 5}, {}); });
    RenderSystem::RenderFrame();
    RenderSystem::RemoveOverlayPass(overlay);
    // The first batch is the sprite, between opaque and transparent meshes, and the last one is
    // the overlay's quad.
    EXPECT_EQ(device->sequence,
              (std::vector<std::string>{"mesh 3", "mesh 1", "batch", "mesh 4", "mesh 5", "mesh 2", "batch"}));
}

// Shadow casters are drawn before the camera's meshes, through the same submissions, and only
// those whose shadows can land where the camera looks.
TEST_F(RenderSystemTest, ShadowCastersAreTheOpaqueMeshesWhoseShadowsTheCameraCanSee) {
    auto recording = std::make_unique<RecordingDevice>();
    RecordingDevice* device = recording.get();
    RenderSystem::InitialiseWithDevice(std::move(recording));
    GameObject* eye = GameObject::Create("camera");
    eye->GetTransform()->SetPosition({0, 10, 0});
    eye->GetTransform()->SetEulerAngles({90, 0, 0});  // looking down on x -2.8..2.8, z -5..5
    Camera* camera = eye->AddComponent<Camera>();
    camera->orthographic = true;
    camera->shadows.isEnabled = true;
    GameObject* sun = GameObject::Create("light");
    sun->AddComponent<Light>();
    sun->GetTransform()->SetEulerAngles({45, 0, 0});  // shadows run towards +z, as long as the caster is tall

    struct Piece {
        const char* what;
        glm::vec3 at, size;
        float alpha;
        bool isCastingShadows;
    };
    // Each piece has its own x, which identifies it in the sequence. The post is 6 tall at z -8,
    // and under a 45 degree sun its shadow ends near z -2, inside the view that starts at z -5.
    // The box at z 12 throws its shadow to about z 13, further from the view's edge at z 5.
    const Piece pieces[] = {
        {"ground, flat", {0, 0, 0}, {20, 0.01f, 20}, 1, false},
        {"box in view", {1, 0.5f, 0}, {1, 1, 1}, 1, true},
        {"glass box in view", {-1, 0.5f, 0}, {1, 1, 1}, 0.5f, true},
        {"tall post behind the view, its shadow reaching in", {2, 3, -8}, {1, 6, 1}, 1, true},
        {"box ahead of the view, its shadow running away", {-2, 0.5f, 12}, {1, 1, 1}, 1, true},
        {"box far to the side", {50, 0.5f, 0}, {1, 1, 1}, 1, true},
    };
    for (const Piece& piece : pieces) {
        GameObject* object = GameObject::Create(piece.what);
        object->GetTransform()->SetPosition(piece.at);
        auto* renderer = object->AddComponent<MeshRenderer>();
        renderer->mesh = Mesh::Box(piece.size);
        renderer->material = Material::Create({1, 1, 1, piece.alpha});
        renderer->isCastingShadows = piece.isCastingShadows;
    }
    // Which pieces each caster submission carried (by the x of their origin), and that all of
    // them came before the camera's first mesh.
    auto casters = [&] {
        RenderSystem::RenderFrame();
        // A multiset keeps duplicates, so a caster submitted twice in a frame would fail the
        // comparison.
        std::multiset<int> drawn;
        bool isMeshSeen = false;
        for (const std::string& submission : device->sequence) {
            std::istringstream words(submission);
            std::string kind;
            words >> kind;
            isMeshSeen |= kind == "mesh";
            if (kind != "caster") continue;
            EXPECT_FALSE(isMeshSeen) << "a caster after the camera's meshes";
            // The stream gives the kind first and then numbers until extraction fails: "caster 2"
            // adds 2.
            for (int x; words >> x;) drawn.insert(x);
        }
        // Cleared so that the next call sees the submissions of its own frame alone.
        device->sequence.clear();
        return drawn;
    };
    // Left are the opaque box in view (1) and the post (2). The ground has casting turned off, the
    // glass is transparent, and the shadows of the last two miss the view.
    EXPECT_EQ(casters(), (std::multiset<int>{1, 2}));
    camera->shadows.isEnabled = false;
    EXPECT_EQ(casters(), std::multiset<int>{}) << "no casters without shadows";
}
