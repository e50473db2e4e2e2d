/*
 * Turns font characters into coverage bitmaps on demand and packs them into texture pages, keeping
 * one result per font, codepoint and outline width. A lookup first checks that the render device
 * is still the same one, then either finds the stored glyph or renders it, trims it to its inked
 * box, optionally grows it, reserves page space and uploads it. Stored glyphs refer to page
 * textures by raw handle, so glyphs and pages are dropped together and the generation counter
 * moves on.
 */
#include "engine/render/GlyphAtlas.h"

#include "engine/core/Log.h"
#include "engine/render/Font.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace mm {

namespace {

// Empty texels reserved to the right of and below each bitmap, so that sampling at a glyph's edge
// does not pick up its neighbour.
constexpr int kPadding = 1;

// Grows a coverage bitmap by `radius` pixels with a soft edge (text outlines).
std::vector<uint8_t> Dilate(const std::vector<uint8_t>& source, int w, int h, int radius, int& outW,
                            int& outH) {
    outW = w + 2 * radius;
    outH = h + 2 * radius;
    // The weight of each offset in the disc, worked out once rather than for every pixel.
    struct Tap {
        int dx, dy;
        float weight;
    };
    std::vector<Tap> taps;
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx) {
            // Full weight inside the disc, fading over the last pixel. With radius 2, offset (1,1)
            // clamps to 1, (2,0) gives 0.5, (2,1) about 0.26, and (2,2) falls below zero and is
            // dropped.
            float weight = std::clamp(radius + 0.5f - std::sqrt(float(dx * dx + dy * dy)), 0.f, 1.f);
            if (weight > 0) taps.push_back({dx, dy, weight});
        }
    std::vector<uint8_t> out(static_cast<size_t>(outW) * outH, 0);
    for (int y = 0; y < outH; ++y)
        for (int x = 0; x < outW; ++x) {
            float best = 0;
            for (const Tap& tap : taps) {
                int sx = x - radius + tap.dx, sy = y - radius + tap.dy;
                if (sx < 0 || sy < 0 || sx >= w || sy >= h) continue;
                // Taking the maximum rather than a sum keeps the result within 0..255 where many
                // taps overlap, so the cast below cannot wrap.
                best = std::max(best, source[sy * w + sx] * tap.weight);
            }
            out[y * outW + x] = static_cast<uint8_t>(std::lround(best));
        }
    return out;
}

}  // namespace

GlyphAtlas& GlyphAtlas::Instance() {
    static GlyphAtlas atlas;
    return atlas;
}

void GlyphAtlas::Clear() {
    _Glyphs.clear();
    _Pages.clear();
    ++_Generation;
}

uint64_t GlyphAtlas::Generation() {
    // Handles from an earlier device mean nothing on the new one, so a changed serial empties the
    // atlas before the counter is read.
    if (_DeviceSerial != RenderSystem::Device().Serial()) {
        Clear();
        _DeviceSerial = RenderSystem::Device().Serial();
    }
    return _Generation;
}

const Glyph* GlyphAtlas::Get(Font* font, char32_t codepoint, int dilation) {
    Generation();  // glyphs of an earlier device are gone
    // Keyed by the font that draws the character, so fonts share their fallback's glyphs.
    font = font->FontFor(codepoint);
    Key key{font, codepoint, dilation};
    if (auto found = _Glyphs.find(key); found != _Glyphs.end()) return &found->second;
    // Map nodes do not move on rehash, so the returned pointer survives later insertions until
    // Clear. Failures are stored too, as an empty Glyph, and are not retried before then.
    return &_Glyphs.emplace(key, Rasterise(font, codepoint, dilation)).first->second;
}

