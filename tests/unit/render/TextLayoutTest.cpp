/*
 * Checks the way from UTF-8 bytes to laid out lines: decoding, the choice between the default font
 * and its fallback, measuring, and line breaking. Expected widths are mostly measured with the
 * same style instead of written as pixels, so the wrapping cases do not depend on the exact glyph
 * widths. The null device is enough for all of it.
 */
#include "RenderFixture.h"
#include "engine/core/Log.h"
#include "engine/render/Font.h"
#include "engine/render/TextLayout.h"

using namespace mm;

namespace {

class TextLayoutTest : public RenderFixture {
protected:
    // Wrapping is turned on here because most cases are about it. The default of 24 matches the
    // size at which the font test fetches its font, so both speak of the same metrics.
    static TextStyle Style(int size = 24) {
        TextStyle style;
        style.pixelSize = size;
        style.isWrapping = true;
        return style;
    }
    static std::vector<std::u32string> Lines(const TextLayout& layout) {
        std::vector<std::u32string> lines;
        for (const TextLine& line : layout.lines) lines.push_back(line.text);
        return lines;
    }
};

}  // namespace

TEST_F(TextLayoutTest, ChineseAndJapaneseComeFromTheFallbackFont) {
    Font* font = Font::Get(Font::kDefault, 24);
    ASSERT_NE(font, nullptr);
    ASSERT_NE(font->Fallback(), nullptr);
    EXPECT_EQ(font->Fallback()->Name(), Font::kFallback);
    struct Case {
        const char* text;
        bool isFallback;
    };
    // Latin and Cyrillic must stay in the default font, while ideographs, hiragana and katakana go
    // to the fallback.
    const Case cases[] = {{"A", false}, {"Ж", false}, {"合", true}, {"を", true}, {"カ", true}};
    for (const Case& c : cases) {
        char32_t codepoint = TextLayout::DecodeUtf8(c.text).front();
        EXPECT_EQ(font->FontFor(codepoint) == font->Fallback(), c.isFallback) << c.text;
        EXPECT_GT(TextLayout::Measure(c.text, Style()).x, 0) << c.text;
    }
    // Four CJK characters at 24 px: each about one em of the enlarged fallback wide.
    EXPECT_EQ(font->Fallback()->PixelSize(), 26);
    // The width may lie between 96 and 112. The height is the default font's line height although
    // the glyphs come from the larger fallback, so mixed text keeps even line spacing.
    glm::vec2 size = TextLayout::Measure("合并汽车", Style());
    EXPECT_NEAR(size.x, 4 * 26, 8);
    EXPECT_EQ(size.y, font->LineHeight());
}

TEST_F(TextLayoutTest, WrappingBreaksBetweenWordsAndWhereCjkRulesAllow) {
    TextStyle style = Style();
    float em = TextLayout::Measure("M", style).x;
    // One extra pixel lets the quoted text fit without hanging on rounding, yet is too little for
    // a further character.
    auto widthOf = [&](const char* text) { return TextLayout::Measure(text, style).x + 1; };
    struct Case {
        const char* what;
        const char* text;
        float width;
        std::vector<std::u32string> lines;
    };
    // In the closing mark case three ideographs fit, but the full stop may not begin a line, so
    // the ideograph before it moves down too and the first line keeps two. A word that cannot be
    // split may overflow its box, and a space at a break belongs to neither line.
    const Case cases[] = {
        {"fits", "one two", 100 * em, {U"one two"}},
        {"breaks at the space", "one two three", widthOf("one two"), {U"one two", U"three"}},
        {"a word wider than the box stays whole", "abcdefgh ij", widthOf("abcd"), {U"abcdefgh", U"ij"}},
        {"a long word after a short one moves down whole", "ab cdefgh", widthOf("ab cd"), {U"ab", U"cdefgh"}},
        {"no line starts with a mark set off by a space", "Bravo !", widthOf("Bravo"), {U"Bravo !"}},
        {"CJK breaks between ideographs", "合并汽车合并", widthOf("合并汽"), {U"合并汽", U"车合并"}},
        {"no line starts with a closing mark", "合并汽。车", widthOf("合并汽"), {U"合并", U"汽。车"}},
        {"a katakana word stays whole", "集めるコイン", widthOf("集めるコ"), {U"集める", U"コイン"}},
        {"even with a long-vowel mark", "回すルーレット", widthOf("回すルー"), {U"回す", U"ルーレット"}},
        {"small kana stay with the syllable before", "ちょっと", widthOf("ち"), {U"ちょっ", U"と"}},
        {"an opening bracket stays with what it opens", "合「并」", widthOf("合「"), {U"合", U"「并」"}},
        {"explicit newlines", "a\n\nb", 100 * em, {U"a", U"", U"b"}},
    };
    for (const Case& c : cases) {
        TextLayout layout = TextLayout::Build(c.text, style, c.width);
        EXPECT_EQ(Lines(layout), c.lines) << c.what;
        // Empty lines count towards the height: "a\n\nb" is three lines tall.
        EXPECT_FLOAT_EQ(layout.size.y, layout.lines.size() * layout.lineHeight) << c.what;
    }
    style.isWrapping = false;
    EXPECT_EQ(TextLayout::Build("one two three", style, em).lines.size(), 1u) << "wrapping off";
}

TEST_F(TextLayoutTest, InvalidUtf8BecomesReplacementCharacters) {
    struct Case {
        std::string bytes;
        std::u32string decoded;
    };
    // A bad sequence yields one U+FFFD for each of its bytes, and decoding picks up again at the
    // next good one: in E5 90 z the two stray bytes become two marks and the z survives.
    const Case cases[] = {
        {"a\xC3\xA9z", U"a\u00E9z"},
        {"\xE5\x90\x88", U"\u5408"},
        {"\xF0\x9F\x9A\x97", U"\U0001F697"},
        {"\xC3", U"\uFFFD"},                      // cut short
        {"\xE5\x90z", U"\uFFFD\uFFFDz"},          // broken sequence
        {"\xC0\xAF", U"\uFFFD\uFFFD"},            // overlong
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},  // surrogate
        {"\xFF", U"\uFFFD"},
    };
    for (const Case& c : cases) EXPECT_EQ(TextLayout::DecodeUtf8(c.bytes), c.decoded);
}

TEST_F(TextLayoutTest, MissingFontIsReportedOnceAndMeasuresNothing) {
    LogCapture log;
    TextStyle style = Style();
    style.font = "NoSuchFont";
    EXPECT_EQ(TextLayout::Measure("abc", style), glm::vec2(0));
    EXPECT_EQ(TextLayout::Measure("abc", style), glm::vec2(0));
    // The text is measured twice but the message must appear once, so a missing font does not
    // flood the log when it is measured again.
    EXPECT_EQ(log.Count("cannot open font \"NoSuchFont\""), 1);
    EXPECT_EQ(Font::Get(Font::kDefault, 0), nullptr);
}
