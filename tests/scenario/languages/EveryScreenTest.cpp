// Every screen and popup of the shipped game in each of the six languages, with the widest
// amounts the game can reach: no text runs over its box or into its neighbours, none is shrunk
// past the readable floor or broken inside a word, and no English is left in a language
// written in another script. A failure names the language, the screen and the text.

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/TextLayout.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutCheck.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/ads/AdManagerExtension.h"
#include "src/ads/RateGameScript.h"
#include "src/ads/UIAdCard.h"
#include "src/board/EarningManager.h"
#include "src/board/GameManager.h"
#include "src/data/GameData.h"
#include "src/data/PlayerData.h"
#include "src/features/bonus/BonusManager.h"
#include "src/features/bonus/UIBonusManager.h"
#include "src/features/hud/UIGameManager.h"
#include "src/features/mergereward/MergeRewardManager.h"
#include "src/features/mergereward/UIMergeRewardManager.h"
#include "src/features/message/MessageManager.h"
#include "src/features/message/MessageManagerExtension.h"
#include "src/features/offline/OfflineManager.h"
#include "src/features/shop/UIShopManager.h"
#include "src/features/supermerge/SuperMergeManager.h"
#include "src/features/supermerge/UISuperMergeManager.h"
#include "src/features/unlock/UIUnlockManager.h"
#include "src/features/unlock/UnlockManager.h"
#include "src/parking/EnvironmentController.h"
#include "src/parking/EnvironmentWinPanel.h"
#include "src/parking/GameController.h"
#include "src/parking/GameUIController.h"
#include "src/parking/LevelController.h"
#include "src/parking/SettingsPanel.h"
#include "src/parking/TutorialController.h"
#include "src/parking/UITouchHandler.h"
#include "src/parkingdata/StoreUIController.h"
#include "src/pathlevels/IngameUi.h"
#include "src/settings/ApplicationLanguage.h"
#include "src/settingsui/UILanguageManager.h"
#include "src/shell/ActionManagerExtension.h"
#include "src/shell/Contains.h"
#include "src/startup/ApplicationManager.h"
#include "tests/harness/BoardPlay.h"
#include "tests/harness/GameHarness.h"
#include "tests/harness/ScreenShape.h"
#include "tests/scenario/parking/ParkingPlay.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

using namespace mm;

namespace {

// A tall phone with a notch and a home bar: its canvases are narrower than designed.
const ScreenShape kNotchedPhone{"notched", {1080, 2340}, {0, 132, 0, 60}};

struct Screen {
    const char* name;
    std::function<void()> open;
    std::function<void()> close = [] {};  // besides the popup registered as the open one
};

// What the check found, per language: each fault once, however many screens show it.
class Findings {
public:
    void Add(const std::string& language, const std::string& screen, const std::string& fault) {
        if (_Seen[language].insert(fault).second) _Lines[language].push_back(screen + ": " + fault);
    }
    size_t Count(const std::string& language) const {
        return _Lines.contains(language) ? _Lines.at(language).size() : 0;
    }
    std::string Text(const std::string& language) const {
        std::string text;
        if (_Lines.contains(language))
            for (const std::string& line : _Lines.at(language)) text += "\n  " + line;
        return text;
    }

private:
    std::map<std::string, std::set<std::string>> _Seen;
    std::map<std::string, std::vector<std::string>> _Lines;
};

// Names stay names in every language: the cars' and the game's own.
bool IsName(const std::string& word) {
    if (word == "Merge" || word == "Motors") return true;
    for (const auto& car : GameData::Current().ItemNodes._ItemNodeDatas)
        if (car.Name.find(word) != std::string::npos) return true;
    return false;
}

// Languages written in their own script show no Latin words: a run of two or more Latin letters
// is English left over, except a unit suffix after a number ("12.5aa"), a multiplier ("x2") and
// a name.
std::string LatinWordIn(const std::string& text) {
    const std::u32string chars = TextLayout::DecodeUtf8(text);
    auto isLatin = [](char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); };
    for (size_t i = 0; i < chars.size();) {
        if (!isLatin(chars[i])) {
            ++i;
            continue;
        }
        size_t end = i;
        while (end < chars.size() && isLatin(chars[end])) ++end;
        const bool isSuffix = i > 0 && chars[i - 1] >= U'0' && chars[i - 1] <= U'9' && end - i <= 2;
        const bool isMultiplier = end - i == 1 && (chars[i] == U'x' || chars[i] == U'X');
        if (end - i >= 2 && !isSuffix && !isMultiplier) {
            std::string word;
            for (size_t k = i; k < end; ++k) word.push_back(static_cast<char>(chars[k]));
            if (!IsName(word)) return word;
        }
        i = end;
    }
    return {};
}