Glyph GlyphAtlas::Rasterise(Font* font, char32_t codepoint, int dilation) {
    TTF_Font* handle = font->Handle();
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    TTF_GlyphMetrics32(handle, codepoint, &minX, &maxX, &minY, &maxY, &advance);
    // Rendered in white because only the alpha channel is kept, as coverage; colour is not stored
    // in the atlas.
    SDL_Surface* rendered = TTF_RenderGlyph32_Blended(handle, codepoint, SDL_Color{255, 255, 255, 255});
    if (!rendered) return {};
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rendered);
    if (!surface) return {};

    // Coverage and its bounding box.
    int x0 = surface->w, y0 = surface->h, x1 = -1, y1 = -1;
    std::vector<uint8_t> coverage(static_cast<size_t>(surface->w) * surface->h);
    SDL_LockSurface(surface);
    for (int y = 0; y < surface->h; ++y) {
        // Rows are stepped by pitch, in bytes, since a surface row may be longer than its pixels.
        auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) +
                                                      y * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            uint8_t a = static_cast<uint8_t>(row[x] >> 24);
            coverage[y * surface->w + x] = a;
            if (a) x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
        }
    }
    SDL_UnlockSurface(surface);
    int surfaceW = surface->w, surfaceH = surface->h;
    SDL_FreeSurface(surface);
    // x1 is still -1 only if no pixel had any alpha.
    if (x1 < 0) return {};  // blank glyph

    int w = x1 - x0 + 1, h = y1 - y0 + 1;
    std::vector<uint8_t> bitmap(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y) std::copy_n(&coverage[(y0 + y) * surfaceW + x0], w, &bitmap[y * w]);
    // Dilate takes its input size by value, so w and h can also receive the grown size.
    if (dilation > 0) bitmap = Dilate(bitmap, w, h, dilation, w, h);

    // The glyph's cell starts at the pen (or at its left bearing when that is negative) and has
    // the baseline at the font's ascent, unless the glyph overflows the line.
    int baselineRow = surfaceH == TTF_FontHeight(handle) ? TTF_FontAscent(handle) : y0 + maxY;
    Glyph glyph;
    // With minX -1, x0 0, ascent 20, y0 5 and dilation 2, the offset is (-3, 17): growth moves the
    // corner left and up by the outline width.
    glyph.offset = {float(std::min(0, minX) + x0 - dilation), float(baselineRow - y0 + dilation)};
    glyph.size = {float(w), float(h)};

    int page = 0;
    glm::ivec2 at;
    if (!Allocate(w + kPadding, h + kPadding, page, at)) {
        Log::Warning("[Font] glyph U+{:04X} at {} px does not fit a glyph page", uint32_t(codepoint),
                     font->PixelSize());
        return {};
    }
    _Pages[page].texture->Update(at.x, at.y, w, h, bitmap.data());
    glyph.page = _Pages[page].texture->Handle();
    constexpr float size = kPageSize;
    glyph.uv = {at.x / size, at.y / size, w / size, h / size};
    return glyph;
}

// Packs left to right in shelves, on the last page only; earlier pages are not searched again.
bool GlyphAtlas::Allocate(int w, int h, int& page, glm::ivec2& at) {
    if (w > kPageSize || h > kPageSize) return false;
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (!_Pages.empty()) {
            Page& last = _Pages.back();
            // At shelfX 1000 a width of 30 would pass 1024, so a shelf at y 40 with height 20
            // closes and the next starts at y 60.
            if (last.shelfX + w > kPageSize) {  // next shelf
                last.shelfY += last.shelfHeight;
                last.shelfX = 0;
                last.shelfHeight = 0;
            }
            if (last.shelfY + h <= kPageSize) {
                at = {last.shelfX, last.shelfY};
                last.shelfX += w;
                // The open shelf can still grow taller, as nothing lies below it yet.
                last.shelfHeight = std::max(last.shelfHeight, h);
                page = static_cast<int>(_Pages.size()) - 1;
                return true;
            }
        }
        // Padding texels are never uploaded, so the page must start at zero. The second attempt
        // then succeeds, because the size check above ensures the bitmap fits an empty page.
        std::vector<uint8_t> zeros(static_cast<size_t>(kPageSize) * kPageSize, 0);
        _Pages.push_back({Texture::Create(kPageSize, kPageSize, zeros.data(), TextureFormat::R8)});
    }
    return false;
}

}  // namespace mm
