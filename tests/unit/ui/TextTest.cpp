/*
 * Checks how a Text fits its string into its box in each overflow mode and how a label bound to a
 * key follows the language. Fit returns the layout together with the style used for it, and
 * IsOverflowing tells whether the text failed to fit as designed. The language belongs to the
 * shared Localization object, so switching it reaches labels without a call on them.
 */
#include "UIFixture.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/Text.h"

namespace mm {
namespace {

class TextTest : public UIFixture {
protected:
    // Builds a canvas of its own for the label, so a test needing several labels in turn calls
    // Reset in between.
    Text* MakeText(glm::vec2 size, std::string text, TextOverflow overflow) {
        Text* label = MakeRect(MakeCanvas(), "Label", {0, 0}, size)->GetGameObject()->AddComponent<Text>();
        label->SetFontSize(32);
        label->SetText(std::move(text));
        label->SetOverflow(overflow);
        return label;
    }
    // Checks the width line by line but the height as a whole; half a unit of slack absorbs
    // rounding in the measured text.
    static bool FitsBox(const Text::Fitted& fitted, glm::vec2 box) {
        for (const TextLine& line : fitted.layout.lines)
            if (line.width > box.x + 0.5f) return false;
        return fitted.layout.size.y <= box.y + 0.5f;
    }
};

TEST_F(TextTest, OverflowModesKeepLongTextsInTheirBox) {
    const std::string longText = "Watch a short video to get double the reward today";
    const glm::vec2 box{300, 90};  // fits at about two thirds of the size
    struct Case {
        TextOverflow overflow;
        bool isInBox;
    };
    const Case cases[] = {
        {TextOverflow::Wrap, false}, {TextOverflow::Truncate, true}, {TextOverflow::ShrinkToFit, true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(int(k.overflow));
        Reset();
        Text* label = MakeText(box, longText, k.overflow);
        const Text::Fitted& fitted = label->Fit();
        ASSERT_NE(fitted.layout.font, nullptr) << "fonts missing";
        EXPECT_EQ(FitsBox(fitted, box), k.isInBox);
        // A truncated text lies within its box and still counts as overflowing, because part of it
        // was cut off.
        EXPECT_EQ(label->IsOverflowing(), k.overflow != TextOverflow::ShrinkToFit);
        if (k.overflow == TextOverflow::Truncate)
            EXPECT_EQ(fitted.layout.lines.back().text.back(), U'\u2026');
        if (k.overflow == TextOverflow::ShrinkToFit) {
            EXPECT_LT(fitted.style.pixelSize, 32);
            // One size up would not fit: the largest fitting size was chosen.
            TextStyle bigger = fitted.style;
            // Lays the same text out one pixel larger, at the same wrap width, to show that
            // shrinking went no further than needed.
            ++bigger.pixelSize;
            EXPECT_FALSE(FitsBox({TextLayout::Build(longText, bigger, box.x), bigger}, box));
        }
    }
}

TEST_F(TextTest, ShortTextIsLeftAloneAndSizedForTheScreen) {
    for (TextOverflow overflow : {TextOverflow::Wrap, TextOverflow::Truncate, TextOverflow::ShrinkToFit}) {
        Reset();
        Text* label = MakeText({400, 80}, "Shop", overflow);
        EXPECT_FALSE(label->IsOverflowing());
        EXPECT_EQ(label->Fit().layout.lines.size(), 1u);
        // The argument is the screen scale: 32 * 1.5 = 48 pixels, so glyphs are made at the size
        // they are shown.
        EXPECT_EQ(label->Fit(1.5f).style.pixelSize, 48);
    }
}

TEST_F(TextTest, ShrinkStopsAtTheReadableFloorAndReportsTheOverflow) {
    Text* label = MakeText({40, 20}, "Congratulations on your new car", TextOverflow::ShrinkToFit);
    // 32 * 0.6 = 19.2, so the floor is 20. The text is still too big for 40 x 20 there, and the
    // overflow is reported instead of shrinking further.
    EXPECT_EQ(label->Fit().style.pixelSize, 20);  // 60 % of 32, rounded up
    EXPECT_EQ(label->Fit().designedPixelSize, 32);
    EXPECT_TRUE(label->IsOverflowing());
}

TEST_F(TextTest, KeyedTextFollowsTheLanguage) {
    Localization& texts = Localization::Shared();
    texts.SetDirectory(MM_SOURCE_DIR "/tests/unit/ui/fixtures");
    // Stops the test if the fixture texts cannot be loaded, as the comparisons below would then
    // say nothing about the label.
    ASSERT_TRUE(texts.SetLanguage("en"));
    Text* label = MakeText({200, 50}, "", TextOverflow::Wrap);
    label->SetTextKey("Text_label_shop");
    EXPECT_EQ(label->GetText(), "Shop");
    ASSERT_TRUE(texts.SetLanguage("fr"));
    EXPECT_EQ(label->GetText(), "Boutique");
    // An inactive label misses the switch to English and keeps its French text until it is
    // activated again.
    label->GetGameObject()->SetActive(false);
    ASSERT_TRUE(texts.SetLanguage("en"));
    EXPECT_EQ(label->GetText(), "Boutique");  // hidden labels catch up when shown
    label->GetGameObject()->SetActive(true);
    EXPECT_EQ(label->GetText(), "Shop");
    label->SetText("12.5K");  // a fixed text ends the key
    // With the key dropped, a language change must no longer overwrite the text.
    ASSERT_TRUE(texts.SetLanguage("fr"));
    EXPECT_EQ(label->GetText(), "12.5K");
}

}  // namespace
}  // namespace mm
