/*
 * Checks the rendered car pictures in two ways: without a graphics device, where only the size can
 * be known, and by counting pixels of real renders. Measure reduces a bitmap to a few counts, and
 * the open and locked pictures of a level are compared through those counts, not pixel by pixel.
 */
#include "ArtFixture.h"
#include "src/art/CarIcon.h"

using namespace mm;

namespace {

class CarIconTest : public ArtFixture {};

struct Coverage {
    int opaque = 0, coloured = 0, cornerAlpha = 0;
};

// Skips pixels that are not nearly solid, so blended edges enter neither count. A solid pixel such
// as (0.01, 0.01, 0.01) sums to 0.03 and counts as black.
Coverage Measure(const Bitmap& picture) {
    Coverage coverage;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            Color c = picture.Pixel(x, y);
            if (c.a < 0.99f) continue;
            ++coverage.opaque;
            if (c.r + c.g + c.b > 0.05f) ++coverage.coloured;
        }
    // The cast truncates, so an alpha below 1/255 still counts as clear.
    for (auto [x, y] : {std::pair{0, 0}, {picture.width - 1, 0}, {0, picture.height - 1}})
        coverage.cornerAlpha += static_cast<int>(picture.Pixel(x, y).a * 255);
    return coverage;
}

}  // namespace

TEST_F(CarIconTest, NullDeviceGivesAPictureOfTheRightSizeWithoutPixels) {
    auto picture = CarIcon::Render(3);
    EXPECT_EQ(picture->Width(), CarIcon::kSize.x);
    EXPECT_EQ(picture->Height(), CarIcon::kSize.y);
    EXPECT_FALSE(picture->ReadPixels());
    EXPECT_EQ(CarIcon::Get(3).pixelSize, glm::vec2(CarIcon::kSize));
}

TEST_F(CarIconTest, CarFillsTheMiddleOnAClearBackgroundAndLockedCarsAreBlack) {
    MM_REQUIRE_GLES();
    for (int level : {1, 20, 40}) {
        std::optional<Bitmap> open = CarIcon::Render(level)->ReadPixels();
        std::optional<Bitmap> locked = CarIcon::Render(level, true)->ReadPixels();
        ASSERT_TRUE(open && locked) << level;
        Coverage a = Measure(*open), b = Measure(*locked);
        int area = open->width * open->height;
        // For a picture of 120 by 60, 7200 pixels, the opaque count must lie above 1200 and below
        // 5400.
        EXPECT_GT(a.opaque, area / 6) << level << ": the car is too small to read";
        EXPECT_LT(a.opaque, area * 3 / 4) << level;
        EXPECT_EQ(a.cornerAlpha, 0) << level << ": background not clear";
        EXPECT_GT(a.coloured, a.opaque / 2) << level;
        EXPECT_EQ(b.opaque, a.opaque) << level << ": the silhouette has the car's outline";
        EXPECT_EQ(b.coloured, 0) << level << ": a locked car shows colour";
    }
}
