/*
 * Drives one Localization object through language switches over JSON fixtures on disk and checks
 * lookups, formatting, the change event and error reports. Before each test the fixture sets the
 * directory and subscribes a counter, and a log capture beside it lets warnings and errors be
 * counted. Nothing is loaded until a test calls SetLanguage, so what a failed switch leaves behind
 * depends on whether an earlier one succeeded.
 */
#include "engine/i18n/Localization.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace mm {
namespace {

constexpr const char* kFixtures = MM_SOURCE_DIR "/tests/unit/i18n/fixtures";

class LocalizationTest : public ::testing::Test {
protected:
    void SetUp() override {
        _Texts.SetDirectory(kFixtures);
        _Texts.OnLanguageChanged.Add([this] { ++_Changes; });
    }

    Localization _Texts;
    LogCapture _Log;
    int _Changes = 0;
};

TEST_F(LocalizationTest, LooksUpTextsOfTheCurrentLanguage) {
    ASSERT_TRUE(_Texts.SetLanguage("en"));
    EXPECT_EQ(_Texts.Get("Text_label_shop"), "Shop");
    ASSERT_TRUE(_Texts.SetLanguage("fr"));
    EXPECT_EQ(_Texts.CurrentLanguage(), "fr");
    EXPECT_EQ(_Texts.Get("Text_label_shop"), "Boutique");
    EXPECT_EQ(_Texts.Format("Text_description_earning_each_sec", "1.5K"), "1.5K / s");
}

TEST_F(LocalizationTest, MissingKeyReadsAsTheKeyAndWarnsOncePerKey) {
    // Texts made before the language is loaded read as their keys without a warning.
    EXPECT_EQ(_Texts.Get("Text_label_music"), "Text_label_music");
    EXPECT_EQ(_Log.Count("\"Text_label_music\""), 0);
    ASSERT_TRUE(_Texts.SetLanguage("fr"));
    // Two missing keys are asked for in turn, so remembering only the last one would warn three
    // times for each instead of once.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(_Texts.Get("Text_label_music"), "Text_label_music");
        EXPECT_EQ(_Texts.Get("Text_label_sound"), "Text_label_sound");
    }
    EXPECT_EQ(_Log.Count("\"Text_label_music\""), 1);
    EXPECT_EQ(_Log.Count("\"Text_label_sound\""), 1);
    EXPECT_FALSE(_Texts.Has("Text_label_music"));
}

TEST_F(LocalizationTest, ChangeEventFiresOncePerSuccessfulSwitch) {
    EXPECT_TRUE(_Texts.SetLanguage("en"));
    EXPECT_EQ(_Changes, 1);
    EXPECT_TRUE(_Texts.SetLanguage("fr"));
    EXPECT_EQ(_Changes, 2);
    // One failure comes from a malformed file and the other from an unsupported code; neither may
    // fire the event or disturb the French texts.
    EXPECT_FALSE(_Texts.SetLanguage("de"));
    EXPECT_FALSE(_Texts.SetLanguage("es"));
    EXPECT_EQ(_Changes, 2);
    EXPECT_EQ(_Texts.CurrentLanguage(), "fr");
    EXPECT_EQ(_Texts.Get("Text_label_shop"), "Boutique");
}

TEST_F(LocalizationTest, BadFilesAreReportedWithFileAndKey) {
    struct Case {
        const char* code;
        std::vector<std::string> errorParts;
    };
    const Case cases[] = {
        {"de", {"de.json", "malformed JSON"}},     {"ru", {"ru.json", "\"Text_label_level\"", "number"}},
        {"ja", {"ja.json", "expected an object"}}, {"zh-CHS", {"zh-CHS.json", "cannot open"}},
        {"es", {"unsupported language \"es\""}},
    };
    // A language has to be in place first. Otherwise a failed switch would load the fallback, and
    // the check for "en" would pass without showing that the old language was kept.
    ASSERT_TRUE(_Texts.SetLanguage("en"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        _Log.Clear();
        EXPECT_FALSE(_Texts.SetLanguage(c.code));
        for (const std::string& part : c.errorParts) {
            EXPECT_NE(_Texts.LastError().find(part), std::string::npos) << _Texts.LastError();
            EXPECT_TRUE(_Log.Contains(part));
        }
        EXPECT_EQ(_Log.CountLevel(LogLevel::Error), 1);
        EXPECT_EQ(_Texts.CurrentLanguage(), "en");
    }
}

TEST_F(LocalizationTest, FirstSwitchThatFailsLoadsTheFallback) {
    // The call reports failure even though English is then loaded. Loading the fallback must not
    // wipe the error about de.json, and it fires the change event once.
    EXPECT_FALSE(_Texts.SetLanguage("de"));
    EXPECT_EQ(_Texts.CurrentLanguage(), "en");
    EXPECT_EQ(_Texts.Get("Text_label_shop"), "Shop");
    EXPECT_NE(_Texts.LastError().find("de.json"), std::string::npos);
    EXPECT_EQ(_Changes, 1);
}

TEST_F(LocalizationTest, BrokenPlaceholdersReturnTheTextUnformatted) {
    ASSERT_TRUE(_Texts.SetLanguage("en"));
    // The placeholder is never closed, so the argument 5 is not used.
    EXPECT_EQ(_Texts.Format("Text_label_broken", 5), "Coins {0");
    EXPECT_EQ(_Log.CountLevel(LogLevel::Error), 1);
}

}  // namespace
}  // namespace mm
