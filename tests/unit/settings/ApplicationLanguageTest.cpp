// The interface language: start-up in the player's language, switching, the static texts, the
// RefreshLanguage announcement and the lookup of single keys.

#include "engine/i18n/Localization.h"
#include "engine/storage/PlayerPrefs.h"
#include "src/data/PlayerData.h"
#include "src/settings/ApplicationLanguage.h"
#include "src/settings/StringExtensions.h"
#include "src/shell/ActionManagerExtension.h"
#include "tests/unit/core/CoreFixture.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace mm {
namespace {

// Reads the JSON directly, so the expected texts do not pass through the Localization code under
// test. A missing file makes parse throw, which fails the test.
nlohmann::json ReadTexts(std::string_view code) {
    std::ifstream file(std::string(MM_SOURCE_DIR "/assets/i18n/") + std::string(code) + ".json");
    return nlohmann::json::parse(file);
}

// Every static field holds its key's text of `code`.
void ExpectTextsOf(std::string_view code) {
    const nlohmann::json texts = ReadTexts(code);
// The key list is expanded with this macro into one check per key; the name serves as field, JSON
// key and failure label. A key that the language file lacks makes at() throw.
#define MM_TEXT_KEY(name) EXPECT_EQ(ApplicationLanguage::name, texts.at(#name).get<std::string>()) << #name;
#include "src/settings/ApplicationLanguageKeys.inc"
#undef MM_TEXT_KEY
}

// Runs the language owner against preferences held in memory and counts the RefreshLanguage
// announcements it makes.
class ApplicationLanguageTest : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        BuildSettings::Add("Scene-Test", [] {});
        SceneManager::LoadSceneImmediate(0);
        PlayerPrefs::OpenInMemory();
        PlayerPrefs::DeleteAll();
        Localization::Shared().SetDirectory(MM_SOURCE_DIR "/assets/i18n");
        // The dispatcher is in place before the listener registers and before a test starts the
        // language owner, so the announcement made during start-up is counted as well.
        GameObject::Create("ActionEventDispatcher")->AddComponent<ActionEventDispatcher>();
        ActionManagerExtension::RegisterActionEvent(nullptr, ActionEnums::ActionID::RefreshLanguage,
                                                    ActionCallback([this](const std::any&) { ++Posts; }));
    }
    void TearDown() override {
        PlayerPrefs::Close();
        CoreFixture::TearDown();
    }
    // Starts the language owner for a player whose stored language is `stored` (none: new player).
    ApplicationLanguage* Start(const char* stored = nullptr) {
        // The order matters: the preference is written first, then loaded into PlayerData, and the
        // component that starts from it comes last. With null nothing is written, so the key stays
        // absent as it is for a new player.
        if (stored) PlayerPrefs::SetString("PlayerLanguage", stored);
        PlayerData::Load();
        return GameObject::Create("ApplicationLanguage")->AddComponent<ApplicationLanguage>();
    }

    // Start itself adds one, so tests set this back to zero just before the step they measure.
    int Posts = 0;
};

TEST_F(ApplicationLanguageTest, StartsInTheStoredLanguageOrEnglish) {
    struct Case {
        const char* stored;
        // Codes are matched exactly: "es" is not supported and "EN" differs in case, so both end
        // in English like a player with nothing stored.
        std::string_view shown;
    } cases[] = {{nullptr, "en"}, {"ru", "ru"}, {"zh-CHS", "zh-CHS"}, {"es", "en"}, {"EN", "en"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "new player");
        Localization::Shared().SetLanguage("de");  // whatever an earlier scene showed
        Posts = 0;
        PlayerPrefs::DeleteAll();
        ApplicationLanguage* language = Start(c.stored);
        EXPECT_EQ(Localization::Shared().CurrentLanguage(), c.shown);
        ExpectTextsOf(c.shown);
        EXPECT_EQ(Posts, 1);
        // A frame is run after Destroy so that the old owner is gone before the next round; two
        // living owners could both announce.
        GameObject::Destroy(language->GetGameObject());
        Frames(1);
    }
}

TEST_F(ApplicationLanguageTest, SwitchingStoresTheCodeReloadsAllTextsAndAnnouncesOnce) {
    ApplicationLanguage* language = Start();
    for (size_t id = 0; id < LanguageEnums::LanguageKey.size(); ++id) {
        const std::string_view code = LanguageEnums::LanguageKey[id];
        SCOPED_TRACE(code);
        Posts = 0;
        // The index is cast to the enum, so LanguageKey has to list its codes in the order of the
        // LanguageId values.
        language->ChangeLanguage(static_cast<LanguageEnums::LanguageId>(id));
        EXPECT_EQ(PlayerPrefs::GetString("PlayerLanguage"), code);
        EXPECT_EQ(PlayerData::DefaultLanguage, code);
        ExpectTextsOf(code);
        EXPECT_EQ(Posts, 1);
    }
}

// A refused code must leave the stored preference, PlayerData and the shown texts in French and
// announce nothing, but it does log an error.
TEST_F(ApplicationLanguageTest, RefusedCodeChangesNothing) {
    ApplicationLanguage* language = Start("fr");
    Posts = 0;
    LogCapture log;
    language->ChangeLanguage("es");
    EXPECT_EQ(PlayerData::DefaultLanguage, "fr");
    EXPECT_EQ(PlayerPrefs::GetString("PlayerLanguage"), "fr");
    ExpectTextsOf("fr");
    EXPECT_EQ(Posts, 0);
    EXPECT_GT(log.CountLevel(LogLevel::Error), 0);
}

// The position in this list is the id that ChangeLanguage takes, so the order counts as much as
// the contents.
TEST_F(ApplicationLanguageTest, ListsTheSupportedLanguagesInPickerOrder) {
    ApplicationLanguage* language = Start();
    EXPECT_EQ(language->GetSizeLanguage(), 6);
    EXPECT_EQ(language->GetSupportLanguage(),
              std::vector<std::string>(LanguageEnums::LanguageKey.begin(), LanguageEnums::LanguageKey.end()));
}

TEST_F(ApplicationLanguageTest, DestroyedOwnerNoLongerFollowsSwitches) {
    ApplicationLanguage* language = Start();
    GameObject::Destroy(language->GetGameObject());
    Frames(1);
    Posts = 0;
    ASSERT_TRUE(Localization::Shared().SetLanguage("ja"));
    EXPECT_EQ(Posts, 0);
    // Localization is now Japanese, but the static fields still hold English because nobody is
    // left to refill them.
    ExpectTextsOf("en");
}

TEST_F(ApplicationLanguageTest, LocalizeReadsTheCurrentLanguageAndFallsBackToTheKey) {
    // No owner is started here: Localize reads from the shared Localization, not from the static
    // fields. An unknown key comes back unchanged, so a missing text shows up as its key.
    ASSERT_TRUE(Localization::Shared().SetLanguage("de"));
    EXPECT_EQ(StringExtensions::Localize("Text_label_music"), "Musik");
    EXPECT_EQ(StringExtensions::Localize("Text_label_no_such_text"), "Text_label_no_such_text");
}

}  // namespace
}  // namespace mm
