#include "RecordingDevice.h"
#include "RenderFixture.h"
#include "engine/core/Log.h"
#include "engine/render/Batch2D.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/TextLayout.h"
#include "engine/render/Texture.h"

#include <glm/gtc/matrix_transform.hpp>

using namespace mm;

namespace {

class BatchTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        atlas = Texture::Create(256, 256, nullptr);
        other = Texture::Create(16, 16, nullptr);
        batch.Begin(glm::ortho(0.f, 360.f, 0.f, 640.f), {0, 0, 360, 640});
    }
    // Red channel of each submitted quad's first vertex, in drawing order.
    std::vector<int> QuadReds() const {
        std::vector<int> reds;
        for (const auto& draw : device.draws)
            for (size_t i = 0; i < draw.vertices.size(); i += 4)
                reds.push_back(draw.vertices[i].color & 0xFF);
        return reds;
    }
    static Color Red(int value) { return {value / 255.f, 0, 0}; }
    // Draws one pass of commands ('q' a small quad, 'Q' one over the whole pass, 't' a textured
    // quad, 'c' a circle) and describes each submitted draw: its quad count, then `describe`.
    template <class Describe>
    std::vector<std::string> DrawsOf(const char* commands, Describe describe) {
        for (const char* command = commands; *command; ++command) {
            if (*command == 'q') batch.DrawQuad({0, 0, 10, 10}, Red(1));
            if (*command == 'Q') batch.DrawQuad({0, 0, 360, 640}, Red(2));
            if (*command == 't') batch.DrawTexture(atlas.get(), {0, 0, 10, 10});
            if (*command == 'c') batch.DrawCircle({10, 10}, 5, {});
        }
        batch.End(device);
        std::vector<std::string> draws;
        for (const auto& draw : device.draws)
            draws.push_back(std::to_string(draw.vertices.size() / 4) + describe(draw));
        device.draws.clear();
        batch.Begin(glm::ortho(0.f, 360.f, 0.f, 640.f), {0, 0, 360, 640});
        return draws;
    }

    RecordingDevice device;
    Batch2D batch;
    std::shared_ptr<Texture> atlas, other;
};

}  // namespace

TEST_F(BatchTest, FiveHundredSpritesOfOneAtlasWithShapesAndTextTakeOneCall) {
    // Texture handles come from the device, so give both textures distinct ones.
    auto first = Sprite::FromAtlas(atlas, {0, 0, 32, 32});
    for (int i = 0; i < 500; ++i) {
        batch.SetSortingOrder(i % 7);
        batch.DrawSprite(first, {float(i % 20) * 18, float(i / 20) * 25, 16, 16});
        if (i % 50 == 0) batch.DrawCircle({10, 10}, 5, {});
    }
    batch.DrawText("Coins 1.2K 金币", {0, 0, 200, 40}, {});
    batch.End(device);
    EXPECT_EQ(batch.LastStats().drawCalls, 1);
    EXPECT_EQ(device.DrawCalls(), 1);
    EXPECT_EQ(device.Triangles(), batch.LastStats().triangles);
    EXPECT_GE(device.Triangles(), 2 * 510);
}

TEST_F(BatchTest, SortingOrderIsStableAndDecidesDrawingOrder) {
    const int orders[] = {2, 0, 1, 0, -3, 2};
    for (int i = 0; i < 6; ++i) {
        batch.SetSortingOrder(orders[i]);
        batch.DrawQuad({0, 0, 10, 10}, Red(i));
    }
    batch.End(device);
    EXPECT_EQ(QuadReds(), (std::vector<int>{4, 1, 3, 2, 0, 5}));
}

TEST_F(BatchTest, RunsBreakOnlyWhereTexturesOrClipsChange) {
    // Handles from the null device of the fixture: distinct per texture.
    ASSERT_NE(atlas->Handle(), other->Handle());
    struct Step {
        const char* draw;
        const Texture* texture;
        bool isClipped;
    };
    const Step steps[] = {
        {"atlas", atlas.get(), false},           {"shape", nullptr, false},
        {"atlas again", atlas.get(), false},     {"other", other.get(), false},
        {"other clipped", other.get(), true},    {"shape clipped", nullptr, true},
        {"atlas unclipped", atlas.get(), false},
    };
    for (const Step& step : steps) {
        if (step.isClipped) batch.PushClip({10, 20, 100, 50});
        if (step.texture)
            batch.DrawTexture(step.texture, {0, 0, 5, 5});
        else
            batch.DrawRoundedRect({0, 0, 5, 5}, 2, {});
        if (step.isClipped) batch.PopClip();
    }
    batch.End(device);
    ASSERT_EQ(device.draws.size(), 4u);
    EXPECT_EQ(device.draws[0].vertices.size(), 12u);  // atlas, shape, atlas
    EXPECT_EQ(device.draws[1].texture, other->Handle());
    EXPECT_EQ(device.draws[2].vertices.size(), 8u);  // the same clip twice is one run
    EXPECT_EQ(device.draws[2].scissor, glm::ivec4(10, 20, 100, 50));
    EXPECT_FALSE(device.draws[3].scissor);
}

