// A small fixed scene drawn on GLES offscreen and compared with the committed image.
// MM_UPDATE_GOLDEN=1 rewrites the image instead (see tests/harness/GoldenImage.h).

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/TextLayout.h"
#include "tests/harness/GoldenImage.h"

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

#include <cstdlib>
#include <string>

using namespace mm;

namespace {

constexpr glm::ivec2 kSize{360, 640};

// Positions, angles and colours are all constants, with nothing random or timed, so the picture
// can be compared with a stored one.
void BuildWorld() {
    GameObject* eye = GameObject::Create("camera");
    eye->GetTransform()->SetPosition({0, 4, -7});
    eye->GetTransform()->LookAt({0, 0.5f, 0});
    Camera* camera = eye->AddComponent<Camera>();
    camera->backgroundColor = Color::Hex(0x8FC9F0);
    camera->fieldOfView = 50;

    GameObject* sun = GameObject::Create("sun");
    sun->GetTransform()->SetEulerAngles({50, 30, 0});
    sun->AddComponent<Light>();

    auto ground = GameObject::Create("ground")->AddComponent<MeshRenderer>();
    ground->mesh = Mesh::Plane({12, 12}, Color::Hex(0x6DBE5A));

    // A low-poly car baked from parts into one mesh.
    auto body = Mesh::Box({1.6f, 0.5f, 3}), cabin = Mesh::Box({1.3f, 0.5f, 1.5f});
    auto wheel = Mesh::Cylinder(0.35f, 0.25f, 12);
    // A quarter turn about z lays the cylinder's upright axis along x, the direction of the car's
    // axles.
    glm::mat4 side = glm::rotate(glm::mat4(1), glm::radians(90.f), glm::vec3(0, 0, 1));
    // The heights make the parts meet: the body spans 0.6 ± 0.25, so 0.35 to 0.85, and the cabin
    // spans 1.1 ± 0.25, starting at 0.85. The parts hold bare mesh pointers, so the meshes must
    // live until Merge has run.
    std::vector<Mesh::Part> parts = {
        {body.get(), glm::translate(glm::mat4(1), {0, 0.6f, 0}), Color::Hex(0xE8402A)},
        {cabin.get(), glm::translate(glm::mat4(1), {0, 1.1f, -0.2f}), Color::Hex(0xF4F4F4)}};
    // The centre height equals the wheel radius, 0.35, so the wheels just touch the ground. The
    // turn is applied before the move, which keeps it about the wheel's own centre.
    for (float x : {-0.8f, 0.8f})
        for (float z : {-1.0f, 1.0f})
            parts.push_back(
                {wheel.get(), glm::translate(glm::mat4(1), {x, 0.35f, z}) * side, Color::Hex(0x222222)});
    auto car = GameObject::Create("car");
    car->GetTransform()->SetEulerAngles({0, 30, 0});
    car->AddComponent<MeshRenderer>()->mesh = Mesh::Merge(parts);

    auto ghost = GameObject::Create("ghost");
    ghost->GetTransform()->SetPosition({2.2f, 0.55f, 1});
    auto* ghostRenderer = ghost->AddComponent<MeshRenderer>();
    ghostRenderer->mesh = Mesh::Box({1, 1, 1});
    // Half-transparent, so the image also covers blending over what lies behind the box.
    ghostRenderer->material = Material::Create(Color(0.3f, 0.4f, 1, 0.5f));

    auto path = GameObject::Create("path");
    path->GetTransform()->SetEulerAngles({90, 0, 0});
    auto* line = path->AddComponent<LineRenderer>();
    // The ribbon faces along the transform's z axis, which the quarter turn about x makes
    // vertical, so the line lies flat like a road marking.
    line->alignment = LineAlignment::TransformZ;
    line->startWidth = 0.4f;
    line->endWidth = 0.1f;
    line->startColor = Color::Hex(0xFFD23F);
    line->endColor = Color::Hex(0xFF3F8E);
    for (int i = 0; i <= 12; ++i) line->AddPoint({-3.5f + i * 0.3f, 0.02f, -2 + std::sin(i * 0.6f)});

    auto marker = GameObject::Create("marker");
    // Lifted 0.03 off the ground, as two surfaces at the same depth would flicker through each
    // other.
    marker->GetTransform()->SetPosition({-2.5f, 0.03f, 1.5f});
    marker->GetTransform()->SetEulerAngles({90, 0, 0});
    auto* ring = marker->AddComponent<ShapeRenderer>();
    ring->kind = ShapeKind::Ring;
    ring->size = {1.2f, 1.2f};
    ring->thickness = 0.15f;
    ring->style.fill = Color::White();
}

void DrawOverlay(Batch2D& batch) {
    // Drawn first because later shapes paint over it. It spans y 450 to 630, which holds the row
    // of shapes at 590 and the three texts below them.
    batch.DrawRoundedRect({10, 450, 340, 180}, 24, {Color(0, 0, 0, 0.55f), Color::White(), 3});
    batch.DrawCircle({45, 590}, 22, {CornerColors::Vertical(Color::Hex(0xFFB000), Color::Hex(0xFFF27A))});
    batch.DrawRing({105, 590}, 22, 6, {.fill = Color::Hex(0x4FE06B), .radialFill = 0.7f});
    batch.DrawStar({165, 590}, 24, 5, 0.45f, {Color::Hex(0xFFD23F), Color::Hex(0xA86B00), 2});
    batch.DrawPolygon({225, 590}, 22, 6, {Color::Hex(0x3FA9FF)});
    batch.DrawRoundedRect({260, 570, 80, 40}, 12,
                          {CornerColors::Horizontal(Color::Hex(0xFF5A5A), Color::Hex(0xB02AFF))});

    TextStyle style;
    style.pixelSize = 26;
    style.outlineWidth = 2;
    style.outlineColor = Color::Hex(0x202040);
    batch.DrawText("Merge Motors 123", {20, 525, 320, 34}, style);
    // One style object serves all three texts, so each effect has to be switched off before the
    // next text or it would carry over.
    style.outlineWidth = 0;
    style.shadowOffset = {2, -2};
    style.pixelSize = 22;
    batch.DrawText("Привет, гараж!", {20, 495, 320, 30}, style);
    style.shadowOffset = {0, 0};
    style.color = Color::Hex(0xFFE08A);
    batch.DrawText("合并汽车 · 車を合体", {20, 462, 320, 30}, style);

    TextStyle wrapped;
    wrapped.pixelSize = 18;
    wrapped.isWrapping = true;
    wrapped.align = TextAlign::Center;
    wrapped.color = Color::Hex(0x202040);
    // The radius of 35 is half the height of 70, which gives fully round ends. The text box is 20
    // narrower on each side to keep the words clear of them.
    batch.DrawRoundedRect({40, 20, 280, 70}, 35, {Color::White()});
    batch.DrawText("Two cars of one level merge into the next", {60, 20, 240, 70}, [&] {
        TextStyle s = wrapped;
        s.verticalAlign = TextVerticalAlign::Middle;
        return s;
    }());
}

}  // namespace

