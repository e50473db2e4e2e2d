/*
 * Checks a frame against its stored PNG at a reduced size, or rewrites that PNG on request. The
 * texts it returns are meant for a test's failure message.
 */
#include "tests/harness/GoldenImage.h"

#include <fmt/format.h>

#include <cstdlib>
#include <filesystem>

namespace mm {
namespace {

// Antialiased edges and glyphs may shift a little between drivers; the layout may not.
constexpr int kChannelTolerance = 24;
// At 360 x 640, 0.005 lets 1152 of 230400 pixels differ.
constexpr double kDifferingFraction = 0.005;

}  // namespace

std::string CompareWithGolden(const Bitmap& frame, const std::string& goldenPath, int width, int height) {
    Bitmap small = frame.width == width && frame.height == height ? frame : frame.Downscaled(width, height);
    std::string path = std::string(MM_SOURCE_DIR) + "/tests/golden/" + goldenPath;
    // Only the exact value "1" rewrites; nothing is compared then and the result counts as a
    // match.
    if (const char* update = std::getenv("MM_UPDATE_GOLDEN"); update && std::string(update) == "1") {
        small.SavePng(path);
        return {};
    }
    std::optional<Bitmap> golden = Bitmap::LoadPng(path);
    if (!golden) return "missing " + path + "; run with MM_UPDATE_GOLDEN=1 to create it";
    BitmapDiff diff = CompareBitmaps(small, *golden, kChannelTolerance);
    if (diff.isSameSize && diff.differingFraction <= kDifferingFraction) return {};
    // Folders are dropped: "hud/top.png" gives "top_actual.png" in the working directory.
    std::string actual = std::filesystem::path(goldenPath).stem().string() + "_actual.png";
    small.SavePng(actual);
    return fmt::format("{} pixels differ from {} (largest channel delta {}); see {}", diff.differingPixels,
                       path, diff.maxChannelDelta, actual);
}

}  // namespace mm
