// The first game's guided tour and the idle hints, played on a real board with the HUD.

#include "tests/unit/tutorial/TutorialFixture.h"

namespace mm {
namespace {

class TutorialFlowTest : public TutorialFixture {
protected:
    enum class Step { Box, Merge, Earn, ItemBack };

    // Does what the hand asks for, the way the player would.
    void Perform(Step step) {
        switch (step) {
            case Step::Box:
                _Board->SetRandomTouchBoxReward();
                ReportAction();
                break;
            case Step::Merge: {
                const std::vector<glm::vec3> pair = _Board->GetRandomFreeToUseItemNode();
                ASSERT_EQ(pair.size(), 2u);
                Drag(pair[0], pair[1]);
                break;
            }
            case Step::Earn:
                Drag(_Board->GetPositionFreeItemNode(), _Board->GetPositionStartLine());
                break;
            case Step::ItemBack: {
                const glm::vec3 car = _Board->GetPositionBusyItemNode();
                Drag(car, car);
                break;
            }
        }
        Seconds(1);
    }
};

TEST_F(TutorialFlowTest, WalksAnEmptyBoardThroughEveryStepAndFinishes) {
    Boot();
    SkipMessages();
    const Step order[] = {Step::Box, Step::Box, Step::Merge, Step::Earn,  Step::ItemBack,
                          Step::Box, Step::Box, Step::Merge, Step::Merge, Step::Earn};
    for (size_t i = 0; i < std::size(order); ++i) {
        if (order[i] == Step::ItemBack) Seconds(3);
        SCOPED_TRACE(i);
        ASSERT_TRUE(IsShown("Hand"));
        ASSERT_EQ(HandClip(), order[i] == Step::Box || order[i] == Step::ItemBack ? "Press" : "Normal");
        Perform(order[i]);
    }
    // The messages lock both; the touch box also locks the board, the other steps only the HUD.
    std::vector<std::string> locks = {"ui-", "game-", "ui+", "game+"};
    for (Step step : order) {
        const bool isBox = step == Step::Box;
        locks.insert(locks.end(), {"ui-"});
        if (isBox) locks.push_back("game-");
        locks.push_back("ui+");
        if (isBox) locks.push_back("game+");
    }
    EXPECT_EQ(_Locks, locks);
    // Last the hand shows the trash, unlocked: the tour is already kept as done, a tap ends it.
    EXPECT_TRUE(PlayerData::IsTutorialCompleted(1));
    EXPECT_TRUE(IsShown("Hand"));
    EXPECT_EQ(HandClip(), "Normal");
    Seconds(0.5f);
    Tap();
    Seconds(0.5f);
    EXPECT_EQ(_Locks, locks);
    EXPECT_EQ(_Tutorial->GetTutorialId(), Id::None);
    EXPECT_FALSE(IsShown("Hand"));
    EXPECT_TRUE(_Log->Contains("[Ad Manager] Ad Manager Is Null!"));
}

// Steps whose target is missing end at once without locking; the tour goes on.
TEST_F(TutorialFlowTest, SkipsTheTouchBoxWhenThereIsNothingToPointAt) {
    struct Case {
        const char* name;
        bool isWithHud;
        bool isBoardFull;
    };
    for (const Case& c : {Case{"full board", true, true}, Case{"no HUD", false, false}}) {
        SCOPED_TRACE(c.name);
        Reset();
        _Locks.clear();
        PlayerPrefs::OpenInMemory();
        PlayerData::Load();
        Boot(false, c.isWithHud);
        if (c.isBoardFull) FillBoard();
        SkipMessages();
        Seconds(2);
        if (c.isBoardFull) {
            // Both touch-box steps were skipped: the merge step shows, locking only the HUD.
            EXPECT_EQ(HandClip(), "Normal");
            EXPECT_EQ(_Locks, (std::vector<std::string>{"ui-", "game-", "ui+", "game+", "ui-"}));
        } else {
            // No HUD and an empty board: only the trash can be shown, so the tour runs to it.
            Seconds(5);
            EXPECT_TRUE(PlayerData::IsTutorialCompleted(1));
            EXPECT_EQ(HandClip(), "Normal");
            Tap();
            Seconds(0.5f);
            EXPECT_FALSE(IsShown("Hand"));
            EXPECT_EQ(_Locks, (std::vector<std::string>{"ui-", "game-", "ui+", "game+"}));
        }
    }
}

// Any action that reports to the tour completes the step on screen, whatever the hand shows.
TEST_F(TutorialFlowTest, AnyReportedActionCompletesTheCurrentStep) {
    Boot();
    for (int i = 0; i < 2; ++i) _Board->SetRandomTouchBoxReward();
    SkipMessages();
    Perform(Step::Box);
    Perform(Step::Box);
    Perform(Step::Merge);
    // The hand now asks for a car on the track; a merge is done instead.
    ASSERT_EQ(HandClip(), "Normal");
    const std::vector<glm::vec3> pair = _Board->GetRandomFreeToUseItemNode();
    ASSERT_EQ(pair.size(), 2u);
    Drag(pair[0], pair[1]);
    Seconds(1);
    // No car drives, so the tour goes on to the touch box.
    EXPECT_FALSE(GameMovingManager::Instance()->IsMovingCars());
    EXPECT_EQ(HandClip(), "Press");
    EXPECT_EQ(_Locks.back(), "game-");
}

TEST_F(TutorialFlowTest, IdleHintsRunUnlockedAndEndOnATap) {
    PlayerData::Load();
    PlayerData::SaveTutorial(1, true);
    Boot(true);
    _Tutorial->SetTimeForRecallBack(3);
    _Board->SetRandomTouchBoxReward();
    _Board->SetRandomTouchBoxReward();
    _Board->ForceUnlockAllBoxes();
    Seconds(4.9f);
    const Id hint = _Tutorial->GetTutorialId();
    EXPECT_TRUE(hint == Id::HowToTouchBox || hint == Id::HowToMerge || hint == Id::HowToEarningCoins);
    EXPECT_TRUE(IsShown("Hand"));
    Tap();
    Seconds(0.5f);
    EXPECT_FALSE(IsShown("Hand"));
    EXPECT_EQ(_Tutorial->GetTutorialId(), Id::None);
    EXPECT_TRUE(_Locks.empty());
}

TEST_F(TutorialFlowTest, TapsKeepIdleHintsAway) {
    PlayerData::Load();
    PlayerData::SaveTutorial(1, true);
    Boot(true);
    _Tutorial->SetTimeForRecallBack(3);
    for (int i = 0; i < 6; ++i) {
        Seconds(2);
        EXPECT_GT(_Tutorial->GetTimeRecall(), 0);
        Tap();
        EXPECT_LE(_Tutorial->GetTimeRecall(), 1);  // a second may tick during the tap
    }
    EXPECT_EQ(_Tutorial->GetTutorialId(), Id::None);
    EXPECT_FALSE(IsShown("Hand"));
}

TEST_F(TutorialFlowTest, NoIdleHintDuringTheTour) {
    Boot(true);
    _Tutorial->SetTimeForRecallBack(2);
    Seconds(10);
    EXPECT_EQ(_Tutorial->GetTutorialId(), Id::HowToPlayGame);
    EXPECT_TRUE(_Tutorial->IsShowingMessage());
    SkipMessages();
    Seconds(10);
    EXPECT_EQ(_Tutorial->GetTutorialId(), Id::HowToPlayGame);
}

}  // namespace
}  // namespace mm
