// Real drawing on GLES (offscreen window), read back by pixel colour.

#include "RenderFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/TextLayout.h"

#include <SDL.h>

#include <cmath>
#include <functional>

using namespace mm;

namespace {

class GlesRenderTest : public RenderFixture {
protected:
    // Pixel at a screen point (lower-left origin) of a capture.
    static Color At(const Bitmap& bitmap, glm::vec2 screen) {
        return bitmap.Pixel(int(screen.x), bitmap.height - 1 - int(screen.y));
    }
    static bool Near(const Color& a, const Color& b, float tolerance = 0.02f) {
        return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
               std::abs(a.b - b.b) <= tolerance && std::abs(a.a - b.a) <= tolerance;
    }
    static std::string Show(const Color& c) {
        return fmt::format("({:.3f}, {:.3f}, {:.3f}, {:.3f})", c.r, c.g, c.b, c.a);
    }
};

Color Gray(float v) {
    return {v, v, v};
}

const Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1}, kWhite{1, 1, 1}, kBlack{0, 0, 0};

}  // namespace

// On a software rasteriser the first, multisampled window is dropped for one without samples;
// its hide and focus-loss events must not reach the game, where they read as going to the
// background.
TEST_F(GlesRenderTest, ADroppedFirstWindowLeavesNoHideOrFocusLoss) {
    MM_REQUIRE_GLES();
    SDL_PumpEvents();
    SDL_Event events[64];
    int count = SDL_PeepEvents(events, 64, SDL_PEEKEVENT, SDL_WINDOWEVENT, SDL_WINDOWEVENT);
    for (int i = 0; i < count; ++i)
        for (int leaving : {SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_FOCUS_LOST})
            EXPECT_NE(events[i].window.event, leaving) << "event " << i;
}

TEST_F(GlesRenderTest, ShapesCoverTheirOutlineOnly) {
    MM_REQUIRE_GLES();
    int pass = RenderSystem::AddOverlayPass(0, [](Batch2D& batch) {
        batch.DrawRoundedRect({20, 20, 120, 80}, 20, {kRed, kWhite, 6});
        batch.DrawCircle({250, 100}, 40, {kGreen});
        batch.DrawStar({180, 400}, 60, 5, 0.4f, {kBlue});
        batch.DrawRing({80, 560}, 50, 10, {kWhite});
        batch.DrawPolygon({280, 560}, 50, 6, {kRed});
        batch.DrawCircle({270, 300}, 40, {.fill = kGreen, .radialFill = 0.5f});
        batch.DrawQuad({100, 200, 40, 40}, CornerColors::Vertical(kBlack, kWhite));
    });
    std::optional<Bitmap> frame = RenderSystem::CaptureScreen();
    RenderSystem::RemoveOverlayPass(pass);
    ASSERT_TRUE(frame);
    ASSERT_EQ(frame->width, kSize.x);

    struct Probe {
        const char* what;
        glm::vec2 at;
        Color expected;
    };
    const Probe probes[] = {
        {"rounded rect inside", {80, 60}, kRed},
        {"rounded rect border", {80, 23}, kWhite},
        {"rounded rect cut corner", {22, 22}, kBlack},
        {"circle centre", {250, 100}, kGreen},
        {"circle box corner", {250 - 36, 100 - 36}, kBlack},
        {"star centre", {180, 400}, kBlue},
        {"star top point", {180, 455}, kBlue},
        {"star between points", {180 + 45 * std::sin(0.628f), 400 + 45 * std::cos(0.628f)}, kBlack},
        {"ring hole", {80, 560}, kBlack},
        {"ring band", {80, 560 + 45}, kWhite},
        {"hexagon centre", {280, 560}, kRed},
        {"hexagon top corner", {280, 560 + 47}, kRed},
        {"hexagon outside its flat side", {280 + 47 * 0.5f, 560 + 47 * 0.866f}, kBlack},
        {"half fill right", {290, 300}, kGreen},
        {"half fill left", {250, 300}, kBlack},
        {"gradient bottom", {120, 201}, kBlack},
        {"gradient top", {120, 239}, kWhite},
    };
    for (const Probe& probe : probes)
        EXPECT_TRUE(Near(At(*frame, probe.at), probe.expected, 0.05f))
            << probe.what << ": " << Show(At(*frame, probe.at));
    Color middle = At(*frame, {120, 220});
    EXPECT_NEAR(middle.r, 0.5f, 0.05f) << "per-vertex colours blend";
}

