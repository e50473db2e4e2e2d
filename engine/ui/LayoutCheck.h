#pragma once
// LayoutCheck: looks at the shown texts under a UI object the way a player reads them and
// reports each one that does not sit right: it runs over its rectangle or out of its button (or
// was cut short), its letters run into another text or onto a picture or button it is not part
// of, it is drawn smaller than the readable floor, a line break falls inside a word, or it has a
// character no font draws. Rotated elements are left out of the overlap checks (their bounds
// are only boxes around them). Works on layout data alone (fonts,
// no GPU), so tests can check every screen in every language without drawing.

#include "engine/render/Rect.h"

#include <string>
#include <vector>

namespace mm {

class Transform;

struct LayoutReport {
    enum class Kind { Overflows, Overlaps, TooSmall, SplitsWord, MissingGlyph };
    Kind kind;
    std::string path;    // the text's object path below the checked root, "Popup/Card/Title"
    std::string text;    // what it shows
    std::string detail;  // what is wrong, with the sizes or the other element

    // One line for a test failure: "overflows: Popup/Card/Title \"Belohnung\" (…)".
    std::string ToString() const;
};

class LayoutCheck {
public:
    // Letters drawn smaller than this (canvas units on the 720-wide design) are hard to read on a
    // phone whatever size was designed.
    static constexpr float kSmallestReadableSize = 15;

    // Every report for the shown texts at or below `root` (an inactive object, a disabled text
    // and a fully transparent group hide what is below them).
    static std::vector<LayoutReport> Inspect(Transform* root);

    // Where a text's letters stand on its canvas: the laid-out lines placed in its rectangle as
    // its alignment puts them, without the line spacing above the first and below the last line.
    static Rect InkRect(const class Text& text);
};

const char* ToString(LayoutReport::Kind kind);

}  // namespace mm