bool IsOwnScript(const std::string& language) {
    return language == "ru" || language == "ja" || language == "zh-CHS";
}

// With MM_LANGUAGE_PICTURES set to a folder the game draws, and each checked screen is kept
// there as "<language> <screen>.png" for people to look at.
const char* PictureFolder() {
    return std::getenv("MM_LANGUAGE_PICTURES");
}

// Inspects every root canvas on screen.
void Inspect(const std::string& language, const std::string& screen, Findings& findings) {
    for (Canvas* canvas : World::FindObjectsOfType<Canvas>()) {
        if (!canvas->IsRoot()) continue;
        for (const LayoutReport& report : LayoutCheck::Inspect(canvas->GetTransform()))
            findings.Add(language, screen, report.ToString());
        if (!IsOwnScript(language)) continue;
        for (Text* text : canvas->GetGameObject()->GetComponentsInChildren<Text>()) {
            if (!text->IsActiveAndEnabled()) continue;
            if (std::string word = LatinWordIn(text->GetText()); !word.empty())
                findings.Add(language, screen,
                             "English left: \"" + text->GetText() + "\" on " + text->GetGameObject()->Name());
        }
    }
}

// The widest unit suffix of the table as the HUD's font draws it.
int WidestUnit() {
    const auto& units = GameData::Current().Units._UnitProperties;
    TextStyle style;
    int widest = 0;
    float width = 0;
    for (const UnitProperty& unit : units) {
        const float w = TextLayout::Measure(unit.Extension, style).x;
        if (w > width) width = w, widest = unit.Id + 1;
    }
    return widest;
}

// The largest amounts a long-time player shows: counters full of the widest digits and suffix.
void GiveWidestAmounts() {
    const int unit = WidestUnit();
    PlayerData::Coins = 888.888, PlayerData::CoinUnit = unit;
    PlayerData::Coca = 888.8, PlayerData::CocaUnit = unit;
    // A track earning the widest amount per second, put on it once.
    static const ItemNodeData widestEarner{.ProfitPerSec = 888.888f, .ProfitPerSecUnit = unit};
    if (EarningManager* earning = EarningManager::Instance(); earning && earning->CountInMining() == 0)
        earning->RegisterData(&widestEarner);
    PlayerData::Diamonds = 888888;
    PlayerData::Level = 49;
    PlayerData::Exp = 8099999;
    Contains::ExpNeedReach = 8100000;
    for (auto id : {ActionEnums::ActionID::RefreshUICoins, ActionEnums::ActionID::RefreshUICoca,
                    ActionEnums::ActionID::RefreshUIDiamonds})
        ActionManagerExtension::PostActionEvent(nullptr, id);
    if (UIGameManager* hud = UIGameManager::Instance()) {
        hud->UpdateTextLevel();
        hud->UpdateTextExp();
        hud->UpdateTextProfitPerSec();
    }
}

void Settle(GameHarness& game) {
    game.StepSeconds(1);
}

