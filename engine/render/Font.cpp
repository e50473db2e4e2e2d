/*
 * Opens typefaces through SDL_ttf, keeps them in a process-wide cache and answers character
 * metrics from per-font tables. A request goes from the cache to the font folders, and a name that
 * fails is remembered so it is not tried again. Metrics are looked up on first use, when a
 * character this font lacks is handed to the fallback font. The cache owns the fonts, so pointers
 * handed out die with ReleaseAll.
 */
#include "engine/render/Font.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/render/GlyphAtlas.h"

#include <SDL_ttf.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <set>

namespace mm {

namespace {

struct Cache {
    std::map<std::pair<std::string, int>, std::unique_ptr<Font>, std::less<>> fonts;
    std::set<std::string, std::less<>> missing;  // names already reported
};

Cache& TheCache() {
    static Cache cache;
    return cache;
}

std::string FindFontFile(std::string_view name) {
    const std::string file = std::string(name) + ".ttf";
    for (const std::string& folder :
         {Application::AssetsPath() + "/fonts", std::string("/usr/share/fonts/truetype/comfortaa"),
          std::string("/usr/share/fonts/truetype/droid")}) {
        std::error_code error;
        std::string path = folder + "/" + file;
        if (std::filesystem::is_regular_file(path, error)) return path;
    }
    return {};
}

}  // namespace

Font* Font::Get(std::string_view name, int pixelSize) {
    return Open(name, pixelSize, false);
}

Font* Font::Open(std::string_view name, int pixelSize, bool isEmboldened) {
    Cache& cache = TheCache();
    // The suffix keeps an emboldened font apart from the plain one of the same name and size.
    auto key = std::pair<std::string, int>(std::string(name) + (isEmboldened ? "+bold" : ""), pixelSize);
    if (auto found = cache.fonts.find(key); found != cache.fonts.end()) return found->second.get();
    // A failed name blocks sizes not yet opened too, until ReleaseAll clears the set. A size of
    // zero or less gives null without being recorded.
    if (pixelSize <= 0 || cache.missing.contains(name)) return nullptr;
    if (!TTF_WasInit() && TTF_Init() != 0) {
        Log::Error("[Font] SDL_ttf does not start: {}", TTF_GetError());
        cache.missing.emplace(name);
        return nullptr;
    }
    std::string path = FindFontFile(name);
    TTF_Font* handle = path.empty() ? nullptr : TTF_OpenFont(path.c_str(), pixelSize);
    if (!handle) {
        Log::Error("[Font] cannot open font \"{}\" ({})", name,
                   path.empty() ? "no such file" : TTF_GetError());
        cache.missing.emplace(name);
        return nullptr;
    }
    if (isEmboldened) TTF_SetFontStyle(handle, TTF_STYLE_BOLD);
    Font* font = new Font(std::string(name), path, pixelSize, handle);
    cache.fonts.emplace(std::move(key), std::unique_ptr<Font>(font));
    // Marking the fallback font as already resolved leaves its own `_Fallback` null, so Info
    // cannot recurse into it.
    font->_IsFallbackOpen = name == kFallback;  // the fallback has none
    return font;
}

Font* Font::Fallback() {
    if (_IsFallbackOpen) return _Fallback;
    // Set before opening, so a failed attempt is not repeated. At size 20 the fallback opens at
    // 22.
    _IsFallbackOpen = true;
    // The fallback's kana and ideographs look a size smaller and lighter than Comfortaa's
    // letters at the same size: set them larger, and emboldened beside a bold face.
    _Fallback =
        Open(kFallback, static_cast<int>(std::lround(_PixelSize * kFallbackScale)), _Name.ends_with("-Bold"));
    return _Fallback;
}

void Font::ReleaseAll() {
    GlyphAtlas::Instance().Clear();
    TheCache().fonts.clear();
    TheCache().missing.clear();
}

Font::Font(std::string name, std::string path, int pixelSize, TTF_Font* handle)
    : _Name(std::move(name)), _Path(std::move(path)), _PixelSize(pixelSize), _Handle(handle) {
    _LineHeight = static_cast<float>(TTF_FontLineSkip(handle));
    _Ascent = static_cast<float>(TTF_FontAscent(handle));
    // SDL_ttf gives the descent as a negative number; the sign is flipped to make it a distance.
    _Descent = static_cast<float>(-TTF_FontDescent(handle));
}

Font::~Font() {
    // The static cache may be destroyed after SDL_ttf has shut down, when its fonts can no longer
    // be closed.
    if (TTF_WasInit()) TTF_CloseFont(_Handle);
}

bool Font::HasGlyph(char32_t codepoint) const {
    return TTF_GlyphIsProvided32(_Handle, codepoint) != 0;
}

const Font::CharInfo& Font::Info(char32_t codepoint) {
    // The new entry starts with this font and advance 0, which stay if no fallback has the glyph
    // or the metrics fail.
    auto [slot, isNew] = _Chars.try_emplace(codepoint, CharInfo{this, 0.f});
    if (isNew) {
        CharInfo& info = slot->second;
        if (!HasGlyph(codepoint) && Fallback() && _Fallback->HasGlyph(codepoint)) info.owner = _Fallback;
        int minX, maxX, minY, maxY, advance = 0;
        if (TTF_GlyphMetrics32(info.owner->_Handle, codepoint, &minX, &maxX, &minY, &maxY, &advance) == 0)
            info.advance = static_cast<float>(advance);
    }
    return slot->second;
}

Font* Font::FontFor(char32_t codepoint) {
    return Info(codepoint).owner;
}

float Font::Advance(char32_t codepoint) {
    return Info(codepoint).advance;
}

float Font::Kerning(char32_t left, char32_t right) {
    // Both codepoints fit side by side in the 64-bit key, so "AV" and "VA" get separate entries.
    auto [slot, isNew] = _Kerning.try_emplace((uint64_t(left) << 32) | right, 0.f);
    if (isNew) slot->second = static_cast<float>(TTF_GetFontKerningSizeGlyphs32(_Handle, left, right));
    return slot->second;
}

}  // namespace mm
