/*
 * Checks that comparing bitmaps counts the right pixels, that a PNG round trip loses nothing, and
 * that downscaling averages, using small images whose results can be worked out by hand.
 */
#include "engine/render/Bitmap.h"

#include <gtest/gtest.h>

using namespace mm;

namespace {

Bitmap Filled(int w, int h, const Color& color) {
    Bitmap bitmap(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) bitmap.SetPixel(x, y, color);
    return bitmap;
}

}  // namespace

TEST(BitmapTest, CompareCountsPixelsBeyondTheTolerance) {
    Bitmap base = Filled(10, 10, {0.5f, 0.5f, 0.5f});
    struct Case {
        const char* what;
        int changed;  // pixels changed
        float delta;  // by this much in the red channel
        int tolerance;
        int differing;
        int maxDelta;
    };
    // The image has 100 pixels, so 30 changed ones give a fraction of 0.3. A delta equal to the
    // tolerance does not count as differing, yet maxChannelDelta still reports it.
    const Case cases[] = {
        {"identical", 0, 0, 0, 0, 0},
        {"small change within tolerance", 30, 4 / 255.f, 8, 0, 4},
        {"change beyond tolerance", 30, 20 / 255.f, 8, 30, 20},
        {"tolerance is inclusive", 5, 8 / 255.f, 8, 0, 8},
    };
    for (const Case& c : cases) {
        Bitmap other = base;
        for (int i = 0; i < c.changed; ++i) other.SetPixel(i % 10, i / 10, {0.5f + c.delta, 0.5f, 0.5f});
        BitmapDiff diff = CompareBitmaps(base, other, c.tolerance);
        EXPECT_TRUE(diff.isSameSize) << c.what;
        EXPECT_EQ(diff.differingPixels, c.differing) << c.what;
        EXPECT_EQ(diff.maxChannelDelta, c.maxDelta) << c.what;
        EXPECT_DOUBLE_EQ(diff.differingFraction, c.differing / 100.0) << c.what;
    }
    // A tolerance of 255 accepts whatever the colours are, which leaves the extra row as the only
    // difference.
    EXPECT_FALSE(CompareBitmaps(base, Filled(10, 11, {}), 255).isSameSize);
}

TEST(BitmapTest, PngKeepsPixelsAndAlpha) {
    Bitmap bitmap(3, 2);
    bitmap.SetPixel(0, 0, {1, 0, 0});
    bitmap.SetPixel(2, 1, {0, 0, 1, 0.5f});
    // The test does not create these nested folders, so SavePng has to.
    std::string path = testing::TempDir() + "/bitmap/deep/rgba.png";
    ASSERT_TRUE(bitmap.SavePng(path));
    std::optional<Bitmap> loaded = Bitmap::LoadPng(path);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(CompareBitmaps(bitmap, *loaded, 0).differingPixels, 0);
    EXPECT_FALSE(Bitmap::LoadPng(testing::TempDir() + "/bitmap/missing.png"));
}

TEST(BitmapTest, DownscaleAveragesBlocks) {
    Bitmap bitmap(4, 2);
    bitmap.SetPixel(0, 0, Color::White());
    bitmap.SetPixel(1, 1, Color::White());
    // Each result pixel averages a 2 x 2 block. The left block has two white pixels of four,
    // giving 0.5; the right one has none.
    Bitmap small = bitmap.Downscaled(2, 1);
    EXPECT_NEAR(small.Pixel(0, 0).r, 0.5f, 0.01f);
    EXPECT_EQ(small.Pixel(1, 0).r, 0);
}
