/*
 * Runs the application manager against the real game tables, an in-memory preference store and a
 * message box, with time moved by hand. The fixture loads the data before it creates the manager,
 * whose creation copies limits and settings from it. The tests then act through the manager or
 * through application events such as pausing, and read the results from shared static state.
 * Because that state outlives a test, the teardown resets the runtime, store, time and clock.
 */
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/storage/PlayerPrefs.h"
#include "src/data/GameConfig.h"
#include "src/data/GameData.h"
#include "src/data/PlayerData.h"
#include "src/features/message/MessageManager.h"
#include "src/settings/ApplicationLanguage.h"
#include "src/shell/Contains.h"
#include "src/shell/Helper.h"
#include "src/startup/ApplicationManager.h"

#include <gtest/gtest.h>

#include <set>

using namespace mm;

namespace {

// Only counts how often it is closed. It does not unregister itself, so the manager's slot changes
// through the test's own calls alone.
struct FakeDialog : IDialog {
    int closed = 0;
    void DisableHud() override { ++closed; }
    void EnableHud() override {}
};

class ApplicationManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlayerPrefs::OpenInMemory();
        GameDataResult data = GameData::Load(std::string(MM_SOURCE_DIR) + "/assets/data/");
        ASSERT_TRUE(data.IsOk()) << data.Error;
        GameData::SetCurrent(data.Data);
        PlayerData::Load();
        // The message box exists before the manager, which shows its alerts there.
        messages = GameObject::Create("Message")->AddComponent<MessageManager>();
        manager = GameObject::Create("Application")->AddComponent<ApplicationManager>();
    }
    void TearDown() override {
        // Objects go first, while the store is still open, in case one saves as it is destroyed.
        // The clock's offset and stop are global and would otherwise reach the next test.
        Runtime::Shutdown();
        PlayerPrefs::Close();
        Time::Reset();
        Clock::SetOffset({});
        Clock::Resume();
    }
    void Seconds(float s) {
        // Four steps make a second; a remainder shorter than a quarter second is dropped.
        for (int i = 0; i < static_cast<int>(s * 4); ++i) Runtime::Step(0.25f);
    }

    MessageManager* messages = nullptr;
    ApplicationManager* manager = nullptr;
};

TEST_F(ApplicationManagerTest, CreationConfiguresTheGame) {
    EXPECT_EQ(Application::TargetFrameRate(), 60);
    EXPECT_FALSE(Application::MultiTouchEnabled());
    EXPECT_EQ(GameConfig::_MaxLevel, GameData::Current().Levels.GetMaxLevel());
    EXPECT_EQ(GameConfig::_MaxLevelItem, GameData::Current().ItemNodes.GetMaxLevel());
    EXPECT_EQ(Contains::ExpNeedReach, GameData::Current().Levels.GetExpWithLevel(PlayerData::Level));
    EXPECT_TRUE(manager->IsUpdate());
}

TEST_F(ApplicationManagerTest, AtMostOnePopupIsOpen) {
    FakeDialog first, second;
    manager->SetDialog(&first);
    EXPECT_TRUE(manager->IsDialogEnable);
    manager->SetDialog(&second);  // opening the second closes the first
    EXPECT_EQ(first.closed, 1);
    EXPECT_EQ(manager->OpenDialog(), &second);
    manager->UnSetDialog(&first);  // no longer registered: the flag still clears
    EXPECT_FALSE(manager->IsDialogEnable);
    EXPECT_EQ(manager->OpenDialog(), &second);
    manager->UnSetDialog(&second);
    EXPECT_EQ(manager->OpenDialog(), nullptr);
    // Taking a dialog out of the slot does not close it; only being replaced by another does.
    EXPECT_EQ(second.closed, 0);
}

TEST_F(ApplicationManagerTest, PauseStampsTheMomentThePlayerLeft) {
    // Stopped: the stamp and the text it is compared with must fall in the same second.
    Clock::Stop(std::chrono::time_point_cast<std::chrono::seconds>(std::chrono::system_clock::now()));
    // Thirty hours ahead, so a stamp left over from the setup could not match.
    Clock::SetOffset(std::chrono::hours(30));
    Application::SetPaused(true);
    EXPECT_EQ(PlayerData::_LastTimeOnline, Helper::GetUtcTimeString());
    Application::SetPaused(false);
    // Cleared and loaded again to show that pausing also saved the stamp.
    PlayerData::_LastTimeOnline.clear();
    PlayerData::Load();
    EXPECT_EQ(PlayerData::_LastTimeOnline, Helper::GetUtcTimeString());
}

TEST_F(ApplicationManagerTest, MemoryIsCleanedEveryMinuteUntilTheManagerGoes) {
    int cleanings = 0;
    // The hook list is global and the handler refers to a local counter, so it is registered under
    // this test and removed at the end.
    Resources::UnloadHooks() += Delegate<void()>([&] { ++cleanings; }, this);
    Seconds(59);
    EXPECT_EQ(cleanings, 0);
    // 59 + 62 = 121 seconds pass the marks at 60 and 120, hence two cleanings. Another 61 would
    // pass 180, but the manager is gone by then.
    Seconds(62);
    EXPECT_EQ(cleanings, 2);
    GameObject::Destroy(manager->GetGameObject());
    Seconds(61);
    EXPECT_EQ(cleanings, 2);
    Resources::UnloadHooks().RemoveTarget(this);
}

TEST_F(ApplicationManagerTest, FullParkingAlertPicksOneOfTwoTexts) {
    ApplicationLanguage::Text_description_no_more_park = "Full";
    ApplicationLanguage::Text_description_recycle_car = "Recycle";
    ApplicationLanguage::Text_description_mission_not_complete = "Not yet";
    std::set<std::string> seen;
    // The choice is random. Twenty seeds give both texts a chance to appear, and the set shows
    // that no third one does.
    for (uint32_t seed = 0; seed < 20; ++seed) {
        Random::Seed(seed);
        manager->AlertNoMorePark();
        seen.insert(messages->MessageText());
    }
    EXPECT_EQ(seen, (std::set<std::string>{"Full", "Recycle"}));
    manager->AlertNoMissionAvailable();
    EXPECT_EQ(messages->MessageText(), "Not yet");
}

TEST_F(ApplicationManagerTest, AmountTextsUseTheUnitTable) {
    const Unit& units = GameData::Current().Units;
    // The unit argument counts from one and the table from zero, so unit 2 takes the extension at
    // index 1. Unit 0 has no extension and the number loses its decimals.
    EXPECT_EQ(manager->AppendFromUnit(12.3456, 2, true), "12.346" + units.GetExtensionWithIndex(1));
    EXPECT_EQ(manager->AppendFromUnit(12.5, 0, true), "12");
    EXPECT_EQ(manager->GetUnit(1), units.GetExtensionWithIndex(1));
}

}  // namespace
