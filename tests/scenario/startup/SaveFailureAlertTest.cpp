// A disk that fills up while the player is on the board: the message box tells once, in the
// player's language, that progress cannot be saved, and not again that session.

#include "engine/core/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "src/features/message/MessageManager.h"
#include "src/settings/ApplicationLanguage.h"
#include "src/startup/LoadingManager.h"
#include "tests/harness/FullDisk.h"
#include "tests/harness/GameHarness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace mm;

namespace {

bool IsOnTheBoard(GameHarness& game) {
    LoadingManager* loading = LoadingManager::Instance();
    return game.ActiveSceneName() == "Scene-Dev" && loading && !loading->IsLoading();
}

// Every message the box is asked to show from now on in this scene.
void Watch(std::vector<std::string>& shown) {
    MessageManager::Instance()->TextChanged() += [&shown](const std::string& text) { shown.push_back(text); };
}

TEST(SaveFailureAlertTest, AFullDiskIsToldOnceInThePlayersLanguage) {
    struct Case {
        const char* language;
        const char* text;
    };
    for (const Case& c : {Case{"en", "Storage is full: your progress can't be saved right now."},
                          Case{"de", "Speicher voll: Dein Fortschritt wird gerade nicht gespeichert."}}) {
        SCOPED_TRACE(c.language);
        GameHarness game;
        ASSERT_TRUE(game.Boot()) << game.Error();
        ASSERT_TRUE(game.StepUntil([&] { return IsOnTheBoard(game); }));
        ApplicationLanguage::Instance()->ChangeLanguage(c.language);
        std::vector<std::string> shown;
        Watch(shown);
        game.StepSeconds(1);
        ASSERT_FALSE(PlayerPrefs::IsSaveFailing());
        EXPECT_TRUE(shown.empty()) << "nothing to tell while the store can be written";
        {
            FullDisk full;
            PlayerPrefs::SetInt("save_failure_probe", 1);  // a change the next commit must write
            ASSERT_TRUE(game.StepUntil([] { return MessageManager::Instance()->IsShown(); }));
            EXPECT_TRUE(PlayerPrefs::IsSaveFailing());
            EXPECT_EQ(MessageManager::Instance()->MessageText(), c.text);
            game.StepSeconds(12);  // two more failed retries
            EXPECT_EQ(shown, std::vector<std::string>{c.text});

            // Back on the board after another scene: still failing, but already told.
            SceneManager::LoadScene("Scene-Loading");
            game.StepFrames(1);
            ASSERT_TRUE(game.StepUntil([&] { return IsOnTheBoard(game); }));
            std::vector<std::string> shownAgain;
            Watch(shownAgain);
            game.StepSeconds(6);
            EXPECT_TRUE(PlayerPrefs::IsSaveFailing());
            EXPECT_TRUE(shownAgain.empty());
        }
    }
}

}  // namespace
