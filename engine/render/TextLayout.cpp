#include "engine/render/TextLayout.h"

#include "engine/render/Font.h"
#include "engine/render/GlyphAtlas.h"

namespace mm {

namespace {

// Chinese and Japanese: ideographs and kana, their punctuation and full-width forms.
bool IsCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

// Katakana spells loanwords (コイン, ルーレット): a run of it is one word and stays on one line.
bool IsKatakana(char32_t c) {
    return (c >= 0x30A0 && c <= 0x30FF) || (c >= 0x31F0 && c <= 0x31FF) || (c >= 0xFF66 && c <= 0xFF9F);
}

// Marks that never start a line: closing punctuation, small kana, the long-vowel and
// iteration marks.
bool IsNoLineStart(char32_t c) {
    return std::u32string_view(
               U",.!?;:%)]}\u2026\u3001\u3002\uFF0C\uFF0E\uFF01\uFF1F\uFF1A\uFF1B\uFF09\uFF3D"
               U"\uFF5D\u300D\u300F\u3011\u3009\u300B\u30FC\u30FB\u3005\u309D\u309E\u30FD\u30FE"
               U"\u3041\u3043\u3045\u3047\u3049\u3063\u3083\u3085\u3087\u308E\u3095\u3096"
               U"\u30A1\u30A3\u30A5\u30A7\u30A9\u30C3\u30E3\u30E5\u30E7\u30EE\u30F5\u30F6"
               U"\uFF5E\u301C")
               .find(c) != std::u32string_view::npos;
}

// Opening brackets never end a line.
bool IsNoLineEnd(char32_t c) {
    return std::u32string_view(U"([{\u300C\u300E\u3010\u3008\u300A\uFF08\uFF3B\uFF5B").find(c) !=
           std::u32string_view::npos;
}

}  // namespace

bool TextLayout::CanBreakBefore(std::u32string_view text, size_t index) {
    if (index == 0 || index >= text.size()) return false;
    char32_t before = text[index - 1], c = text[index];
    // Spaces hang at the end of the line they follow.
    if (c == U' ' || IsNoLineStart(c) || IsNoLineEnd(before)) return false;
    if (before == U' ') return true;
    if (IsKatakana(before) && (IsKatakana(c) || c == U'\u30FC')) return false;
    return IsCjk(c) || IsCjk(before);
}

namespace {

float Width(Font& font, std::u32string_view text) {
    float width = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        width += font.Advance(text[i]);
        if (i > 0 && font.FontFor(text[i - 1]) == font.FontFor(text[i]))
            width += font.FontFor(text[i])->Kerning(text[i - 1], text[i]);
    }
    return width;
}

std::u32string_view TrimRight(std::u32string_view text) {
    while (!text.empty() && text.back() == U' ') text.remove_suffix(1);
    return text;
}

void AddLine(TextLayout& layout, Font& font, std::u32string_view text) {
    text = TrimRight(text);
    layout.lines.push_back({std::u32string(text), Width(font, text)});
}

// Greedy: a line takes characters while it fits, then breaks at its last break opportunity. A
// word wider than the box is never cut: it runs over on a line of its own, and the label
// reports the overflow (and shrinks, or gets more room).
void BreakParagraph(TextLayout& layout, Font& font, std::u32string_view paragraph, float maxWidth) {
    while (!paragraph.empty()) {
        size_t breakAt = 0;  // characters kept on this line when breaking at the last opportunity
        size_t end = 0;
        float width = 0, inkWidth = 0;  // inkWidth leaves out trailing spaces
        for (; end < paragraph.size(); ++end) {
            if (TextLayout::CanBreakBefore(paragraph, end)) {
                if (breakAt == 0 && inkWidth > maxWidth) break;  // the first word ran over: end it here
                breakAt = end;
            }
            width += font.Advance(paragraph[end]);
            if (paragraph[end] != U' ') inkWidth = width;
            if (inkWidth > maxWidth && breakAt > 0) break;
        }
        if (end == paragraph.size()) {
            AddLine(layout, font, paragraph);
            return;
        }
        size_t cut = breakAt > 0 ? breakAt : end;
        AddLine(layout, font, paragraph.substr(0, cut));
        paragraph.remove_prefix(cut);
        while (!paragraph.empty() && paragraph.front() == U' ') paragraph.remove_prefix(1);
    }
}

}  // namespace

