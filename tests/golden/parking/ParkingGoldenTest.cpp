// The parking lot as a player sees it once the cars are in, drawn by the real game on offscreen
// GLES: cars, a barrier and a sign on the lot, the kerbs and the scenery, all casting their
// shadows on the ground.

#include "tests/harness/BoardPlay.h"
#include "tests/harness/GoldenImage.h"
#include "tests/scenario/parking/ParkingPlay.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

using namespace mm;

namespace {

constexpr int kBarrierAndSignLevel = 2;  // tests/scenario/parking/levels.json

}  // namespace

TEST(ParkingGoldenTest, LotWithCarsObstaclesAndTheirShadows) {
    const std::string assets = MakeParkingAssets();
    HarnessOptions options;
    options.isVideoNone = false;
    options.seed = 7;
    options.assetsDir = assets;
    options.isMultisampled = true;  // the picture shows the antialiased edges of a phone's GPU
    {
        GameHarness game(options);
        if (!BootReturningPlayer(game)) GTEST_SKIP() << "no offscreen GLES here: " << game.Error();
        ASSERT_TRUE(OpenParkingAt(game, kBarrierAndSignLevel));
        ASSERT_TRUE(StartLevel(game));
        game.StepSeconds(1);
        std::optional<Bitmap> frame = game.Capture();
        ASSERT_TRUE(frame);
        if (const char* dir = std::getenv("MM_SHOT_DIR"))
            frame->SavePng(std::string(dir) + "/parking_lot.png");
        EXPECT_EQ(CompareWithGolden(*frame, "parking/lot.png", 360, 640), "");
    }
    std::filesystem::remove_all(assets);
}