TEST_F(GlesRenderTest, ClipRectanglesCutDrawing) {
    MM_REQUIRE_GLES();
    int pass = RenderSystem::AddOverlayPass(0, [](Batch2D& batch) {
        batch.PushClip({0, 0, 100, 100});
        batch.PushClip({50, 50, 200, 200});  // cut to 50..100
        batch.DrawQuad({0, 0, 360, 640}, kRed);
        batch.PopClip();
        batch.PopClip();
    });
    std::optional<Bitmap> frame = RenderSystem::CaptureScreen();
    RenderSystem::RemoveOverlayPass(pass);
    ASSERT_TRUE(frame);
    EXPECT_TRUE(Near(At(*frame, {75, 75}), kRed));
    EXPECT_TRUE(Near(At(*frame, {25, 75}), kBlack));
    EXPECT_TRUE(Near(At(*frame, {75, 150}), kBlack));
}

TEST_F(GlesRenderTest, LitMeshesShadeByLightAndMaterial) {
    MM_REQUIRE_GLES();
    GameObject* eye = GameObject::Create("camera");
    eye->GetTransform()->SetPosition({0, 0, -5});
    Camera* camera = eye->AddComponent<Camera>();
    camera->backgroundColor = kBlack;

    // The light shines along +Z, straight onto the box's face toward the camera.
    GameObject* sun = GameObject::Create("light");
    sun->AddComponent<Light>();
    Light::ambientColor = {0.2f, 0.2f, 0.2f};

    GameObject* box = GameObject::Create("box");
    auto* renderer = box->AddComponent<MeshRenderer>();
    renderer->mesh = Mesh::Box({2, 2, 2}, kWhite);
    renderer->material = Material::Create({0.5f, 0.25f, 1});

    struct Case {
        const char* what;
        glm::vec3 lightEuler;
        float grayscale;
        Color expected;
    };
    const Case cases[] = {
        {"lit face", {0, 0, 0}, 0, {0.5f * 1.2f, 0.25f * 1.2f, 1}},
        {"light from behind: ambient only", {0, 180, 0}, 0, {0.1f, 0.05f, 0.2f}},
        {"grayscale of the lit colour", {0, 0, 0}, 1, Gray(0.299f * 0.6f + 0.587f * 0.3f + 0.114f * 1.2f)},
    };
    for (const Case& c : cases) {
        sun->GetTransform()->SetEulerAngles(c.lightEuler);
        renderer->material->grayscale = c.grayscale;
        std::optional<Bitmap> frame = RenderSystem::CaptureScreen();
        ASSERT_TRUE(frame);
        Color centre = At(*frame, glm::vec2(kSize) / 2.f);
        EXPECT_TRUE(Near(centre, c.expected)) << c.what << ": " << Show(centre);
        EXPECT_TRUE(Near(At(*frame, {5, 5}), kBlack)) << "background";
    }
    Light::ambientColor = {0.45f, 0.45f, 0.5f, 1};
}

