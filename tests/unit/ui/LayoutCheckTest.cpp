// The layout check reports what a player would see go wrong with a text, and nothing else.

#include "UIFixture.h"
#include "engine/ui/LayoutCheck.h"
#include "engine/ui/Text.h"

#include <gmock/gmock.h>

#include <functional>

namespace mm {
namespace {

class LayoutCheckTest : public UIFixture {
protected:
    // Labels start at font size 32 and shrink to fit unless a case says otherwise. Position and
    // size are in canvas units.
    static Text* MakeText(Component* parent, const char* name, glm::vec2 position, glm::vec2 size,
                          const std::string& text, TextOverflow overflow = TextOverflow::ShrinkToFit) {
        Text* label = MakeRect(parent, name, position, size)->GetGameObject()->AddComponent<Text>();
        label->SetFontSize(32);
        label->SetOverflow(overflow);
        label->SetText(text);
        return label;
    }
    static Image* MakePicture(Component* parent, const char* name, glm::vec2 position, glm::vec2 size) {
        return MakeRect(parent, name, position, size)->GetGameObject()->AddComponent<Image>();
    }
    // Keeps order and duplicates, so comparing the result with a case's list also checks how many
    // reports came.
    static std::vector<LayoutReport::Kind> Kinds(const std::vector<LayoutReport>& reports) {
        std::vector<LayoutReport::Kind> kinds;
        for (const LayoutReport& report : reports) kinds.push_back(report.kind);
        return kinds;
    }
};

using Kind = LayoutReport::Kind;

TEST_F(LayoutCheckTest, ReportsWhatAPlayerSeesGoWrong) {
    struct Case {
        const char* what;
        std::function<void(Canvas*)> build;
        std::vector<Kind> reports;
    };
    const Case cases[] = {
        {"a fitting label",
         [](Canvas* c) {
             MakeText(c, "Label", {0, 0}, {300, 60}, "Shop");
         },
         {}},
        {"a word that fits only below the floor",
         [](Canvas* c) {
             // Shrinking stops at a smallest readable size, and at that size the word is still
             // wider than 60 units.
             MakeText(c, "Label", {0, 0}, {60, 40}, "Einstellungen");
         },
         {Kind::Overflows}},
        {"a text wrapped past its box",
         [](Canvas* c) {
             // Wrapping keeps the size at 32, so the words need several lines and outgrow a box 30
             // units high.
             MakeText(c, "Label", {0, 0}, {120, 30}, "one two three four", TextOverflow::Wrap);
         },
         {Kind::Overflows}},
        {"a text drawn at a size too small to read",
         [](Canvas* c) {
             // Size 12 fits the box easily; the report is about legibility alone.
             MakeText(c, "Label", {0, 0}, {300, 60}, "Shop")->SetFontSize(12);
         },
         {Kind::TooSmall}},
        {"two labels running into each other",
         [](Canvas* c) {
             // The boxes share the span from x 40 to 200. The pair yields one report, not one for
             // each label.
             MakeText(c, "Left", {0, 0}, {200, 60}, "Left");
             MakeText(c, "Right", {40, 0}, {200, 60}, "Right");
         },
         {Kind::Overlaps}},
        {"a label running onto a button it is not part of",
         [](Canvas* c) {
             MakeButton(c, "Button", {100, 0}, {200, 80});
             // The label covers x 0 to 200 and the button 100 to 300, so it lies half on and half
             // off. The two are siblings, which makes this an overlap.
             MakeText(c, "Label", {0, 0}, {200, 80}, "Continue");
         },
         {Kind::Overlaps}},
        {"a label running onto a picture beside it",
         [](Canvas* c) {
             MakePicture(c, "Picture", {100, 0}, {200, 80});
             MakeText(c, "Label", {0, 0}, {200, 80}, "Continue");
         },
         {Kind::Overlaps}},
        {"a caption laid wholly on a button",
         [](Canvas* c) {
             MakeButton(c, "Button", {0, 0}, {300, 100});
             // Still a sibling of the button, but lying entirely within it, so it passes as its
             // caption.
             MakeText(c, "Label", {0, 0}, {300, 100}, "Continue");
         },
         {}},
        {"a caption running out of its button",
         [](Canvas* c) {
             Button* button = MakeButton(c, "Button", {0, 0}, {100, 60});
             // As a child of the button the label belongs to it, so sticking out, with a box from
             // x -50 to 150 against 0 to 100, is an overflow and not an overlap.
             MakeText(button, "Label", {-50, 0}, {200, 60}, "Continue");
         },
         {Kind::Overflows}},
        {"a label hidden under an opaque card drawn after it",
         [](Canvas* c) {
             MakeText(c, "Under", {0, 0}, {200, 60}, "Under");
             // Spans x -10 to 390 and y -10 to 90, which covers the whole label; a text nobody can
             // see collides with nothing.
             MakePicture(c, "Card", {-10, -10}, {400, 100});
         },
         {}},
        {"a card drawn over a label, with its own caption on it",
         [](Canvas* c) {
             MakeText(c, "Under", {0, 0}, {200, 60}, "Under");
             Image* card = MakePicture(c, "Card", {-10, -10}, {400, 100});
             // (10, 10) inside a card at (-10, -10) puts the caption exactly where the covered
             // label is. The card drawn between them is what keeps the two from counting as an
             // overlap.
             MakeText(card, "Caption", {10, 10}, {200, 60}, "Caption");
         },
         {}},
        {"a letter no font draws",
         [](Canvas* c) {
             MakeText(c, "Label", {0, 0}, {300, 60}, "\u25B6 Play");
         },
         {Kind::MissingGlyph}},
        {"a hidden text",
         [](Canvas* c) {
             // The same text and box as the overflowing case above, so the missing report comes
             // from the object being inactive.
             MakeText(c, "Label", {0, 0}, {60, 40}, "Einstellungen")->GetGameObject()->SetActive(false);
         },
         {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Reset();
        Canvas* canvas = MakeCanvas();
        k.build(canvas);
        const std::vector<LayoutReport> reports = LayoutCheck::Inspect(canvas->GetTransform());
        EXPECT_EQ(Kinds(reports), k.reports);
        for (const LayoutReport& report : reports) EXPECT_FALSE(report.path.empty()) << report.ToString();
    }
}

TEST_F(LayoutCheckTest, AReportNamesTheTextItsPathAndWhatIsWrong) {
    Canvas* canvas = MakeCanvas("Popups");
    Image* card = MakePicture(canvas, "Card", {0, 0}, {400, 200});
    MakeText(card, "Title", {0, 0}, {60, 40}, "Einstellungen");
    const std::vector<LayoutReport> reports = LayoutCheck::Inspect(canvas->GetTransform());
    // An assertion that ends the test, since reading reports[0] from an empty list would be
    // undefined.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].path, "Popups/Card/Title");
    EXPECT_EQ(reports[0].text, "Einstellungen");
    // Just the beginning is fixed; the details in the parentheses may change without breaking the
    // test.
    EXPECT_THAT(reports[0].ToString(),
                ::testing::StartsWith("overflows: Popups/Card/Title \"Einstellungen\" ("));
}

}  // namespace
}  // namespace mm