std::u32string TextLayout::DecodeUtf8(std::string_view utf8) {
    std::u32string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        auto byte = static_cast<unsigned char>(utf8[i]);
        int length = byte < 0x80         ? 1
                     : (byte >> 5) == 6  ? 2
                     : (byte >> 4) == 14 ? 3
                     : (byte >> 3) == 30 ? 4
                                         : 0;
        char32_t c = length == 1 ? byte : length == 2 ? byte & 0x1F : length == 3 ? byte & 0x0F : byte & 0x07;
        bool isValid = length > 0 && i + length <= utf8.size();
        for (int k = 1; isValid && k < length; ++k) {
            auto next = static_cast<unsigned char>(utf8[i + k]);
            isValid = (next & 0xC0) == 0x80;
            c = (c << 6) | (next & 0x3F);
        }
        static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (isValid && (c < kSmallest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)))
            isValid = false;
        out.push_back(isValid ? c : U'\uFFFD');
        i += isValid ? length : 1;
    }
    return out;
}

TextLayout TextLayout::Build(std::string_view utf8, const TextStyle& style, float maxWidth) {
    TextLayout layout;
    layout.font = Font::Get(style.font, style.pixelSize);
    if (!layout.font) return layout;
    Font& font = *layout.font;
    layout.lineHeight = font.LineHeight() * style.lineSpacing;

    std::u32string text = DecodeUtf8(utf8);
    std::u32string_view rest = text;
    bool isWrapping = style.isWrapping && maxWidth > 0;
    while (true) {
        size_t newline = rest.find(U'\n');
        std::u32string_view paragraph = rest.substr(0, newline);
        if (isWrapping && !paragraph.empty())
            BreakParagraph(layout, font, paragraph, maxWidth);
        else
            AddLine(layout, font, paragraph);
        if (newline == std::u32string_view::npos) break;
        rest.remove_prefix(newline + 1);
    }
    for (const TextLine& line : layout.lines) layout.size.x = std::max(layout.size.x, line.width);
    layout.size.y = layout.lines.size() * layout.lineHeight;
    return layout;
}

const std::vector<PlacedGlyph>& TextLayout::Placed(int dilation) const {
    GlyphAtlas& atlas = GlyphAtlas::Instance();
    uint64_t generation = atlas.Generation();
    auto run = std::find_if(_Placed.begin(), _Placed.end(),
                            [&](const PlacedRun& r) { return r.dilation == dilation; });
    if (run != _Placed.end() && run->atlasGeneration == generation) return run->glyphs;
    if (run == _Placed.end()) run = _Placed.insert(_Placed.end(), PlacedRun{dilation, 0, {}});
    run->glyphs.clear();
    for (uint32_t l = 0; l < lines.size(); ++l) {
        const std::u32string& text = lines[l].text;
        float pen = 0;
        for (size_t i = 0; i < text.size(); ++i) {
            char32_t c = text[i];
            Font* owner = font->FontFor(c);
            if (i > 0 && font->FontFor(text[i - 1]) == owner) pen += owner->Kerning(text[i - 1], c);
            const Glyph* glyph = atlas.Get(font, c, dilation);
            if (glyph && glyph->page)
                run->glyphs.push_back({glyph->page, glyph->uv, glyph->offset, glyph->size, pen, l});
            pen += font->Advance(c);
        }
    }
    // Looking glyphs up can have filled the atlas up anew (a new device): the run is of that one.
    run->atlasGeneration = atlas.Generation();
    return run->glyphs;
}

}  // namespace mm