// Opaque meshes draw only the faces turned to the camera. Mirrored boxes (a negative scale)
// must still show their outside, drawn alone as they first come and baked together once still:
// culled the wrong way round, the lit near face would give way to the unlit inside of the far one.
TEST_F(GlesRenderTest, MirroredMeshesShowTheirOutsideAloneAndBaked) {
    MM_REQUIRE_GLES();
    GameObject* eye = GameObject::Create("camera");
    eye->GetTransform()->SetPosition({0, 0, -10});
    eye->AddComponent<Camera>()->backgroundColor = kBlack;
    GameObject::Create("light")->AddComponent<Light>();  // along +Z, onto the faces toward the camera
    Light::ambientColor = {0.2f, 0.2f, 0.2f};
    auto material = Material::Create({0.5f, 0.5f, 0.5f});
    for (glm::vec3 scale : {glm::vec3(-1, 1, 1), glm::vec3(1, -1, 1) * 1.2f}) {
        GameObject* box = GameObject::Create("box");
        box->GetTransform()->SetPosition({scale.x < 0 ? -2.f : 2.f, 0, 0});
        box->GetTransform()->SetLocalScale(scale);
        auto* renderer = box->AddComponent<MeshRenderer>();
        renderer->mesh = Mesh::Box({1.5f, 1.5f, 1.5f}, kWhite);
        renderer->material = material;
    }
    glm::vec2 centre = glm::vec2(kSize) / 2.f;
    float unit = 0.5f * kSize.y / (10 * std::tan(glm::radians(30.f)));  // pixels per unit at z = 0
    for (const char* when : {"drawn alone", "baked"}) {
        if (std::string(when) == "baked") {
            RenderSystem::RenderFrame();
            EXPECT_EQ(RenderSystem::LastFrameStats().drawCalls, 1) << "the still boxes share a call";
        }
        std::optional<Bitmap> frame = RenderSystem::CaptureScreen();
        ASSERT_TRUE(frame);
        for (float side : {-1.f, 1.f}) {
            Color face = At(*frame, centre + glm::vec2(side * 2 * unit, 0));
            EXPECT_TRUE(Near(face, Gray(0.6f))) << when << ", box at " << side << ": " << Show(face);
        }
    }
    Light::ambientColor = {0.45f, 0.45f, 0.5f, 1};
}

// Still meshes drawn in one call keep their own place, rotation and colour: a red box on the
// left, a turned green one on the right (one material), and a half-transparent blue box over
// the red one.
TEST_F(GlesRenderTest, MeshesSharingACallKeepTheirPlaceAndColour) {
    MM_REQUIRE_GLES();
    GameObject* eye = GameObject::Create("camera");
    eye->GetTransform()->SetPosition({0, 0, -10});
    eye->AddComponent<Camera>()->backgroundColor = kBlack;
    auto unlit = Material::Create();
    unlit->isLit = false;
    auto add = [](glm::vec3 position, float turn, Color color, std::shared_ptr<Material> material) {
        GameObject* box = GameObject::Create("box");
        box->GetTransform()->SetPosition(position);
        box->GetTransform()->SetEulerAngles({0, 0, turn});
        auto* renderer = box->AddComponent<MeshRenderer>();
        renderer->mesh = Mesh::Box({1.5f, 1.5f, 1.5f}, color);
        renderer->material = std::move(material);
    };
    add({-2, 0, 0}, 0, kRed, unlit);
    add({2, 0, 0}, 45, kGreen, unlit);
    auto glass = Material::Create({0, 0, 1, 0.5f});
    glass->isLit = false;
    add({-2, 0, -2}, 0, kWhite, glass);
    RenderSystem::RenderFrame();
    RenderSystem::RenderFrame();  // the boxes stood still since the frame before
    EXPECT_EQ(RenderSystem::LastFrameStats().drawCalls, 2) << "the opaque boxes share a call";
    std::optional<Bitmap> frame = RenderSystem::CaptureScreen();
    ASSERT_TRUE(frame);
    // The camera looks along +Z, so +X lies on the screen's left.
    glm::vec2 centre = glm::vec2(kSize) / 2.f;
    float unit = 0.5f * kSize.y / (10 * std::tan(glm::radians(30.f)));  // pixels per unit at z = 0
    Color left = At(*frame, centre + glm::vec2(2 * unit, 0));
    Color right = At(*frame, centre - glm::vec2(2 * unit, 0));
    EXPECT_TRUE(Near(left, kGreen)) << "green box: " << Show(left);
    // Half blue over the red box, twice: the glass's back and front faces both blend.
    EXPECT_TRUE(Near(right, {0.25f, 0, 0.75f})) << "blue glass over the red box: " << Show(right);
    // The green box is turned by 45 degrees: its corner reaches past a square's edge.
    Color corner = At(*frame, centre + glm::vec2(2 * unit, 0.95f * unit));
    EXPECT_TRUE(Near(corner, kGreen)) << "the turned box's corner: " << Show(corner);
    EXPECT_TRUE(Near(At(*frame, centre), kBlack)) << "between the boxes";
}

