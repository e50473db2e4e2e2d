#pragma once
// Font: one typeface at one pixel size, loaded with SDL2_ttf. Names are the file stems of the
// fonts we ship: "Comfortaa-Bold", "Comfortaa-Regular", "Comfortaa-Light" (Latin, Cyrillic) and
// "DroidSansFallbackFull" (Chinese, Japanese). Files are looked up in
// Application::AssetsPath() + "/fonts/" first, then in the system font folders. Every font falls
// back to "DroidSansFallbackFull" for the characters it lacks, at kFallbackScale of its size (and
// emboldened for a bold face) so Chinese and Japanese match the Latin letters beside them. Works
// without a window or GPU.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

typedef struct _TTF_Font TTF_Font;

namespace mm {

class Font {
public:
    static constexpr std::string_view kDefault = "Comfortaa-Bold";
    static constexpr std::string_view kFallback = "DroidSansFallbackFull";
    static constexpr float kFallbackScale = 1.1f;

    // Cached per name and size; null (logged once per name) when the file cannot be opened.
    static Font* Get(std::string_view name, int pixelSize);
    // Closes every cached font and empties the glyph atlas.
    static void ReleaseAll();

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& Name() const { return _Name; }
    int PixelSize() const { return _PixelSize; }
    // Distance between baselines of two lines, and the parts above/below the baseline (pixels).
    float LineHeight() const { return _LineHeight; }
    float Ascent() const { return _Ascent; }
    float Descent() const { return _Descent; }

    bool HasGlyph(char32_t codepoint) const;
    // The font that draws `codepoint`: this one, else the fallback, else this one (missing box).
    Font* FontFor(char32_t codepoint);
    // Opened when first asked for: most texts never need it.
    Font* Fallback();
    float Advance(char32_t codepoint);
    float Kerning(char32_t left, char32_t right);

    TTF_Font* Handle() const { return _Handle; }

private:
    static Font* Open(std::string_view name, int pixelSize, bool isEmboldened);
    Font(std::string name, std::string path, int pixelSize, TTF_Font* handle);

    std::string _Name;
    std::string _Path;
    int _PixelSize;
    TTF_Font* _Handle;
    struct CharInfo {
        Font* owner;
        float advance;
    };
    const CharInfo& Info(char32_t codepoint);
    // Text asks for the same characters every frame, and FreeType loads glyphs to answer.
    std::unordered_map<char32_t, CharInfo> _Chars;
    std::unordered_map<uint64_t, float> _Kerning;
    Font* _Fallback = nullptr;
    bool _IsFallbackOpen = false;
    float _LineHeight = 0, _Ascent = 0, _Descent = 0;
};

}  // namespace mm