TEST(RenderGoldenTest, SceneMatchesTheCommittedImage) {
    WindowOptions options;
    options.size = kSize;
    options.mode = VideoMode::Offscreen;
    options.isVsync = false;
    options.isMultisampledOnSoftware = true;  // the picture shows the antialiased edges of a GPU
    // Left open: closing it unloads the GL driver, whose own allocations then show up as leaks
    // under LeakSanitizer.
    static Window* window = Window::Create(options).release();
    // A machine without a usable GL context skips the test instead of failing it.
    if (!window || !RenderSystem::Initialise(window)) GTEST_SKIP() << "no OpenGL ES context";
    Application::SetAssetsPath(MM_ASSET_DIR);

    BuildWorld();
    int overlay = RenderSystem::AddOverlayPass(0, DrawOverlay);
    std::optional<Bitmap> frame = RenderSystem::CaptureScreen();
    RenderSystem::RemoveOverlayPass(overlay);
    Runtime::Shutdown();
    RenderSystem::Shutdown();
    // Checked only after the shutdown, because a failed ASSERT leaves the test at once and would
    // skip the teardown. The captured bitmap is still there to compare once the renderer is gone.
    ASSERT_TRUE(frame);

    EXPECT_EQ(CompareWithGolden(*frame, "render/scene.png", kSize.x, kSize.y), "");
}
