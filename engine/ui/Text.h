#pragma once
// Text: a label in its rectangle. Sizes are canvas units; the glyphs are rasterised at the size
// they take on screen so labels stay sharp on any density. When the text is bigger than the
// rectangle the overflow mode decides: wrap (and run over the bottom), truncate (wrap, drop the
// lines that do not fit, end with "…") or shrink the font until it fits. Lines break between
// words only (see TextLayout::CanBreakBefore).
//
// Shrinking stops at kShrinkFloor of the designed size: below about 60 % a label's letters get
// too small to read on a phone (a 26-unit caption would fall under 16 units, about 2.3 mm on a
// 6" screen). A text that does not fit at the floor is reported as overflowing; its screen has
// to give it more room (a wider box, a second line) or its language a shorter wording.
//
// Texts are not raycast targets by default, so labels over the board do not swallow presses.

#include "engine/render/TextLayout.h"
#include "engine/ui/Graphic.h"

#include <optional>
#include <string>

namespace mm {

enum class TextOverflow { Wrap, Truncate, ShrinkToFit };

class Text : public Graphic {
public:
    Text() : Graphic(false) {}

    const std::string& GetText() const { return _Text; }
    // A fixed text; it ends a text key set before.
    void SetText(std::string text);
    // Shows the current language's text for `key` and follows every language change.
    void SetTextKey(std::string key);
    const std::string& TextKey() const { return _Key; }

    const std::string& FontName() const { return _Style.font; }
    void SetFont(std::string name);
    int FontSize() const { return _Style.pixelSize; }
    void SetFontSize(int size);
    // Share of the designed size that ShrinkToFit goes down to at most.
    static constexpr float kShrinkFloor = 0.6f;
    void SetAlignment(TextAlign align, TextVerticalAlign verticalAlign = TextVerticalAlign::Middle);
    TextOverflow Overflow() const { return _Overflow; }
    void SetOverflow(TextOverflow overflow);
    void SetLineSpacing(float spacing);
    void SetOutline(int width, const Color& color);
    void SetShadow(glm::vec2 offset, const Color& color);

    // The text laid out in its rectangle drawn at `pixelsPerUnit` (sizes in those pixels).
    struct Fitted {
        TextLayout layout;
        TextStyle style;
        int designedPixelSize = 0;   // the set size in those pixels, before any shrinking
        bool isOverflowing = false;  // did not fit as written (ran over, was cut or could not shrink enough)
    };
    const Fitted& Fit(float pixelsPerUnit = 1) const;
    bool IsOverflowing() const { return Fit().isOverflowing; }

    void Draw(Batch2D& batch, const Color& color) const override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();
    void Assign(std::string text);
    void Listen(bool isListening);
    void Invalidate() { _Cache.reset(); }
    Fitted Build(glm::vec2 box, float pixelsPerUnit) const;

    std::string _Text;
    std::string _Key;
    TextStyle _Style{.verticalAlign = TextVerticalAlign::Middle};
    TextOverflow _Overflow = TextOverflow::Wrap;

    struct Cache {
        glm::vec2 box;
        float pixelsPerUnit;
        Fitted fitted;
    };
    mutable std::optional<Cache> _Cache;
};

}  // namespace mm
