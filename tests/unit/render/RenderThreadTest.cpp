// The GLES driver on its render thread: frames drawn through it equal the driver's own, resources
// keep their meaning across frames, drawing goes on when the window is bound again, and it goes
// away cleanly with work still queued.

#include "RenderFixture.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/TextLayout.h"

#include <vector>

using namespace mm;

namespace {

class RenderThreadTest : public RenderFixture {
protected:
    // The window's context is current on one thread only: the renderer's device lets go of it first.
    static std::unique_ptr<RenderDevice> DirectDevice() {
        RenderSystem::Shutdown();
        GlesWindow()->MakeCurrent();
        return CreateGlesDevice();
    }
    static std::unique_ptr<RenderDevice> ThreadedDevice() {
        RenderSystem::Shutdown();
        return CreateThreadedGlesDevice(*GlesWindow());
    }

    // Two frames of most of what the renderer draws, with resources changed between them: the
    // screen of each and the render texture's picture after the second.
    static std::vector<Bitmap> DrawTwoFrames(std::unique_ptr<RenderDevice> device) {
        if (!device) {
            ADD_FAILURE() << "no GLES device";
            return {};
        }
        RenderSystem::InitialiseWithDevice(std::move(device));
        RenderSystem::SetScreenSize(kSize);

        GameObject* eye = GameObject::Create("camera");
        eye->GetTransform()->SetPosition({0, 5, -8});
        eye->GetTransform()->SetEulerAngles({30, 0, 0});
        Camera* camera = eye->AddComponent<Camera>();
        camera->shadows.isEnabled = true;
        GameObject* sun = GameObject::Create("light");
        sun->AddComponent<Light>();
        sun->GetTransform()->SetEulerAngles({50, 30, 0});
        auto* ground = GameObject::Create("ground")->AddComponent<MeshRenderer>();
        ground->mesh = Mesh::Plane({20, 20}, {0.8f, 0.8f, 0.8f});
        ground->isCastingShadows = false;
        GameObject* post = GameObject::Create("post");
        post->GetTransform()->SetPosition({0, 1, 0});
        auto* postRenderer = post->AddComponent<MeshRenderer>();
        postRenderer->mesh = Mesh::Box({1, 2, 1}, {0.9f, 0.3f, 0.2f});
        GameObject* glass = GameObject::Create("glass");
        glass->GetTransform()->SetPosition({2, 1, 0});
        auto* glassRenderer = glass->AddComponent<MeshRenderer>();
        glassRenderer->mesh = Mesh::Box({1, 1, 1});
        glassRenderer->material = Material::Create({0.2f, 0.4f, 1, 0.5f});

        // An icon camera far off to the side draws into a texture the overlay shows.
        std::shared_ptr<RenderTexture> icon = RenderTexture::Create(64, 64);
        GameObject* iconEye = GameObject::Create("icon camera");
        iconEye->GetTransform()->SetPosition({100, 0, -4});
        Camera* iconCamera = iconEye->AddComponent<Camera>();
        iconCamera->targetTexture = icon;
        iconCamera->backgroundColor = {0.1f, 0.5f, 0.1f, 1};
        GameObject* iconBox = GameObject::Create("icon box");
        iconBox->GetTransform()->SetPosition({100, 0, 0});
        iconBox->GetTransform()->SetEulerAngles({20, 30, 0});
        iconBox->AddComponent<MeshRenderer>()->mesh = Mesh::Box({1, 1, 1}, {1, 0.8f, 0});

        std::vector<uint32_t> checker(8 * 8);
        for (int i = 0; i < 64; ++i) checker[i] = (i + i / 8) % 2 ? 0xFFFFFFFFu : 0xFF000000u;
        std::shared_ptr<Texture> picture =
            Texture::Create(8, 8, checker.data(), TextureFormat::Rgba8, TextureFilter::Nearest);
        int overlay = RenderSystem::AddOverlayPass(0, [&](Batch2D& batch) {
            batch.DrawSprite(icon->AsSprite(), {10, 10, 128, 128});
            batch.DrawTexture(picture.get(), {150, 10, 64, 64});
            batch.DrawRoundedRect({230, 10, 100, 60}, 12, {Color(1, 0.5f, 0), Color::White(), 4});
            TextStyle style;
            style.pixelSize = 36;
            batch.DrawText("Merge 12", {10, 560, 340, 60}, style);
        });

        std::vector<Bitmap> pictures;
        auto capture = [&](std::optional<Bitmap> bitmap) {
            EXPECT_TRUE(bitmap);
            pictures.push_back(bitmap.value_or(Bitmap()));
        };
        capture(RenderSystem::CaptureScreen());
        // Between the frames: part of the picture is written again, the post's mesh is changed
        // in place, and the glass's mesh is replaced (one freed, one made).
        const std::vector<uint32_t> yellow(4 * 4, 0xFF00FFFFu);
        picture->Update(2, 2, 4, 4, yellow.data());
        for (MeshVertex& vertex : postRenderer->mesh->vertices) vertex.position.y *= 1.5f;
        postRenderer->mesh->MarkChanged();
        glassRenderer->mesh = Mesh::Cylinder(0.6f, 1.2f);
        capture(RenderSystem::CaptureScreen());
        capture(icon->ReadPixels());

        RenderSystem::RemoveOverlayPass(overlay);
        Reset();
        picture.reset();
        icon.reset();
        RenderSystem::Shutdown();
        return pictures;
    }

