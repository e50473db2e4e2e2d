/*
 * Walks a UI tree in drawing order, notes the visible texts, buttons and opaque pictures, then
 * tests each text that is not hidden against its own box and against the others. Collect fills a
 * Shown record whose order numbers later tell what lies on top of what. Inspect drops the covered
 * texts, runs the checks on a text alone, and then compares it with later texts, pictures and
 * buttons. Rectangles are compared in canvas units, while font sizes are in window pixels, so
 * PixelsPerUnit links the two.
 */
#include "engine/ui/LayoutCheck.h"

#include "engine/core/GameObject.h"
#include "engine/render/Font.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>

namespace mm {
namespace {

// Rounding and antialiasing: letters this close to something do not touch it.
constexpr float kTouchSlack = 2;

// Window pixels one unit of the text's canvas takes on screen: what the text is laid out for.
float PixelsPerUnit(const Text& text) {
    const RectTransform* rect = text.GetRectTransform();
    const Canvas* canvas = rect->GetCanvas();
    if (!canvas) return 1;
    if (canvas->RenderMode() == CanvasRenderMode::ScreenSpace) return canvas->ScaleFactor();
    // On a canvas that is not in screen space the scale can vary from place to place, so it is
    // measured at the text's pivot, as the screen distance covered by one canvas unit upwards.
    const glm::vec2 centre(rect->LocalToCanvas() * glm::vec4(0, 0, 0, 1));
    const float pixels =
        glm::distance(canvas->CanvasToScreen(centre), canvas->CanvasToScreen(centre + glm::vec2(0, 1)));
    // Callers divide by this, so a collapsed projection must not return zero.
    return pixels > 0 ? pixels : 1;
}

// Window pixels of the 720-wide design per window pixel of this screen.
float DesignPerPixel() {
    // On a screen 1440 pixels wide this is 0.5, so letters of 20 pixels count as 10 on the design
    // and fall below kSmallestReadableSize.
    const float width = Canvas::ScreenSize().x;
    return width > 0 ? 720 / width : 1;
}

// One visible text with what the later comparisons need. The pointers are borrowed from the scene,
// so a record must not outlive the objects it was collected from.
struct ShownText {
    const Text* text;
    Rect ink;
    std::string path;
    int order;                       // place in drawing order
    int backdrop;                    // drawing order of the opaque picture it sits on, -1 for none
    const Button* button = nullptr;  // the button it is the caption of
    // Compared with backdrop to tell a caption from a badge. If the button and its own picture
    // have order 5, a caption has backdrop 5 and must stay inside the button, while a text on a
    // card of order 7 within the button may stick out.
    int buttonOrder = -1;
};

// Reads the combined matrix, so a rotated ancestor counts as well. A half turn leaves the
// off-diagonal terms near zero and is not counted, since the sides stay parallel to the axes. The
// object must have a RectTransform; Collect records only objects that do.
bool IsRotated(const Transform* t) {
    const glm::mat4 m = t->GetGameObject()->GetComponent<RectTransform>()->LocalToCanvas();
    return std::abs(m[0][1]) > 1e-3f || std::abs(m[1][0]) > 1e-3f;
}

// The first character of `text` that neither the text's font nor its fallback draws.
std::optional<char32_t> MissingCharacter(const Text::Fitted& fitted, const std::string& utf8) {
    Font* font = fitted.layout.font;
    // Without a font there is nothing to ask, so no character is reported.
    if (!font) return std::nullopt;
    for (char32_t c : TextLayout::DecodeUtf8(utf8)) {
        // Spaces and line breaks need no visible glyph, so a font lacking them is not reported.
        if (c == U' ' || c == U'\n') continue;
        if (!font->HasGlyph(c) && !(font->Fallback() && font->Fallback()->HasGlyph(c))) return c;
    }
    return std::nullopt;
}

struct ShownButton {
    const Button* button;
    Rect rect;
    std::string path;
    int order;
};

// An opaque picture drawn after the texts before it in the tree: whatever it covers is hidden.
struct Cover {
    const Image* image;
    Rect rect;
    size_t textsBefore;  // the texts collected before it, which it is drawn over
    int order;
};

// State carried through the walk. The two "above" lists act as stacks holding just the ancestors
// of the current object, while texts, buttons and covers only grow and stay in drawing order.
struct Shown {
    int drawn = 0;                                            // elements visited so far, in drawing order
    std::vector<std::pair<const Image*, int>> opaqueAbove;    // the opaque pictures above, with their order
    std::vector<std::pair<const Button*, int>> buttonsAbove;  // with their order
    std::vector<ShownText> texts;
    std::vector<ShownButton> buttons;
    std::vector<Cover> covers;
};

// An object counts as its own ancestor here, which lets callers skip a picture or button on the
// same object as the text.
bool IsAncestor(const Transform* above, const Transform* below) {
    for (const Transform* t = below; t; t = t->GetParent())
        if (t == above) return true;
    return false;
}

// Whether the line breaks of `fitted` fall only where the layout allows.
bool BreaksOnlyBetweenWords(const std::string& utf8, const TextLayout& layout) {
    // Replays the laid-out lines against the source text, with `at` marking the next unread
    // character. For "Hello world" split into "Hello" and "world", `at` goes from 0 to 5, skips
    // the space to 6, and CanBreakBefore is asked about 6. A split into "Hel" and "lo world" skips
    // nothing, so it is asked about 3.
    const std::u32string text = TextLayout::DecodeUtf8(utf8);
    size_t at = 0;
    for (size_t i = 0; i < layout.lines.size(); ++i) {
        const std::u32string& line = layout.lines[i].text;
        if (line.empty() || line.back() == U'\u2026') return true;  // cut short: reported as overflow
        bool isAfterNewline = false;
        while (at < text.size() && (text[at] == U' ' || text[at] == U'\n'))
            isAfterNewline |= text[at++] == U'\n';
        if (text.compare(at, line.size(), line) != 0) return true;  // not a plain layout of the text
        // The first line follows no break, and a break written into the text as a newline is
        // allowed anywhere.
        if (i > 0 && !isAfterNewline && !TextLayout::CanBreakBefore(text, at)) return false;
        at += line.size();
    }
    return true;
}

bool Contains(const Rect& outer, const Rect& inner);

// Visits parents before children, which is the drawing order the order numbers stand for. `alpha`
// is passed by value, so a group dims its own subtree and not its siblings. Returning early leaves
// out the whole subtree below an inactive, faded-out or rectangle-less object.
void Collect(Transform* t, const std::string& path, float alpha, Shown& shown) {
    GameObject* object = t->GetGameObject();
    if (!object->ActiveInHierarchy()) return;
    for (const CanvasGroup* group : object->GetComponents<CanvasGroup>())
        if (group->Enabled()) alpha *= group->Alpha();
    if (alpha <= 0.01f) return;
    const Text* text = object->GetComponent<Text>();
    const RectTransform* rect = object->GetComponent<RectTransform>();
    if (!rect) return;
    // Taken after the early returns, so only visible elements use up a number.
    const int order = shown.drawn++;
    if (text && text->Enabled() && text->Alpha() > 0.01f && !text->GetText().empty()) {
        const Rect ink = LayoutCheck::InkRect(*text);
        int backdrop = -1;
        // The list runs from the outermost picture to the innermost, so the last match wins and
        // the backdrop is the nearest one that holds all the letters. A picture on the text's own
        // object is not in the list yet.
        for (const auto& [picture, at] : shown.opaqueAbove)
            if (Contains(picture->GetRectTransform()->CanvasRect(), ink)) backdrop = at;
        shown.texts.push_back({text, ink, path, order, backdrop});
        if (!shown.buttonsAbove.empty())
            std::tie(shown.texts.back().button, shown.texts.back().buttonOrder) = shown.buttonsAbove.back();
    }
    const Button* button = object->GetComponent<Button>();
    if (button && button->Enabled()) shown.buttons.push_back({button, rect->CanvasRect(), path, order});
    const Image* image = object->GetComponent<Image>();
    // The groups' alpha counts too: a picture at 0.95 in a group at 0.9 comes to 0.855 and hides
    // nothing. A rotated picture is left out because its bounds are larger than what it paints.
    const bool isOpaque = image && image->Enabled() && image->Alpha() * alpha >= 0.9f && !IsRotated(t);
    if (isOpaque) {
        // Texts collected so far have indices below this size, so `textsBefore > index` in
        // IsCovered means that the picture came after that text.
        shown.covers.push_back({image, rect->CanvasRect(), shown.texts.size(), order});
        shown.opaqueAbove.emplace_back(image, order);
    }
    const bool isButton = button && button->Enabled();
    if (isButton) shown.buttonsAbove.emplace_back(button, order);
    for (Transform* child : t->Children())
        Collect(child, path + "/" + child->GetGameObject()->Name(), alpha, shown);
    // Undo the pushes before returning, or siblings drawn next would take this object for one of
    // their ancestors.
    if (isOpaque) shown.opaqueAbove.pop_back();
    if (isButton) shown.buttonsAbove.pop_back();
}

// Whether a picture drawn later hides the whole of text `index`.
bool IsCovered(const Shown& shown, size_t index) {
    const ShownText& text = shown.texts[index];
    // The ancestor test matters for a picture on the text's own object: its textsBefore already
    // counts that text, yet the two belong together.
    return std::any_of(shown.covers.begin(), shown.covers.end(), [&](const Cover& cover) {
        return cover.textsBefore > index &&
               !IsAncestor(cover.image->GetTransform(), text.text->GetTransform()) &&
               Contains(cover.rect, text.ink);
    });
}

// Both directions must overlap by more than the slack. With a minHeight of 6, letters that share a
// strip 5 units high do not touch, however wide the strip is.
bool Touches(const Rect& a, const Rect& b, float minHeight) {
    const Rect overlap = Rect::Intersect(a, b);
    return overlap.width > kTouchSlack && overlap.height > std::max(kTouchSlack, minHeight);
}

// Grows the outer rectangle by the slack on all four sides, so letters sticking out by up to 2
// units still count as inside.
bool Contains(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x - kTouchSlack && inner.y >= outer.y - kTouchSlack &&
           inner.XMax() <= outer.XMax() + kTouchSlack && inner.YMax() <= outer.YMax() + kTouchSlack;
}

// Climbs until it has prefixed the root's own name, giving the same form of path as Collect builds
// on the way down. If `root` is not above `t`, it goes on to the top of the tree.
std::string PathBelow(const Transform* root, const Transform* t) {
    std::string path = t->GetGameObject()->Name();
    for (const Transform* up = t->GetParent(); up && t != root; t = up, up = up->GetParent())
        path = up->GetGameObject()->Name() + "/" + path;
    return path;
}

std::string Describe(const Rect& r) {
    return fmt::format("{:.0f}x{:.0f} at ({:.0f}, {:.0f})", r.width, r.height, r.x, r.y);
}

}  // namespace

const char* ToString(LayoutReport::Kind kind) {
    switch (kind) {
        case LayoutReport::Kind::Overflows:
            return "overflows";
        case LayoutReport::Kind::Overlaps:
            return "overlaps";
        case LayoutReport::Kind::TooSmall:
            return "too small";
        case LayoutReport::Kind::SplitsWord:
            return "splits a word";
        case LayoutReport::Kind::MissingGlyph:
            return "no font draws";
    }
    return "?";
}

std::string LayoutReport::ToString() const {
    // The qualifier is needed because the member of the same name would hide the free function
    // here.
    return fmt::format("{}: {} \"{}\" ({})", mm::ToString(kind), path, text, detail);
}

Rect LayoutCheck::InkRect(const Text& text) {
    const RectTransform* rect = text.GetRectTransform();
    const float pixelsPerUnit = PixelsPerUnit(text);
    // Fit works in window pixels, so its sizes are divided by pixelsPerUnit before they are set
    // against the box, which is in canvas units.
    const Text::Fitted& fitted = text.Fit(pixelsPerUnit);
    const Rect box = rect->LocalRect();
    const glm::vec2 size = fitted.layout.size / pixelsPerUnit;
    const TextStyle& style = fitted.style;
    const float x = style.align == TextAlign::Left     ? box.x
                    : style.align == TextAlign::Center ? box.x + (box.width - size.x) / 2
                                                       : box.XMax() - size.x;
    // Upper edge of the text block, with y pointing up. A block taller than its box gives a
    // negative difference in the middle case and sticks out equally above and below.
    const float top = style.verticalAlign == TextVerticalAlign::Top ? box.YMax()
                      : style.verticalAlign == TextVerticalAlign::Middle
                          ? box.YMax() - (box.height - size.y) / 2
                          : box.y + size.y;
    // Letters fill about the font size of each line's height.
    const float spacing = std::max(0.f, fitted.layout.lineHeight - style.pixelSize) / 2 / pixelsPerUnit;
    const float height = std::max(0.f, size.y - 2 * spacing);
    const glm::mat4 toCanvas = rect->LocalToCanvas();
    const glm::vec2 lo(toCanvas * glm::vec4(x, top - spacing - height, 0, 1));
    const glm::vec2 hi(toCanvas * glm::vec4(x + size.x, top - spacing, 0, 1));
    // Min and abs keep the size positive when a negative scale or a half turn swaps the corners.
    // Two corners describe the block only while its sides stay parallel to the axes; Inspect skips
    // the overlap checks for other rotations.
    return {std::min(lo.x, hi.x), std::min(lo.y, hi.y), std::abs(hi.x - lo.x), std::abs(hi.y - lo.y)};
}

std::vector<LayoutReport> LayoutCheck::Inspect(Transform* root) {
    Shown shown;
    // A null root collects nothing and yields an empty list.
    if (root) Collect(root, root->GetGameObject()->Name(), 1, shown);
    // Texts under an opaque picture are not seen.
    std::vector<ShownText> texts;
    // Hidden texts are dropped before any check, so they are neither reported themselves nor named
    // as something another text runs into.
    for (size_t i = 0; i < shown.texts.size(); ++i)
        if (!IsCovered(shown, i)) texts.push_back(shown.texts[i]);
    const std::vector<ShownButton>& buttons = shown.buttons;

    std::vector<LayoutReport> reports;
    auto report = [&](LayoutReport::Kind kind, const ShownText& at, std::string detail) {
        reports.push_back({kind, at.path, at.text->GetText(), std::move(detail)});
    };
    for (size_t i = 0; i < texts.size(); ++i) {
        const ShownText& text = texts[i];
        const float pixelsPerUnit = PixelsPerUnit(*text.text);
        const Text::Fitted& fitted = text.text->Fit(pixelsPerUnit);
        const Rect box = text.text->GetRectTransform()->CanvasRect();
        const Transform* own = text.text->GetTransform();
        if (fitted.isOverflowing)
            report(LayoutReport::Kind::Overflows, text,
                   fmt::format("needs {:.0f}x{:.0f} at size {}, has {:.0f}x{:.0f}",
                               fitted.layout.size.x / pixelsPerUnit, fitted.layout.size.y / pixelsPerUnit,
                               fitted.style.pixelSize, box.width, box.height));
        // Rounded up, so a size just under the permitted share of the designed one is already too
        // small.
        const int floor = static_cast<int>(std::ceil(fitted.designedPixelSize * Text::kShrinkFloor));
        const float onScreen = fitted.style.pixelSize * DesignPerPixel();
        // Two separate limits: the first catches text shrunk too far from its design, the second
        // text that is tiny on the screen even at its designed size.
        if (fitted.style.pixelSize < floor || onScreen < kSmallestReadableSize)
            report(LayoutReport::Kind::TooSmall, text,
                   fmt::format("size {} of designed {}, {:.0f} on screen", fitted.style.pixelSize,
                               fitted.designedPixelSize, onScreen));
        // A badge or tag on its own card may stand over the button's edge.
        if (text.button && text.backdrop <= text.buttonOrder && !IsRotated(own) &&
            !Contains(text.button->GetComponent<RectTransform>()->CanvasRect(), text.ink))
            report(LayoutReport::Kind::Overflows, text,
                   fmt::format("runs out of its button: letters {}, button {}", Describe(text.ink),
                               Describe(text.button->GetComponent<RectTransform>()->CanvasRect())));
        if (std::optional<char32_t> missing = MissingCharacter(fitted, text.text->GetText()))
            report(LayoutReport::Kind::MissingGlyph, text, fmt::format("U+{:04X}", uint32_t(*missing)));
        if (!BreaksOnlyBetweenWords(text.text->GetText(), fitted.layout))
            report(LayoutReport::Kind::SplitsWord, text, fmt::format("{} lines", fitted.layout.lines.size()));

        // The checks so far concern the text by itself and hold at any angle; those below compare
        // upright boxes.
        if (IsRotated(own)) continue;
        // A quarter of the letter size in canvas units: neighbouring lines may graze each other by
        // that much before it counts as running into one another.
        const float minHeight = fitted.style.pixelSize / pixelsPerUnit * 0.25f;
        // Starting at i + 1 looks at each pair once and files the report under the text drawn
        // first.
        for (size_t k = i + 1; k < texts.size(); ++k) {
            const ShownText& other = texts[k];
            const Transform* theirs = other.text->GetTransform();
            if (IsAncestor(own, theirs) || IsAncestor(theirs, own) || IsRotated(theirs)) continue;
            // The later text sits on a card drawn over the earlier one.
            if (other.backdrop > text.order) continue;
            if (Touches(text.ink, other.ink, minHeight))
                report(LayoutReport::Kind::Overlaps, text,
                       fmt::format("runs into {} \"{}\"", other.path, other.text->GetText()));
        }
        for (const Cover& cover : shown.covers) {
            const Transform* picture = cover.image->GetTransform();
            // A text wholly inside a cover and still in the list is drawn on top of it, because
            // IsCovered has removed those beneath. What remains are letters that cross the
            // picture's edge.
            if (IsAncestor(picture, own) || IsAncestor(own, picture) || Contains(cover.rect, text.ink))
                continue;
            // A card between the two hides the picture behind the letters. With the picture at
            // order 3, the card at 6 and the text at 7, backdrop 6 is above 3 and the pair is
            // skipped.
            if (cover.order < text.order && text.backdrop > cover.order) continue;
            if (cover.image->GetGameObject()->GetComponent<Button>()) continue;  // told as a button below
            if (Touches(text.ink, cover.rect, minHeight))
                report(LayoutReport::Kind::Overlaps, text,
                       fmt::format("runs onto {} {}", PathBelow(root, picture), Describe(cover.rect)));
        }
        for (const ShownButton& button : buttons) {
            const Transform* face = button.button->GetTransform();
            // A text below the button's object is part of that button, so meeting it is expected.
            if (IsAncestor(face, own) || IsRotated(face)) continue;
            // Letters laid wholly on a button are its caption, whoever owns them.
            if (IsAncestor(own, face) || Contains(button.rect, text.ink)) continue;
            // The text sits on a card drawn over the button.
            if (button.order < text.order && text.backdrop > button.order) continue;
            if (Touches(text.ink, button.rect, minHeight))
                report(LayoutReport::Kind::Overlaps, text,
                       fmt::format("runs onto button {} {}", button.path, Describe(button.rect)));
        }
    }
    return reports;
}

}  // namespace mm
