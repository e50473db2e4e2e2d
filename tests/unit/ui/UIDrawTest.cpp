/*
 * Checks what the UI hands to the renderer: vertex positions and alpha, triangle counts, draw
 * order and scissors. Trees built with the fixture's helpers go through UIRenderer::Draw into a
 * batch, and the recording device keeps copies of what that batch submits for the asserts. One
 * test takes another path, through RenderSystem and Runtime::Step, and compares frame statistics
 * instead. Recorded draws pile up until they are cleared, so a test that loops over cases has to
 * clear them and reset the world before it builds the next tree.
 */
#include "UIFixture.h"
#include "engine/render/Batch2D.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

namespace mm {
namespace {

// Keeps what the batch submits: the vertices (in submission order) and the scissor of each draw.
class RecordingDevice final : public RenderDevice {
public:
    // One submitted batch, held by value so that it stays readable after the Batch2D that produced
    // it has gone out of scope in DrawAll.
    struct Draw {
        std::vector<Batch2D::Vertex> vertices;
        std::vector<uint32_t> indices;
        // Empty when the batch is drawn unclipped, otherwise x, y, width and height.
        std::optional<glm::ivec4> scissor;
    };
    std::vector<Draw> draws;

    bool IsNull() const override { return true; }
    // Textures, render targets and meshes share one counter, and it is incremented before use, so
    // the first id is 1 and not 0.
    uint32_t CreateTexture(int, int, TextureFormat, TextureFilter, const void*) override { return ++_Next; }
    void UpdateTexture(uint32_t, TextureFormat, int, int, int, int, const void*) override {}
    void DestroyTexture(uint32_t) override {}
    uint32_t CreateRenderTarget(uint32_t, int, int) override { return ++_Next; }
    void DestroyRenderTarget(uint32_t) override {}
    uint32_t CreateMesh(const MeshData&) override { return ++_Next; }
    void UpdateMesh(uint32_t, const MeshData&) override {}
    void DestroyMesh(uint32_t) override {}
    void BeginPass(const PassDesc&) override {}
    std::optional<Bitmap> ReadPixels(uint32_t, glm::ivec2) override { return std::nullopt; }

protected:
    void SubmitBatch(const BatchDraw& draw) override {
        // The draw carries bare pointers and counts, so both arrays are copied here as pointer
        // ranges.
        draws.push_back({{draw.vertices, draw.vertices + draw.vertexCount},
                         {draw.indices, draw.indices + draw.indexCount},
                         draw.scissor});
    }
    void SubmitMesh(const MeshDraw&) override {}

private:
    uint32_t _Next = 0;
};

// GoogleTest builds a new fixture object for each test, so the device starts out empty there, but
// not between cases looped inside one test.
class UIDrawTest : public UIFixture {
protected:
    // Draws every canvas into a window-sized overlay pass.
    void DrawAll() {
        // Read at draw time, so a test has to set the screen size before it calls DrawAll. The
        // projection spans exactly this size with 0 at the bottom, which makes one unit one pixel
        // with y up.
        glm::vec2 screen = Canvas::ScreenSize();
        Batch2D batch;
        batch.Begin(glm::ortho(0.f, screen.x, 0.f, screen.y), glm::ivec4(0, 0, screen.x, screen.y));
        UIRenderer::Draw(batch);
        // The device is first named here, so nothing is recorded before End.
        batch.End(_Device);
    }
    std::vector<Batch2D::Vertex> Vertices() const {
        std::vector<Batch2D::Vertex> all;
        // Joined in submission order, so an index means the same vertex whether the quads shared a
        // batch or not.
        for (const auto& d : _Device.draws) all.insert(all.end(), d.vertices.begin(), d.vertices.end());
        return all;
    }
    // Alpha is the top byte of the packed colour: 0x80 there reads as 128 / 255, about 0.502.
    // Asserts on it therefore allow one step of 1 / 255.
    static float AlphaOf(const Batch2D::Vertex& v) { return float(v.color >> 24) / 255; }