const std::vector<Screen>& MergeScreens() {
    auto hud = [] { return UIGameManager::Instance(); };
    static const std::vector<Screen> screens = {
        {"HUD", [] {}},
        {"shop: cars", [=] { hud()->OpenShop(); }},
        {"shop: upgrades",
         [=] {
             hud()->OpenShop();
             if (auto* shop = World::FindObjectOfType<UIShopManager>()) shop->EnableTabOther();
         }},
        {"speed-up", [=] { hud()->OpenSpeedUp(); }},
        {"exchange", [=] { hud()->OpenTradeCoca(); }},
        {"diamond shop", [=] { hud()->OpenDiamondsShop(); }},
        {"wheel", [=] { hud()->OpenWheelLucky(); }},
        {"settings", [=] { hud()->OpenSettings(); }},
        {"language",
         [] {
             if (auto* languages = World::FindObjectOfType<UILanguageManager>()) languages->EnableHud();
         }},
        {"missions", [=] { hud()->OpenMission(); }},
        {"equipment", [=] { hud()->OpenEquipment(); }},
        {"bonus",
         [] {
             if (BonusManager::Instance()) BonusManager::Instance()->EnableBonusManager();
         }},
        {"new car",
         [] {
             if (UnlockManager::Instance()) UnlockManager::Instance()->UnlockItemLevel(20);
         }},
        {"merge reward",
         [] {
             if (MergeRewardManager::Instance())
                 MergeRewardManager::Instance()->MergeReward(888.888, WidestUnit());
         },
         [] {
             if (MergeRewardManager::Instance()) MergeRewardManager::Instance()->DisableHud();
         }},
        {"super merge",
         [] {
             if (SuperMergeManager::Instance()) SuperMergeManager::Instance()->MergeItemLevel(19);
         },
         [] {
             if (SuperMergeManager::Instance()) SuperMergeManager::Instance()->CloseAfterSuperMerge();
         }},
        {"offline earnings",
         [] {
             if (OfflineManager::Instance())
                 OfflineManager::Instance()->EnableOfflineProfit(888.888, WidestUnit());
         }},
        {"alert: mission",
         [] {
             MessageManagerExtension::ShowMessage(nullptr,
                                                  ApplicationLanguage::Text_description_mission_not_complete);
         }},
        {"alert: parking full",
         [] {
             MessageManagerExtension::ShowMessage(nullptr,
                                                  ApplicationLanguage::Text_description_no_more_park);
         }},
        {"alert: progress not saved",
         [] {
             MessageManagerExtension::ShowMessage(nullptr, ApplicationLanguage::Text_description_cannot_save);
         }},
        {"rating prompt",
         [] {
             if (RateGameScript::Instance()) RateGameScript::Instance()->EnableHub();
         },
         [] {
             if (RateGameScript::Instance()) RateGameScript::Instance()->DisableHub();
         }},
        {"path-level invitation",
         [] {
             if (RateGameScript::Instance()) RateGameScript::Instance()->EnableParkingTimeHub();
         },
         [] {
             if (RateGameScript::Instance()) RateGameScript::Instance()->DisableParkingTimeHub();
         }},
    };
    return screens;
}

// The parking puzzle: its start panel, the field with its HUD, its settings, both store pages and
// the win panel.
const std::vector<Screen>& ParkingScreens() {
    static const std::vector<Screen> screens = {
        {"start", [] {}},
        {"settings",
         [] {
             if (auto* settings = World::FindObjectOfType<SettingsPanel>()) settings->Open();
         },
         [] {
             if (auto* settings = World::FindObjectOfType<SettingsPanel>()) settings->Close();
         }},
        {"store: cars",
         [] {
             if (auto* store = Orvane::StoreUIController::instance) {
                 store->OpenStore();
                 store->SelectType(Orvane::StoreProductType::CharacterSkin);
             }
         },
         [] {
             if (auto* store = Orvane::StoreUIController::instance) store->CloseStore();
         }},
        {"store: places",
         [] {
             if (auto* store = Orvane::StoreUIController::instance) {
                 store->OpenStore();
                 store->SelectType(Orvane::StoreProductType::EnvironmentSkin);
             }
         },
         [] {
             if (auto* store = Orvane::StoreUIController::instance) store->CloseStore();
         }},
    };
    return screens;
}

class EveryScreenTest : public ::testing::Test {
protected:
    explicit EveryScreenTest(HarnessOptions options = {}) : game(WithPictures(options)) {}

    static HarnessOptions WithPictures(HarnessOptions options) {
        options.isVideoNone = PictureFolder() == nullptr;
        return options;
    }