TEST_F(GlesRenderTest, CameraDrawsIntoARenderTexture) {
    MM_REQUIRE_GLES();
    auto target = RenderTexture::Create(64, 32);
    Camera* camera = GameObject::Create("icon camera")->AddComponent<Camera>();
    camera->targetTexture = target;
    camera->backgroundColor = {0, 0, 1, 0};
    GameObject* box = GameObject::Create("box");
    box->GetTransform()->SetPosition({0, 0, 5});
    auto* renderer = box->AddComponent<MeshRenderer>();
    renderer->mesh = Mesh::Box({1, 1, 1});
    renderer->material = Material::Create(kRed);
    renderer->material->isLit = false;

    RenderSystem::RenderFrame();
    std::optional<Bitmap> icon = target->ReadPixels();
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->width, 64);
    EXPECT_TRUE(Near(icon->Pixel(32, 16), kRed)) << Show(icon->Pixel(32, 16));
    EXPECT_TRUE(Near(icon->Pixel(1, 1), {0, 0, 1, 0})) << "transparent background";
}

TEST_F(GlesRenderTest, TextDrawsGlyphPixelsInsideItsBox) {
    MM_REQUIRE_GLES();
    TextStyle style;
    style.pixelSize = 40;
    style.color = kWhite;
    int pass = RenderSystem::AddOverlayPass(0, [&](Batch2D& batch) {
        batch.DrawText("Hi 你好", {20, 300, 320, 60}, style);
    });
    std::optional<Bitmap> frame = RenderSystem::CaptureScreen();
    RenderSystem::RemoveOverlayPass(pass);
    ASSERT_TRUE(frame);
    int inside = 0, outside = 0;
    for (int y = 0; y < frame->height; ++y)
        for (int x = 0; x < frame->width; ++x) {
            bool lit = frame->Pixel(x, y).r > 0.5f;
            bool isInBox =
                x >= 20 && x < 340 && (frame->height - 1 - y) >= 300 && (frame->height - 1 - y) < 360;
            (isInBox ? inside : outside) += lit;
        }
    EXPECT_GT(inside, 200);
    EXPECT_EQ(outside, 0);
}