    RecordingDevice _Device;
};

TEST_F(UIDrawTest, DrawsInTreeOrderWithGroupAlphaAndScale) {
    Canvas::SetScreenSize({1080, 1920});  // 1.5 pixels per canvas unit
    Canvas* canvas = MakeCanvas();
    RectTransform* panel = MakeRect(canvas, "Panel", {100, 100}, {200, 200});
    panel->GetGameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    panel->GetGameObject()->AddComponent<Image>()->SetColor(Color(1, 0, 0, 1));
    Image* child = MakeRect(panel, "Child", {10, 10}, {20, 20})->GetGameObject()->AddComponent<Image>();
    child->SetColor(Color(0, 1, 0, 0.4f));
    // Were this quad submitted with zero alpha, the vertex count below would be 12.
    MakeRect(canvas, "Hidden", {0, 0}, {10, 10})->GetGameObject()->AddComponent<Image>()->SetAlpha(0);
    DrawAll();

    std::vector<Batch2D::Vertex> vertices = Vertices();
    ASSERT_EQ(vertices.size(), 8u);  // two quads; the invisible one is skipped
    // A quad has four vertices and the parent is drawn first, so 0 to 3 are the panel and 4 to 7
    // the child. The panel's own alpha is 1; the 0.5 comes from the group on the same object.
    EXPECT_NEAR(AlphaOf(vertices[0]), 0.5f, 1.f / 255);
    // The child's own 0.4 times the 0.5 of the group above it.
    EXPECT_NEAR(AlphaOf(vertices[4]), 0.2f, 1.f / 255);
    glm::vec2 lo(1e9f);
    for (int i = 4; i < 8; ++i) lo = glm::min(lo, glm::vec2(vertices[i].position));
    EXPECT_NEAR(lo.x, 165, 1e-3f);  // (100 + 10) canvas units at 1.5
    EXPECT_NEAR(lo.y, 165, 1e-3f);
}

TEST_F(UIDrawTest, FilledImagesSubmitOnlyTheirShare) {
    struct Case {
        FillMethod method;
        float amount;
        size_t triangles;
    };
    // A radial fill from the top middle is a fan around the centre. A quarter passes one corner
    // and takes two triangles, a half passes two corners and takes three, and the full image is a
    // plain quad of two again. An amount of 0 submits nothing.
    const Case cases[] = {
        {FillMethod::Horizontal, 0, 0},    {FillMethod::Horizontal, 0.5f, 2},
        {FillMethod::Radial360, 0.25f, 2}, {FillMethod::Radial360, 0.5f, 3},
        {FillMethod::Radial360, 1, 2},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << int(k.method) << " " << k.amount);
        // Without this the canvas of the previous case would be drawn as well and add its
        // triangles.
        Reset();
        _Device.draws.clear();
        Canvas* canvas = MakeCanvas();
        Image* ring = MakeRect(canvas, "Ring", {0, 0}, {100, 100})->GetGameObject()->AddComponent<Image>();
        ring->SetFilled(true);
        ring->SetFillMethod(k.method, k.method == FillMethod::Radial360 ? FillOrigin::Top : FillOrigin::Left);
        ring->SetFillAmount(k.amount);
        DrawAll();
        // Indices are counted because triangles may share vertices; three indices make one
        // triangle.
        size_t indices = 0;
        for (const auto& d : _Device.draws) indices += d.indices.size();
        EXPECT_EQ(indices / 3, k.triangles);
    }
}

TEST_F(UIDrawTest, ScrollViewClipsItsContent) {
    Canvas* canvas = MakeCanvas();
    RectTransform* viewport = MakeRect(canvas, "Viewport", {100, 200}, {300, 400});
    auto* scroll = viewport->GetGameObject()->AddComponent<ScrollView>();
    RectTransform* content = MakeRect(viewport, "Content", {0, 0}, {0, 1000});
    content->GetGameObject()->AddComponent<Image>();
    scroll->SetContent(content);
    // Comes after the viewport in the tree and must not inherit its scissor, which is why a second
    // draw is expected.
    MakeRect(canvas, "Outside", {0, 0}, {50, 50})->GetGameObject()->AddComponent<Image>();
    DrawAll();

    // An assert that stops the test, since the lines below index into the draws.
    ASSERT_EQ(_Device.draws.size(), 2u);
    ASSERT_TRUE(_Device.draws[0].scissor.has_value());
    EXPECT_EQ(*_Device.draws[0].scissor, glm::ivec4(100, 200, 300, 400));
    EXPECT_FALSE(_Device.draws[1].scissor.has_value());
}

TEST_F(UIDrawTest, InstalledPassDrawsEveryFrameOnTheNullDevice) {
    ASSERT_TRUE(RenderSystem::Initialise(nullptr));
    RenderSystem::SetScreenSize({1080, 1920});
    UIRenderer::Install();
    Canvas* canvas = MakeCanvas();
    MakeRect(canvas, "Panel", {0, 0}, {100, 100})->GetGameObject()->AddComponent<Image>();
    Runtime::Step(1.f / 60);
    // Kept in a local because the next step replaces the statistics of the last frame.
    int withPanel = RenderSystem::LastFrameStats().triangles;
    canvas->GetGameObject()->SetActive(false);
    Runtime::Step(1.f / 60);
    int without = RenderSystem::LastFrameStats().triangles;
    UIRenderer::Uninstall();
    RenderSystem::Shutdown();
    // Taking the difference cancels whatever else a frame draws and leaves the two triangles of
    // the panel's quad.
    EXPECT_EQ(withPanel - without, 2);
    EXPECT_EQ(Canvas::ScreenSize(), glm::vec2(1080, 1920));  // taken from the renderer
}

TEST_F(UIDrawTest, TextSitsInItsBoxAsAligned) {
    Canvas::SetScreenSize({1080, 1920});
    struct Case {
        TextVerticalAlign align;
        float gapAbove;  // share of the free height above the text
    };
    const Case cases[] = {
        {TextVerticalAlign::Top, 0}, {TextVerticalAlign::Middle, 0.5f}, {TextVerticalAlign::Bottom, 1}};
    const Rect box{100, 100, 300, 200};  // canvas units; 1.5 pixels each
    for (const Case& k : cases) {
        SCOPED_TRACE(int(k.align));
        Reset();
        // Reset has just put the screen back to 720 x 1280, so the size is set again for each
        // case.
        Canvas::SetScreenSize({1080, 1920});
        _Device.draws.clear();
        Text* label =
            MakeRect(MakeCanvas(), "Label", box.Min(), box.Size())->GetGameObject()->AddComponent<Text>();
        label->SetText("Shop");
        label->SetAlignment(TextAlign::Center, k.align);
        DrawAll();
        std::vector<Batch2D::Vertex> vertices = Vertices();
        ASSERT_FALSE(vertices.empty());
        glm::vec2 lo(1e9f), hi(-1e9f);
        for (const auto& v : vertices) {
            lo = glm::min(lo, glm::vec2(v.position));
            hi = glm::max(hi, glm::vec2(v.position));
        }
        // Fitted at the scale of the draw, so the height is in pixels like the vertices.
        float layoutHeight = label->Fit(1.5f).layout.size.y;
        // The box top is 300 units, or 450 pixels, and the box is 300 pixels high. A layout 60
        // pixels high would leave 240 free, putting the top of the text at 450, 330 or 210.
        float top = box.YMax() * 1.5f - (box.height * 1.5f - layoutHeight) * k.gapAbove;
        // Glyphs need not fill the layout's height, so they are only required to stay within it,
        // give or take a pixel.
        EXPECT_LE(hi.y, top + 1);
        EXPECT_GE(lo.y, top - layoutHeight - 1);
        EXPECT_NEAR((lo.x + hi.x) / 2, box.Center().x * 1.5f, 4);
    }
}

TEST_F(UIDrawTest, WorldSpaceCanvasIsSeenThroughItsCamera) {
    // A 100 x 50 canvas scaled to 1 x 0.5 world units at the origin, under a camera that shows
    // x -1..1 and y -2..2 on the 720 x 1280 screen.
    GameObject* object = GameObject::Create("WorldCanvas");
    object->AddComponent<RectTransform>();
    object->GetTransform()->SetLocalScale({0.01f, 0.01f, 0.01f});
    auto* canvas = object->AddComponent<Canvas>();
    canvas->SetRenderMode(CanvasRenderMode::WorldSpace);
    canvas->SetWorldSize({100, 50});
    canvas->SetViewProjection(glm::ortho(-1.f, 1.f, -2.f, 2.f, -10.f, 10.f));
    Button* button = MakeButton(canvas, "Sign", {0, 0}, {100, 50});
    ClickCounter clicks(button);

    // Press and release arrive in the same call here, and that still has to count as a click.
    UIInput::Process({{360, 640}, true, false, true});  // the centre of the screen
    UIInput::Process({{560, 640}, true, false, true});  // world x 0.56: beside the canvas
    EXPECT_EQ(clicks.count, 1);
    // This is the lower-left corner in window pixels, y down: world y -0.25 is 80 pixels below the
    // centre, 640 + 80. In the y-up vertices below, the same corner is at 560.
    EXPECT_EQ(button->GetComponent<RectTransform>()->ScreenPosition(), glm::vec2(180, 720));

    DrawAll();
    glm::vec2 lo(1e9f), hi(-1e9f);
    for (const auto& v : Vertices()) {
        lo = glm::min(lo, glm::vec2(v.position));
        hi = glm::max(hi, glm::vec2(v.position));
    }
    // The camera shows 360 pixels per world unit across and 320 up, so x -0.5..0.5 becomes
    // 180..540 and y -0.25..0.25 becomes 560..720.
    EXPECT_NEAR(lo.x, 180, 1e-2f);
    EXPECT_NEAR(hi.x, 540, 1e-2f);
    EXPECT_NEAR(lo.y, 560, 1e-2f);
    EXPECT_NEAR(hi.y, 720, 1e-2f);
}

}  // namespace
}  // namespace mm
