/*
 * Lays a string out for its rectangle at the scale it is drawn at, and draws the result. The
 * string is either fixed or looked up by key, and a keyed text listens for language changes while
 * it is enabled. Draw takes the scale from the batch transform and asks Fit for a layout; Fit
 * calls Build only when the box, the scale or a setting has changed. Setters that affect the
 * layout therefore have to drop the cache.
 */
#include "engine/ui/Text.h"

#include "engine/i18n/Localization.h"
#include "engine/render/Batch2D.h"
#include "engine/render/Font.h"
#include "engine/ui/RectTransform.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace mm {
namespace {

constexpr char32_t kEllipsis = U'\u2026';
constexpr float kSlack = 0.5f;  // pixels of rounding a fitting text may run over

float LineWidth(Font* font, const std::u32string& line) {
    float width = 0;
    for (char32_t c : line) width += font->FontFor(c)->Advance(c);
    return width;
}

bool Fits(const TextLayout& layout, glm::vec2 box) {
    // The height covers all lines together, while each line's width is checked on its own, as a
    // single long word can be wider than the box.
    if (layout.size.y > box.y + kSlack) return false;
    return std::all_of(layout.lines.begin(), layout.lines.end(),
                       [&](const TextLine& line) { return line.width <= box.x + kSlack; });
}

// Cuts `line` so that it and an ellipsis fit `width`.
void EndWithEllipsis(Font* font, TextLine& line, float width) {
    // The ellipsis may come from another font than the letters, so its width is looked up
    // separately. In a very narrow box the line can end up as the ellipsis alone.
    float ellipsis = font->FontFor(kEllipsis)->Advance(kEllipsis);
    while (!line.text.empty() && LineWidth(font, line.text) + ellipsis > width + kSlack) line.text.pop_back();
    while (!line.text.empty() && line.text.back() == U' ') line.text.pop_back();
    line.text.push_back(kEllipsis);
    line.width = LineWidth(font, line.text);
}

}  // namespace

void Text::SetText(std::string text) {
    // Without this the next language change would overwrite the fixed text.
    if (!_Key.empty()) {
        _Key.clear();
        Listen(false);
    }
    Assign(std::move(text));
}

void Text::Assign(std::string text) {
    if (text == _Text) return;
    _Text = std::move(text);
    Invalidate();
}

void Text::SetTextKey(std::string key) {
    _Key = std::move(key);
    // A text that is not active does not listen; OnEnable refreshes it and so catches up on a
    // language change it missed.
    Listen(IsActiveAndEnabled() && !_Key.empty());
    Refresh();
}

void Text::SetFont(std::string name) {
    _Style.font = std::move(name);
    Invalidate();
}

void Text::SetFontSize(int size) {
    _Style.pixelSize = std::max(1, size);
    Invalidate();
}

void Text::SetAlignment(TextAlign align, TextVerticalAlign verticalAlign) {
    _Style.align = align;
    _Style.verticalAlign = verticalAlign;
    Invalidate();
}

void Text::SetOverflow(TextOverflow overflow) {
    _Overflow = overflow;
    Invalidate();
}

void Text::SetLineSpacing(float spacing) {
    _Style.lineSpacing = spacing;
    Invalidate();
}

void Text::SetOutline(int width, const Color& color) {
    _Style.outlineWidth = width;
    _Style.outlineColor = color;
    Invalidate();
}

void Text::SetShadow(glm::vec2 offset, const Color& color) {
    _Style.shadowOffset = offset;
    _Style.shadowColor = color;
    Invalidate();
}

void Text::Refresh() {
    if (!_Key.empty()) Assign(Localization::Shared().Get(_Key));
}

void Text::OnEnable() {
    Listen(!_Key.empty());
    Refresh();
}

void Text::OnDisable() {
    Listen(false);
}

void Text::Listen(bool isListening) {
    // Asking for the same state twice is fine: the Contains check keeps a single registration, so
    // one language change causes one Refresh.
    Event<>& changed = Localization::Shared().OnLanguageChanged;
    auto refresh = Delegate<void()>::From(this, &Text::Refresh);
    if (!isListening)
        changed.Remove(refresh);
    else if (!changed.Contains(refresh))
        changed.Add(refresh);
}

const Text::Fitted& Text::Fit(float pixelsPerUnit) const {
    const RectTransform* rect = GetRectTransform();
    glm::vec2 box = rect ? rect->Size() : glm::vec2(0);
    // The returned reference points into this cache and holds only until the next rebuild or
    // reset. IsOverflowing asks at scale 1, so mixing it with drawing at another scale rebuilds
    // the layout each time.
    if (!_Cache || _Cache->box != box || _Cache->pixelsPerUnit != pixelsPerUnit)
        _Cache = Cache{box, pixelsPerUnit, Build(box * pixelsPerUnit, pixelsPerUnit)};
    return _Cache->fitted;
}

