// The engine demo as a player sees it: text in four scripts, shapes, a fill bar, a lit box and a
// line, drawn by the real game on offscreen GLES.

#include "tests/harness/GameHarness.h"
#include "tests/harness/GoldenImage.h"

#include <gtest/gtest.h>

using namespace mm;

TEST(DemoGoldenTest, DemoMatchesTheCommittedImage) {
    HarnessOptions options;
    options.isVideoNone = false;
    options.isDemo = true;
    options.isMultisampled = true;  // the picture shows the antialiased edges of a phone's GPU
    GameHarness game(options);
    if (!game.Boot()) GTEST_SKIP() << "no offscreen GLES here: " << game.Error();
    game.StepFrames(30);  // half a second: the box has turned a known angle
    std::optional<Bitmap> frame = game.Capture();
    ASSERT_TRUE(frame);
    EXPECT_EQ(CompareWithGolden(*frame, "demo/demo.png", 360, 640), "");
}