    // A square of `color` with corners at `min` and `max` in clip space, drawn unlit.
    static uint32_t Square(RenderDevice& device, glm::vec2 min, glm::vec2 max, uint32_t color) {
        const MeshVertex vertices[] = {{{min.x, min.y, 0}, {0, 0, -1}, color},
                                       {{max.x, min.y, 0}, {0, 0, -1}, color},
                                       {{max.x, max.y, 0}, {0, 0, -1}, color},
                                       {{min.x, max.y, 0}, {0, 0, -1}, color}};
        const uint32_t indices[] = {0, 1, 2, 0, 2, 3};
        return device.CreateMesh({vertices, indices});
    }
    static void DrawSquare(RenderDevice& device, uint32_t mesh) {
        MeshDraw draw;
        draw.mesh = mesh;
        draw.indexCount = 6;
        draw.isLit = false;
        draw.isTransparent = true;  // both faces
        device.DrawMesh(draw);
    }
    static void BeginScreen(RenderDevice& device) {
        device.BeginPass({0, kSize, {0, 0, kSize.x, kSize.y}, Color::Black(), true});
    }
};

constexpr uint32_t kGreenRgba = 0xFF00FF00u;  // as a vertex or pixel holds it

TEST_F(RenderThreadTest, FramesEqualTheDriverDrawingDirectly) {
    MM_REQUIRE_GLES();
    std::vector<Bitmap> direct = DrawTwoFrames(DirectDevice());
    std::vector<Bitmap> threaded = DrawTwoFrames(ThreadedDevice());
    ASSERT_EQ(direct.size(), threaded.size());
    const char* names[] = {"first frame", "second frame", "render texture"};
    for (size_t i = 0; i < direct.size(); ++i) {
        BitmapDiff diff = CompareBitmaps(direct[i], threaded[i], 0);
        EXPECT_TRUE(diff.isSameSize && diff.differingPixels == 0)
            << names[i] << ": " << diff.differingPixels << " pixels differ";
    }
    // The frames are not trivially equal: the changes between them show.
    EXPECT_GT(CompareBitmaps(direct[0], direct[1], 0).differingPixels, 100);
}

// The driver would give the freed mesh's name to the next one; the handle given out for it must
// still draw nothing.
TEST_F(RenderThreadTest, AFreedMeshsHandleDrawsNothingOnceAnotherIsMade) {
    MM_REQUIRE_GLES();
    std::unique_ptr<RenderDevice> device = ThreadedDevice();
    ASSERT_TRUE(device);
    uint32_t freed = Square(*device, {-1, -1}, {0, 1}, 0xFF0000FFu);
    device->DestroyMesh(freed);
    uint32_t kept = Square(*device, {0, -1}, {1, 1}, kGreenRgba);
    EXPECT_NE(freed, kept);
    BeginScreen(*device);
    DrawSquare(*device, freed);
    DrawSquare(*device, kept);
    std::optional<Bitmap> frame = device->ReadPixels(0, kSize);
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->Pixel(kSize.x / 4, kSize.y / 2), Color::Black()) << "the freed mesh's half";
    EXPECT_EQ(frame->Pixel(kSize.x * 3 / 4, kSize.y / 2), Color(0, 1, 0)) << "the kept mesh's half";
}

// Back from the background the context is bound to the window again on the render thread:
// drawing goes on as before.
TEST_F(RenderThreadTest, DrawingGoesOnAfterTheWindowIsBoundAgain) {
    MM_REQUIRE_GLES();
    std::unique_ptr<RenderDevice> device = ThreadedDevice();
    ASSERT_TRUE(device);
    uint32_t square = Square(*device, {-1, -1}, {1, 1}, kGreenRgba);
    device->RebindWindow();
    BeginScreen(*device);
    DrawSquare(*device, square);
    std::optional<Bitmap> frame = device->ReadPixels(0, kSize);
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->Pixel(kSize.x / 2, kSize.y / 2), Color(0, 1, 0));
}

// Frames recorded and never presented or read are drawn before the device goes, and the
// context then is the calling thread's again: a driver can be made on it at once.
TEST_F(RenderThreadTest, GoingWithWorkQueuedDrainsItAndGivesTheContextBack) {
    MM_REQUIRE_GLES();
    std::unique_ptr<RenderDevice> device = ThreadedDevice();
    ASSERT_TRUE(device);
    std::vector<uint32_t> pixels(256 * 256, kGreenRgba);
    for (int frame = 0; frame < 20; ++frame) {
        uint32_t texture =
            device->CreateTexture(256, 256, TextureFormat::Rgba8, TextureFilter::Linear, pixels.data());
        uint32_t mesh = Square(*device, {-1, -1}, {1, 1}, kGreenRgba);
        BeginScreen(*device);
        DrawSquare(*device, mesh);
        device->EndFrame();
        device->Flush();
        if (frame % 2) device->DestroyTexture(texture), device->DestroyMesh(mesh);
    }
    device.reset();
    std::unique_ptr<RenderDevice> direct = DirectDevice();
    ASSERT_TRUE(direct) << "the context is current here again";
    std::optional<Bitmap> frame = direct->ReadPixels(0, kSize);
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->Pixel(kSize.x / 2, kSize.y / 2), Color(0, 1, 0)) << "the queued frames were drawn";
}

}  // namespace