Text::Fitted Text::Build(glm::vec2 box, float pixelsPerUnit) const {
    Fitted fitted;
    fitted.style = _Style;
    fitted.style.isWrapping = true;
    // A size of 26 at 1.5 pixels per unit becomes 39. The outline is rounded in the same way, so a
    // width of 1 at scale 0.4 disappears.
    fitted.style.pixelSize = std::max(1, static_cast<int>(std::lround(_Style.pixelSize * pixelsPerUnit)));
    fitted.designedPixelSize = fitted.style.pixelSize;
    fitted.style.outlineWidth = static_cast<int>(std::lround(_Style.outlineWidth * pixelsPerUnit));
    fitted.style.shadowOffset = _Style.shadowOffset * pixelsPerUnit;
    fitted.layout = TextLayout::Build(_Text, fitted.style, box.x);
    if (Fits(fitted.layout, box)) return fitted;
    fitted.isOverflowing = true;

    if (_Overflow == TextOverflow::ShrinkToFit) {
        // The largest size that fits, by bisection between the smallest allowed and the set size.
        const int smallest =
            std::max(1, static_cast<int>(std::ceil(fitted.designedPixelSize * kShrinkFloor)));
        // A set size of 32 has its floor at 20 (19.2 rounded up), so sizes 20 to 31 are searched,
        // starting with 25. If 25 fits, the next try is 28.
        int lo = smallest;
        int hi = fitted.style.pixelSize - 1;
        TextStyle style = fitted.style;
        std::optional<TextLayout> best;
        while (lo <= hi) {
            style.pixelSize = (lo + hi) / 2;
            TextLayout layout = TextLayout::Build(_Text, style, box.x);
            if (Fits(layout, box)) {
                best = std::move(layout);
                // The size is stored together with its layout, so the style that is drawn matches
                // the glyph positions.
                fitted.style.pixelSize = style.pixelSize;
                lo = style.pixelSize + 1;
            } else {
                hi = style.pixelSize - 1;
            }
        }
        if (best) {
            fitted.layout = std::move(*best);
            fitted.isOverflowing = false;
        } else {
            // Nothing fitted: the text is laid out at the floor and stays marked as overflowing.
            fitted.style.pixelSize = smallest;
            fitted.layout = TextLayout::Build(_Text, fitted.style, box.x);
        }
    } else if (_Overflow == TextOverflow::Truncate && fitted.layout.font) {
        TextLayout& layout = fitted.layout;
        // A box 70 high with lines of 24 keeps 2 of them. A box lower than one line still keeps
        // the first.
        size_t keep = layout.lineHeight > 0 ? static_cast<size_t>((box.y + kSlack) / layout.lineHeight) : 1;
        keep = std::clamp<size_t>(keep, 1, layout.lines.size());
        bool isCut = keep < layout.lines.size();
        layout.lines.resize(keep);
        // A line that is too wide is cut wherever it stands; the last kept line also gets the
        // ellipsis when lines below it were dropped, even if it fits.
        for (size_t i = 0; i < layout.lines.size(); ++i)
            if (layout.lines[i].width > box.x + kSlack || (isCut && i + 1 == layout.lines.size()))
                EndWithEllipsis(layout.font, layout.lines[i], box.x);
        layout.size.y = layout.lineHeight * static_cast<float>(layout.lines.size());
        layout.size.x = 0;
        for (const TextLine& line : layout.lines) layout.size.x = std::max(layout.size.x, line.width);
    }
    return fitted;
}

void Text::Draw(Batch2D& batch, const Color& color) const {
    const RectTransform* rectTransform = GetRectTransform();
    if (!rectTransform || _Text.empty() || color.a <= 0) return;
    // Lay out in the pixels the pass draws, then undo that scale for the glyph quads.
    glm::mat4 saved = batch.GetTransform();
    // The length of the x axis after the transform is the scale; the same factor is used for y.
    float pixelsPerUnit = glm::length(glm::vec3(saved[0]));
    if (pixelsPerUnit <= 0) return;
    const Fitted& fitted = Fit(pixelsPerUnit);
    Rect rect = rectTransform->LocalRect();
    glm::vec2 box = rect.Size() * pixelsPerUnit;
    // Negative when the text is too high: a box of 40 and a text of 60 give -20, so a
    // middle-aligned text starts 10 pixels above the box and runs over equally at both ends.
    float free = box.y - fitted.layout.size.y;
    float drop = fitted.style.verticalAlign == TextVerticalAlign::Top      ? 0
                 : fitted.style.verticalAlign == TextVerticalAlign::Middle ? free / 2
                                                                           : free;
    // A copy, because the cached style is reused for other colours. Outline and shadow fade along
    // with the text's alpha.
    TextStyle style = fitted.style;
    style.color = color;
    style.outlineColor.a *= color.a;
    style.shadowColor.a *= color.a;
    batch.SetTransform(glm::scale(saved, glm::vec3(1 / pixelsPerUnit, 1 / pixelsPerUnit, 1)));
    batch.DrawText(fitted.layout, glm::vec2(rect.x * pixelsPerUnit, rect.YMax() * pixelsPerUnit - drop),
                   box.x, style);
    batch.SetTransform(saved);
}

}  // namespace mm
