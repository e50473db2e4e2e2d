// The merge screen as a player sees it, drawn by the real game on offscreen GLES: the HUD, a
// board with cars of several levels, and a car driving on the track.

#include "src/board/GameManager.h"
#include "tests/harness/BoardPlay.h"
#include "tests/harness/GoldenImage.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace mm;

TEST(MergeGoldenTest, BoardWithCarsAndTheTrack) {
    HarnessOptions options;
    options.isVideoNone = false;
    options.seed = 7;
    options.isMultisampled = true;  // the picture shows the antialiased edges of a phone's GPU
    GameHarness game(options);
    if (!BootReturningPlayer(game)) GTEST_SKIP() << "no offscreen GLES here: " << game.Error();
    PlaceCars(game, 1, 1);
    PlaceCars(game, 2, 1);
    std::vector<glm::ivec2> racers = PlaceCars(game, 3, 2);
    ASSERT_EQ(racers.size(), 2u);
    game.Drag(CellPixel(racers[0].x, racers[0].y), PixelOf(GameManager::Instance()->GetPositionStartLine()));
    game.StepSeconds(1);
    std::optional<Bitmap> frame = game.Capture();
    ASSERT_TRUE(frame);
    if (const char* dir = std::getenv("MM_SHOT_DIR")) frame->SavePng(std::string(dir) + "/merge_board.png");
    EXPECT_EQ(CompareWithGolden(*frame, "merge/board.png", 360, 640), "");
}
