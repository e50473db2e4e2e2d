// The language files: each has exactly the interface keys, no empty text, the placeholders of
// the English text, and texts short enough for their kind of label.

#include "src/settings/ApplicationLanguage.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <map>
#include <regex>
#include <set>

namespace mm {
namespace {

using Texts = std::map<std::string, std::string>;

// Parses one language file into a sorted map. A missing or malformed file makes the parse throw,
// which ends the calling test, so the path is reported first. A value that is not a string throws
// too.
Texts Read(std::string_view code) {
    const std::string path = std::string(MM_SOURCE_DIR "/assets/i18n/") + std::string(code) + ".json";
    std::ifstream file(path);
    EXPECT_TRUE(file) << path;
    const nlohmann::json json = nlohmann::json::parse(file);
    Texts texts;
    for (const auto& [key, value] : json.items()) texts[key] = value.get<std::string>();
    return texts;
}

// Collects the numbered placeholders as a multiset, so a translation may reorder them but not drop
// or repeat one: "{0} of {1}" equals "{1}: {0}", while "{0} {0}" differs from "{0}".
std::multiset<std::string> Placeholders(const std::string& text) {
    static const std::regex placeholder(R"(\{\d+\})");
    std::multiset<std::string> found;
    for (std::sregex_iterator it(text.begin(), text.end(), placeholder), end; it != end; ++it)
        found.insert(it->str());
    return found;
}

// Counts the bytes that do not have the UTF-8 continuation form 10xxxxxx, so a two-byte "é" or a
// three-byte Japanese character counts as one.
size_t CodePoints(const std::string& text) {
    return std::count_if(text.begin(), text.end(),
                         [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
}

// Labels sit on buttons, tabs and titles; descriptions get a line or two of a popup.
size_t LengthLimit(std::string_view key) {
    return key.starts_with("Text_label_") ? 20 : 64;
}

TEST(LanguageFilesTest, EnglishHasExactlyTheInterfaceKeys) {
    std::set<std::string> expected(ApplicationLanguage::Keys.begin(), ApplicationLanguage::Keys.end());
    // The set swallows duplicates, so a smaller size than the key list reveals a repeated key.
    EXPECT_EQ(expected.size(), ApplicationLanguage::Keys.size()) << "a key is declared twice";
    std::set<std::string> keys;
    for (const auto& [key, text] : Read("en")) keys.insert(key);
    EXPECT_EQ(keys, expected);
}

TEST(LanguageFilesTest, EveryLanguageMatchesEnglish) {
    const Texts english = Read("en");
    for (std::string_view code : LanguageEnums::LanguageKey) {
        SCOPED_TRACE(code);
        const Texts texts = Read(code);
        for (const auto& [key, source] : english) {
            SCOPED_TRACE(key);
            auto found = texts.find(key);
            // Has to be an ASSERT: the next line dereferences the iterator. The first missing key
            // therefore ends the test, and later languages are not checked in that run.
            ASSERT_NE(found, texts.end()) << "missing";
            const std::string& text = found->second;
            EXPECT_FALSE(text.empty());
            EXPECT_EQ(Placeholders(text), Placeholders(source));
            EXPECT_LE(CodePoints(text), LengthLimit(key)) << text;
        }
        // The loop above finds keys the translation lacks; this one finds keys that English lacks.
        for (const auto& [key, text] : texts) EXPECT_TRUE(english.contains(key)) << "unknown key " << key;
    }
}

}  // namespace
}  // namespace mm
