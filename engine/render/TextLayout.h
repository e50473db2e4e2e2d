#pragma once
// TextLayout: UTF-8 text broken into lines for a font, style and width, with the size it takes.
// Measuring works without a window or GPU (text fitting, label overflow checks).

#include "engine/render/Color.h"
#include "engine/render/Rect.h"

#include <glm/glm.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace mm {

class Font;

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

struct TextStyle {
    std::string font{"Comfortaa-Bold"};  // see Font.h for the names
    int pixelSize = 32;
    Color color = Color::White();
    TextAlign align = TextAlign::Left;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Top;
    bool isWrapping = false;  // break lines at the box width, where CanBreakBefore allows
    float lineSpacing = 1;    // multiple of the font's line height
    int outlineWidth = 0;     // pixels; drawn in outlineColor around the glyphs
    Color outlineColor = Color::Black();
    glm::vec2 shadowOffset{0};  // pass units; no shadow when zero
    Color shadowColor = Color(0, 0, 0, 0.5f);
};

struct TextLine {
    std::u32string text;
    float width = 0;
};

// A glyph of a laid-out text where the glyph atlas holds it, placed on its line; blank glyphs
// (spaces) are left out.
struct PlacedGlyph {
    uint32_t page;     // device texture handle of the atlas page
    Rect uv;           // v = 0 at the top of the page
    glm::vec2 offset;  // top-left of the bitmap from the pen on the baseline (y up)
    glm::vec2 size;    // pixels
    float pen;         // from the start of the line
    uint32_t line;
};

struct TextLayout {
    Font* font = nullptr;  // null when the style's font could not be loaded
    std::vector<TextLine> lines;
    float lineHeight = 0;  // baseline to baseline, including lineSpacing
    glm::vec2 size{0};     // widest line by the height of all lines

    // The glyphs for one outline width, looked up in the fonts and the atlas on the first draw and
    // kept while the atlas keeps its glyphs: a text drawn every frame skips those look-ups.
    const std::vector<PlacedGlyph>& Placed(int dilation) const;

    // `maxWidth` <= 0 never wraps; explicit "\n" always breaks.
    static TextLayout Build(std::string_view utf8, const TextStyle& style, float maxWidth = 0);
    static glm::vec2 Measure(std::string_view utf8, const TextStyle& style, float maxWidth = 0) {
        return Build(utf8, style, maxWidth).size;
    }
    // Whether a line may break before `text[index]`: after a space, and between Chinese or
    // Japanese characters except inside a katakana word, before closing marks, small kana and
    // the long-vowel mark, or after an opening bracket. Words are never split.
    static bool CanBreakBefore(std::u32string_view text, size_t index);
    // Invalid bytes become U+FFFD.
    static std::u32string DecodeUtf8(std::string_view utf8);

private:
    struct PlacedRun {
        int dilation;
        uint64_t atlasGeneration;
        std::vector<PlacedGlyph> glyphs;
    };
    mutable std::vector<PlacedRun> _Placed;
};

}  // namespace mm