    void Check(const std::string& language, const std::string& screen) {
        if (const char* folder = PictureFolder())
            if (std::optional<Bitmap> frame = game.Capture())
                frame->SavePng(std::string(folder) + "/" + language + " " + screen + ".png");
        Inspect(language, screen, findings);
    }
    void SetUp() override { ASSERT_TRUE(BootReturningPlayer(game)) << game.Error(); }

    void SwitchLanguage(std::string_view code) {
        ApplicationLanguage::Instance()->ChangeLanguage(code);
        game.StepFrames(2);
    }

    // Opens each screen in each language and checks it; `leave` closes what any screen opened.
    void CheckEachLanguage(const std::string& scene, const std::vector<Screen>& screens,
                           const std::function<void()>& leave) {
        for (std::string_view code : LanguageEnums::LanguageKey) {
            const std::string language(code);
            SwitchLanguage(code);
            for (const Screen& screen : screens) {
                GiveWidestAmounts();
                screen.open();
                Settle(game);
                Check(language, scene + " " + screen.name);
                screen.close();
                leave();
            }
        }
    }

    // Each language enters a path level from the merge board; `where` starts each screen's name.
    void CheckPathLevelScreens(const std::string& where) {
        for (std::string_view code : LanguageEnums::LanguageKey) {
            const std::string language(code);
            SwitchLanguage(code);
            ASSERT_TRUE(GameManager::Instance());
            GameManager::Instance()->OpenParkingCarMode(0);
            ASSERT_TRUE(game.StepUntil([&] {
                return game.ActiveSceneName().rfind("Path-Level-", 0) == 0 && game.Find<IngameUi>();
            }));
            game.StepSeconds(1);
            Check(language, where + "path level start");
            if (GameObject* start = World::Find("Tap To Start"))
                game.Tap(start->GetComponent<RectTransform>()->ScreenPosition());
            game.StepSeconds(1);
            Check(language, where + "path level");
            game.Find<IngameUi>()->Levelcomplete();
            game.StepSeconds(2);
            Check(language, where + "path level complete");
            game.Find<IngameUi>()->menuBackMainScreen();
            ASSERT_TRUE(WaitForMergeBoard(game));
        }
    }

    // Closes whatever a merge screen opened.
    void LeaveMergeScreen() {
        if (IDialog* open =
                ApplicationManager::Instance() ? ApplicationManager::Instance()->OpenDialog() : nullptr)
            open->DisableHud();
        if (IDialog* language = World::FindObjectOfType<UILanguageManager>()) language->DisableHud();
        if (MessageManager* message = MessageManager::Instance()) message->DisableHud();
        // Closing a popup may suggest a break a moment later; that box is checked as a screen of
        // its own, so it does not stay over the next screen.
        game.StepSeconds(0.5f);
        if (MessageManager* message = MessageManager::Instance()) message->DisableHud();
    }

    void ExpectNoFindings() {
        for (std::string_view code : LanguageEnums::LanguageKey) {
            const std::string language(code);
            std::printf("layout reports in %s: %zu\n", language.c_str(), findings.Count(language));
            EXPECT_EQ(findings.Count(language), 0u) << language << ":" << findings.Text(language);
        }
    }

    GameHarness game;
    Findings findings;
};

TEST_F(EveryScreenTest, TheMergeGameReadsWellInEveryLanguage) {
    CheckEachLanguage("merge", MergeScreens(), [&] { LeaveMergeScreen(); });
    ExpectNoFindings();
}

// The same on a tall phone with a notch and a home bar: the canvases are narrower there.
TEST_F(EveryScreenTest, TheMergeGameReadsWellOnATallNotchedPhone) {
    UseScreen(game, kNotchedPhone);
    CheckEachLanguage("merge on a notched phone", MergeScreens(), [&] { LeaveMergeScreen(); });
    ExpectNoFindings();
}

// The parking puzzle and the path levels take the language chosen on the merge board, so each
// language enters them from there. The parking checks play the scenarios' first level (known
// cars) to its win panel.
class EveryParkingScreenTest : public EveryScreenTest {
protected:
    EveryParkingScreenTest() : EveryScreenTest({.assetsDir = assets}) {}
    static void SetUpTestSuite() { assets = MakeParkingAssets(); }
    static void TearDownTestSuite() { std::filesystem::remove_all(assets); }