// A post on a ground plane under a slanted light, seen from straight above: its shadow lies on
// the ground beside it, starts at its foot, and nothing that faces the light darkens itself.
TEST_F(GlesRenderTest, ShadowsFallOnTheGroundBesideTheirCaster) {
    MM_REQUIRE_GLES();
    GameObject* eye = GameObject::Create("camera");
    eye->GetTransform()->SetPosition({0, 10, 0});
    eye->GetTransform()->SetEulerAngles({90, 0, 0});  // looking down, +z up the screen
    Camera* camera = eye->AddComponent<Camera>();
    camera->orthographic = true;
    camera->shadows.isEnabled = true;
    camera->shadows.strength = 0.5f;

    // Travels down and towards +z at 45 degrees: the post's shadow runs 2 units up the screen.
    GameObject* sun = GameObject::Create("light");
    sun->AddComponent<Light>();
    sun->GetTransform()->SetEulerAngles({45, 0, 0});
    Light::ambientColor = {0.2f, 0.2f, 0.2f};

    auto* ground = GameObject::Create("ground")->AddComponent<MeshRenderer>();
    ground->mesh = Mesh::Plane({20, 20}, Gray(0.8f));
    ground->isCastingShadows = false;
    GameObject* post = GameObject::Create("post");
    post->GetTransform()->SetPosition({0, 1, 0});
    auto* postRenderer = post->AddComponent<MeshRenderer>();
    postRenderer->mesh = Mesh::Box({1, 2, 1}, Gray(0.8f));

    const float lit = 0.8f * (0.2f + std::sqrt(0.5f)), shadowed = 0.8f * (0.2f + 0.5f * std::sqrt(0.5f));
    struct Probe {
        const char* what;
        glm::vec3 at;
        float expected;
    };
    const Probe probes[] = {
        {"ground in the middle of the shadow", {0, 0, 1.5f}, shadowed},
        {"ground just past the post's foot", {0, 0, 0.56f}, shadowed},
        {"ground just before the shadow's end", {0, 0, 2.4f}, shadowed},
        {"ground past the shadow's end", {0, 0, 2.7f}, lit},
        {"ground beside the shadow", {0.7f, 0, 1.5f}, lit},
        {"ground on the lit side of the post", {0, 0, -1}, lit},
        {"the post's top, facing the light at a slant", {0, 2, 0}, 0.8f * (0.2f + std::sqrt(0.5f))},
    };
    std::optional<Bitmap> frame = RenderSystem::CaptureScreen();
    ASSERT_TRUE(frame);
    for (const Probe& probe : probes) {
        Color seen = At(*frame, glm::vec2(camera->WorldToScreenPoint(probe.at)));
        EXPECT_TRUE(Near(seen, Gray(probe.expected), 0.03f)) << probe.what << ": " << Show(seen);
    }

    camera->shadows.isEnabled = false;
    frame = RenderSystem::CaptureScreen();
    ASSERT_TRUE(frame);
    Color seen = At(*frame, glm::vec2(camera->WorldToScreenPoint({0, 0, 1.5f})));
    EXPECT_TRUE(Near(seen, Gray(lit), 0.03f)) << "no shadows when the camera does not ask: " << Show(seen);
    Light::ambientColor = {0.45f, 0.45f, 0.5f, 1};
}

// A frame that would look like the one on screen is neither drawn nor shown; anything that can
// change a pixel (a draw, a camera, an upload, a lost screen, a capture) brings the next one.
TEST_F(GlesRenderTest, OnlyAFrameThatDiffersFromTheScreenIsDrawn) {
    MM_REQUIRE_GLES();
    float x = 20;
    int pass = RenderSystem::AddOverlayPass(0, [&](Batch2D& batch) {
        batch.DrawQuad({x, 20, 40, 40}, kRed);
    });
    auto texture = Texture::Create(4, 4, nullptr);
    std::vector<uint32_t> pixels(16, 0xFFFFFFFFu);
    GameObject* eye = nullptr;
    struct Case {
        const char* what;
        std::function<void()> change;
        bool isDrawn;
    };
    const Case cases[] = {
        {"nothing changed", [] {}, false},
        {"nothing changed again", [] {}, false},
        {"a quad moved", [&] { x += 1; }, true},
        {"moved back: unlike the screen", [&] { x -= 1; }, true},
        {"a texture uploaded", [&] { texture->Update(0, 0, 4, 4, pixels.data()); }, true},
        {"a camera came", [&] { eye = GameObject::Create("eye"), eye->AddComponent<Camera>(); }, true},
        {"the camera moved",
         [&] {
             eye->GetTransform()->SetPosition({0, 1, -10});
         },
         true},
        {"the screen may be lost", [] { RenderSystem::RequestRedraw(); }, true},
        {"a screenshot drew into the back buffer", [] { RenderSystem::CaptureScreen(); }, true},
        {"still", [] {}, false},
    };
    Runtime::Step(1.0f / 60);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        int64_t shown = RenderSystem::FramesShown();
        Runtime::Step(1.0f / 60);
        EXPECT_EQ(RenderSystem::FramesShown() - shown, c.isDrawn ? 1 : 0);
        EXPECT_EQ(RenderSystem::LastFrameStats().isUnchanged, !c.isDrawn);
        EXPECT_EQ(RenderSystem::LastFrameStats().drawCalls > 0, c.isDrawn);
    }
    RenderSystem::RemoveOverlayPass(pass);
}
