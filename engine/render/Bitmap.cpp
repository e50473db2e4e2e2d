/*
 * Moves pixels between PNG files, float colours and one tightly packed RGBA byte array, and
 * shrinks or compares such arrays. Loading and saving pass through SDL surfaces in the same byte
 * order as the array, so rows are copied or wrapped without reordering channels. The accessors
 * index the array with no range check, so callers must keep x and y inside the bitmap. A failed
 * load gives an empty optional and a failed save gives false.
 */
#include "engine/render/Bitmap.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace mm {

Color Bitmap::Pixel(int x, int y) const {
    const uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
    return {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, p[3] / 255.f};
}

void Bitmap::SetPixel(int x, int y, const Color& color) {
    uint32_t rgba = color.ToRgba8();
    std::memcpy(&pixels[(static_cast<size_t>(y) * width + x) * 4], &rgba, 4);
}

Bitmap Bitmap::Downscaled(int w, int h) const {
    Bitmap out(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Integer division tiles the source with no gaps: 5 columns into 2 gives 0..1 and
            // 2..4. The max keeps at least one column per block, so `count` below cannot be zero.
            int sx0 = x * width / w, sx1 = std::max(sx0 + 1, (x + 1) * width / w);
            int sy0 = y * height / h, sy1 = std::max(sy0 + 1, (y + 1) * height / h);
            for (int c = 0; c < 4; ++c) {
                int sum = 0;
                for (int sy = sy0; sy < sy1; ++sy)
                    for (int sx = sx0; sx < sx1; ++sx)
                        sum += pixels[(static_cast<size_t>(sy) * width + sx) * 4 + c];
                int count = (sx1 - sx0) * (sy1 - sy0);
                // Adding half the count rounds to nearest: a sum of 7 over 4 texels gives 9 / 4 =
                // 2, not 1.
                out.pixels[(static_cast<size_t>(y) * w + x) * 4 + c] =
                    static_cast<uint8_t>((sum + count / 2) / count);
            }
        }
    return out;
}

std::optional<Bitmap> Bitmap::LoadPng(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        Log::Warning("[Render] cannot read image {}: {}", path, IMG_GetError());
        return std::nullopt;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return std::nullopt;
    Bitmap bitmap(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    // Rows are copied one by one because the surface's pitch may be wider than width * 4.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&bitmap.pixels[static_cast<size_t>(y) * rgba->w * 4],
                    static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch, static_cast<size_t>(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return bitmap;
}

bool Bitmap::SavePng(const std::string& path) const {
    std::error_code error;
    auto folder = std::filesystem::path(path).parent_path();
    if (!folder.empty()) std::filesystem::create_directories(folder, error);
    // The surface borrows `pixels` rather than copying them, and freeing it leaves them alone.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pixels.data()), width,
                                                              height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Error("[Render] cannot save {}: {}", path, SDL_GetError());
        return false;
    }
    bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok) Log::Error("[Render] cannot save {}: {}", path, IMG_GetError());
    SDL_FreeSurface(surface);
    return ok;
}

BitmapDiff CompareBitmaps(const Bitmap& a, const Bitmap& b, int channelTolerance) {
    BitmapDiff diff;
    diff.isSameSize = a.width == b.width && a.height == b.height && a.pixels.size() == b.pixels.size();
    if (!diff.isSameSize) return diff;
    for (size_t i = 0; i < a.pixels.size(); i += 4) {
        int worst = 0;
        for (int c = 0; c < 4; ++c)
            worst = std::max(worst, std::abs(int(a.pixels[i + c]) - int(b.pixels[i + c])));
        diff.maxChannelDelta = std::max(diff.maxChannelDelta, worst);
        // A pixel counts once however many channels differ: deltas 0, 3, 1, 0 with tolerance 2 add
        // one.
        if (worst > channelTolerance) ++diff.differingPixels;
    }
    size_t count = a.pixels.size() / 4;
    // Two empty bitmaps have no pixels to divide by and differ by 0.
    diff.differingFraction = count ? double(diff.differingPixels) / count : 0;
    return diff;
}

}  // namespace mm
