#pragma once
// Bitmap: RGBA8 pixels in memory (top row first), PNG load/save, and the tolerant comparison
// that golden-image tests use.

#include "engine/render/Color.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace mm {

struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;  // width * height * 4

    Bitmap() = default;
    Bitmap(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * h * 4, 0) {}

    Color Pixel(int x, int y) const;  // x, y from the top-left
    void SetPixel(int x, int y, const Color& color);
    // Box-filtered to a smaller size (golden images are stored small).
    Bitmap Downscaled(int w, int h) const;

    static std::optional<Bitmap> LoadPng(const std::string& path);
    bool SavePng(const std::string& path) const;  // creates missing folders
};

struct BitmapDiff {
    bool isSameSize = false;
    int maxChannelDelta = 0;       // 0..255
    int differingPixels = 0;       // pixels with any channel off by more than the tolerance
    double differingFraction = 0;  // of all pixels
};

// `channelTolerance`: per-channel difference (0..255) still counted as equal.
BitmapDiff CompareBitmaps(const Bitmap& a, const Bitmap& b, int channelTolerance);

}  // namespace mm