    void WinFirstLevel() {
        const glm::vec2 up{0, -160}, down{0, 160}, right{160, 0};
        for (auto [car, move] : {std::pair{0, up}, std::pair{1, down}, std::pair{0, right}}) {
            SwipeCar(game, car, move);
            ASSERT_TRUE(WaitForInput(game, 3));
            game.StepSeconds(0.6f);
        }
        ASSERT_TRUE(game.StepUntil([] { return GameController::WinStage; }, 8));
        ASSERT_TRUE(WaitForInput(game, 8)) << "the coins never reached the panel";
        game.StepSeconds(2);  // "tap anywhere" follows the buttons
    }

    // Each language enters the puzzle from the merge board; `where` starts each screen's name.
    void CheckParkingScreens(const std::string& where) {
        for (std::string_view code : LanguageEnums::LanguageKey) {
            const std::string language(code);
            SwitchLanguage(code);
            ASSERT_TRUE(OpenParking(game));
            for (const Screen& screen : ParkingScreens()) {
                screen.open();
                Settle(game);
                Check(language, where + "parking " + screen.name);
                screen.close();
                game.StepSeconds(0.5f);
            }
            ASSERT_TRUE(StartLevel(game));
            Check(language, where + "parking field");
            // The first gate's walkthrough line, in its place over the field.
            if (Text* tip = game.Find<TutorialController>()->tipText.Get()) {
                tip->SetTextKey("Text_description_parking_gate_tutorial");
                tip->GetGameObject()->SetActive(true);
                Check(language, where + "parking gate tip");
                tip->GetGameObject()->SetActive(false);
            }
            WinFirstLevel();
            Check(language, where + "parking win panel");
            if (auto* hud = World::FindObjectOfType<GameUIController>()) hud->BackButton();
            ASSERT_TRUE(WaitForMergeBoard(game));
        }
    }

    static inline std::string assets;
};

TEST_F(EveryParkingScreenTest, TheParkingPuzzleReadsWellInEveryLanguage) {
    CheckParkingScreens("");
    ExpectNoFindings();
}

TEST_F(EveryParkingScreenTest, TheParkingPuzzleReadsWellOnATallNotchedPhone) {
    UseScreen(game, kNotchedPhone);
    CheckParkingScreens("on a notched phone: ");
    ExpectNoFindings();
}

TEST_F(EveryScreenTest, ThePathLevelsReadWellInEveryLanguage) {
    CheckPathLevelScreens("");
    ExpectNoFindings();
}

TEST_F(EveryScreenTest, ThePathLevelsReadWellOnATallNotchedPhone) {
    UseScreen(game, kNotchedPhone);
    CheckPathLevelScreens("on a notched phone: ");
    ExpectNoFindings();
}

class EveryAdCardTest : public EveryScreenTest {
protected:
    EveryAdCardTest() : EveryScreenTest({.adNetwork = AdNetworkChoice::House}) {}
};

TEST_F(EveryAdCardTest, TheAdCardReadsWellInEveryLanguage) {
    UIAdCard* card = game.Find<UIAdCard>();
    ASSERT_TRUE(card);
    for (std::string_view code : LanguageEnums::LanguageKey) {
        const std::string language(code);
        SwitchLanguage(code);
        ASSERT_TRUE(game.StepUntil([] { return AdManagerExtension::IsRewardVideoAvailable(nullptr); }));
        AdManagerExtension::ExecuteRewardAds(nullptr, [] {});
        game.StepSeconds(1);
        Check(language, "ad card");
        Transform* close = World::Find("Ad Card")->GetTransform()->Find("Root/Panel/Close");
        ASSERT_TRUE(close);
        ASSERT_TRUE(game.StepUntil([&] { return close->GetGameObject()->ActiveInHierarchy(); }, 40));
        Check(language, "ad card at its end");
        card->TapClose();
        game.StepSeconds(1);
    }
    ExpectNoFindings();
}

}  // namespace