TEST_F(BatchTest, AFillOverMuchOfThePassDrawsApartFromShapes) {
    // Each draw: its quad count and whether it holds shapes ('s') or not ('-').
    struct Case {
        const char* commands;
        std::vector<std::string> draws;
    };
    const Case cases[] = {
        {"qqq", {"3-"}},
        {"qcq", {"3s"}},
        {"Qqcq", {"2-", "2s"}},
        {"cQqc", {"1s", "2-", "1s"}},
        {"QcQ", {"1-", "1s", "1-"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DrawsOf(c.commands, [](const auto& draw) { return draw.hasShapes ? "s" : "-"; }), c.draws)
            << c.commands;
}

TEST_F(BatchTest, DrawsOfSolidFillsAloneSayTheySampleNothing) {
    // Each draw: its quad count and whether it reads textures ('t') or is solid fills only ('-').
    struct Case {
        const char* commands;
        std::vector<std::string> draws;
    };
    const Case cases[] = {
        {"qqQ", {"3-"}},
        {"qtq", {"3t"}},
        {"Qcq", {"1-", "2-"}},
        {"Qct", {"1-", "2t"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DrawsOf(c.commands, [](const auto& draw) { return draw.hasTextures ? "t" : "-"; }), c.draws)
            << c.commands;
}

TEST_F(BatchTest, ClipsNestByIntersectionAndMapToTargetPixels) {
    batch.End(device);
    // A pass in 720 x 1280 design units drawn into a 360 x 640 target at an offset.
    batch.Begin(glm::ortho(0.f, 720.f, 0.f, 1280.f), {40, 0, 360, 640});
    batch.PushClip({100, 100, 400, 400});
    batch.PushClip({300, 0, 600, 300});
    ASSERT_NE(batch.CurrentClip(), nullptr);
    EXPECT_EQ(*batch.CurrentClip(), Rect(40 + 150, 50, 100, 100));
    batch.PopClip();
    EXPECT_EQ(*batch.CurrentClip(), Rect(40 + 50, 50, 200, 200));
    batch.PopClip();
    EXPECT_EQ(batch.CurrentClip(), nullptr);
    LogCapture log;
    batch.PopClip();
    EXPECT_TRUE(log.Contains("PopClip without a clip"));
    batch.End(device);
}

TEST_F(BatchTest, TransformAppliesToPositionsButNotToShapeFrames) {
    batch.SetTransform(glm::translate(glm::mat4(1), {100, 50, 0}) * glm::scale(glm::mat4(1), {2, 2, 1}));
    batch.DrawRoundedRect({-10, -5, 20, 10}, 3, {Color::White(), Color::Black(), 1});
    batch.End(device);
    ASSERT_EQ(device.draws.size(), 1u);
    const auto& v = device.draws[0].vertices;
    EXPECT_LT(v[0].position.x, 100 - 20 + 0.01f);  // corner scaled and moved, with the antialiasing margin
    EXPECT_GT(v[2].position.y, 50 + 10 - 0.01f);
    EXPECT_EQ(v[0].shape, glm::vec4(10, 5, 3, 1));  // the shader works in the shape's own units
}

// A text keeps its glyphs with its layout; once the atlas lets go of them (a new device), the
// layout must look them up again instead of pointing at pages that are gone.
TEST_F(BatchTest, AKeptLayoutDrawsFromTheNewAtlasAfterADeviceChange) {
    TextLayout layout = TextLayout::Build("Coins 12", {});
    auto draw = [&] {
        RecordingDevice recorder;
        Batch2D text;
        text.Begin(glm::ortho(0.f, 360.f, 0.f, 640.f), {0, 0, 360, 640});
        text.DrawText(layout, {0, 100}, 200, {});
        text.End(recorder);
        return recorder.draws.at(0);
    };
    RecordingDevice::Draw before = draw();
    EXPECT_EQ(draw().glyphs, before.glyphs) << "drawn again from the same page";
    RenderSystem::Initialise(nullptr);  // a new null device: the atlas starts over
    RecordingDevice::Draw after = draw();
    EXPECT_NE(after.glyphs, before.glyphs);
    ASSERT_EQ(after.vertices.size(), before.vertices.size());
    for (size_t i = 0; i < after.vertices.size(); ++i)
        EXPECT_EQ(after.vertices[i].position, before.vertices[i].position) << "vertex " << i;
}
