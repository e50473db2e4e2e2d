// The merge board as drawn by the real game on offscreen GLES: what a player sees of cells, cars,
// markers and the board's overlay, checked on the captured frame.

#include "engine/core/World.h"
#include "src/board/BoardLabel.h"
#include "src/board/GameManager.h"
#include "tests/harness/BoardPlay.h"

#include <gtest/gtest.h>

using namespace mm;

namespace {

class BoardArtScenarioTest : public ::testing::Test {
protected:
    void SetUp() override {
        HarnessOptions options;
        options.isVideoNone = false;
        game = std::make_unique<GameHarness>(options);
        if (!BootReturningPlayer(*game)) GTEST_SKIP() << "no offscreen GLES here: " << game->Error();
    }
    Bitmap Frame() {
        std::optional<Bitmap> frame = game->Capture();
        EXPECT_TRUE(frame);
        return frame ? *frame : Bitmap();
    }
    std::unique_ptr<GameHarness> game;
};

// Pixels that differ between two frames inside a box around `centre`.
int DifferingPixels(const Bitmap& a, const Bitmap& b, glm::vec2 centre, glm::ivec2 half) {
    int count = 0;
    for (int y = static_cast<int>(centre.y) - half.y; y <= static_cast<int>(centre.y) + half.y; ++y)
        for (int x = static_cast<int>(centre.x) - half.x; x <= static_cast<int>(centre.x) + half.x; ++x) {
            Color p = a.Pixel(x, y), q = b.Pixel(x, y);
            if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 0.1f) ++count;
        }
    return count;
}

// Pixels close to `color` inside a box around `centre`.
int PixelsLike(const Bitmap& frame, const Color& color, glm::vec2 centre, glm::ivec2 half) {
    int count = 0;
    for (int y = static_cast<int>(centre.y) - half.y; y <= static_cast<int>(centre.y) + half.y; ++y)
        for (int x = static_cast<int>(centre.x) - half.x; x <= static_cast<int>(centre.x) + half.x; ++x) {
            Color p = frame.Pixel(x, y);
            if (std::abs(p.r - color.r) + std::abs(p.g - color.g) + std::abs(p.b - color.b) < 0.15f) ++count;
        }
    return count;
}

TEST_F(BoardArtScenarioTest, TheTrackCounterStaysInPlaceWhileTheLapBurstPlays) {
    BoardLabel* counter = World::Find("TextBaseActive")->GetComponent<BoardLabel>();
    ASSERT_FALSE(counter->text.empty());
    glm::vec2 at = PixelOf(counter->GetTransform()->Position());
    Bitmap calm = Frame();
    GameManager::Instance()->FxExploseGold();
    game->StepSeconds(0.2f);
    Bitmap bursting = Frame();
    // The counter is drawn where it stands, and the burst at the finish line leaves it as it was.
    EXPECT_GT(PixelsLike(calm, counter->color, at, {40, 20}), 30);
    EXPECT_LT(DifferingPixels(calm, bursting, at, {40, 20}), 20);
}

}  // namespace
