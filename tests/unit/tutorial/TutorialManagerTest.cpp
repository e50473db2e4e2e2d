// The tutorial's facade, its requests, its message sequence and its hand.

#include "src/settings/ApplicationLanguage.h"
#include "tests/unit/tutorial/TutorialFixture.h"

#include <functional>

namespace mm {
namespace {

constexpr const char* kNull = "[Tutorial Manager] Tutorial is null.";

class TutorialManagerTest : public TutorialFixture {
protected:
    // The tour is done, so the scene starts idle.
    void BootIdle(bool isAutoTutorials = false) {
        // This has to be saved before Boot, which builds the tutorial and runs the first frame.
        // Key 1 stands for HowToPlayGame, so with it set the scene comes up with no tour, no
        // message and no locks.
        PlayerData::SaveTutorial(1, true);
        Boot(isAutoTutorials);
    }
    // The depth is dropped, so the result compares directly with the x and y given to the hand.
    // The lookup result is not checked for null, so call this only after Boot has built the
    // tutorial.
    glm::vec2 HandAt() const { return glm::vec2(Named("Hand")->GetTransform()->LocalPosition()); }
};

TEST_F(TutorialManagerTest, KeysFollowTheIds) {
    const std::pair<Id, const char*> rows[] = {
        {Id::None, "none"},
        {Id::HowToPlayGame, "how_to_play_game"},
        {Id::HowToTouchBox, "how_to_touch_box"},
        {Id::HowToMerge, "how_to_merge"},
        {Id::HowToEarningCoins, "how_to_earning_coins"},
        {Id::HowToTouchItemBack, "how_to_touch_item_back"},
    };
    // The id itself is the index, so the string table must keep the order of the enum. A new id
    // put in the middle without its string would shift the keys after it.
    for (auto [id, key] : rows) EXPECT_EQ(TutorialEnums::TutorialString[static_cast<size_t>(id)], key);
    // None counts as an entry, which makes six rather than five.
    EXPECT_EQ(TutorialEnums::GetSizeTutorial(), 6);
}

// Nothing is booted here, so there is no tutorial manager for the facade to find.
TEST_F(TutorialManagerTest, WithoutAManagerEveryCallButTheCheckLogsAndDoesNothing) {
    using Ext = TutorialManagerExtension;
    const std::pair<const char*, std::function<void()>> calls[] = {
        {"execute", [] { Ext::ExecuteTutorial(nullptr, Id::HowToMerge); }},
        {"set state", [] { Ext::SetStateTutorial(nullptr, Id::HowToMerge, true); }},
        {"post completed", [] { Ext::PostCompletedTutorial(nullptr, Id::HowToPlayGame); }},
        {"tap", [] { Ext::PostTapAnyWhere(nullptr); }},
    };
    for (const auto& [name, call] : calls) {
        SCOPED_TRACE(name);
        // Clearing before each call makes the count belong to that call alone, so one that logs
        // twice fails as well as one that stays silent.
        _Log->Clear();
        call();
        EXPECT_EQ(_Log->Count(kNull), 1);
    }
    // The "set state" call above asked for HowToMerge, id 3, to be stored as done. Without a
    // manager nothing may reach the saved data.
    EXPECT_FALSE(PlayerData::IsTutorialCompleted(3));

    _Log->Clear();
    PlayerData::SaveTutorial(1, true);
    // The check answers from the saved data, so it works with no scene at all and has no reason to
    // log.
    EXPECT_TRUE(Ext::IsTutorialCompleted(nullptr, Id::HowToPlayGame));
    EXPECT_FALSE(Ext::IsTutorialCompleted(nullptr, Id::HowToMerge));
    EXPECT_EQ(_Log->Count(kNull), 0);
}

TEST_F(TutorialManagerTest, FacadeForwardsToTheManager) {
    using Ext = TutorialManagerExtension;
    // Idle hints are switched on so that the recall time can be seen growing further down.
    BootIdle(true);
    Ext::SetStateTutorial(nullptr, Id::HowToMerge, true);
    EXPECT_TRUE(PlayerData::IsTutorialCompleted(3));
    EXPECT_TRUE(_Tutorial->IsPostCompleted);
    Ext::SetStateTutorial(nullptr, Id::HowToMerge, false);
    EXPECT_FALSE(PlayerData::IsTutorialCompleted(3));
    // This also leaves the flag down, so the two completions that follow start from a known state.
    EXPECT_FALSE(_Tutorial->IsPostCompleted);

    // Only the step in progress takes a completion.
    Ext::PostCompletedTutorial(nullptr, Id::HowToPlayGame);
    // The manager is idle, so its current id is None. A completion for HowToPlayGame does not
    // match and is dropped, while one for None matches and raises the flag.
    EXPECT_FALSE(_Tutorial->IsPostCompleted);
    Ext::PostCompletedTutorial(nullptr, Id::None);
    EXPECT_TRUE(_Tutorial->IsPostCompleted);

    Seconds(2);
    EXPECT_GT(_Tutorial->GetTimeRecall(), 0);
    // A tap does two things at once: it raises the flag that ends a hint and sets the idle count
    // back to zero.
    Ext::PostTapAnyWhere(nullptr);
    EXPECT_TRUE(_Tutorial->IsTapAnyWhere);
    EXPECT_EQ(_Tutorial->GetTimeRecall(), 0);
    EXPECT_EQ(_Log->Count(kNull), 0);
}

TEST_F(TutorialManagerTest, RequestsStartTheirStepOrNothing) {
    struct Case {
        const char* name;
        Id requested;
        Id idAfter;
        bool isHandShown;
    };
    // Id 9 lies past the six defined ids and leaves the manager at None. HowToTouchItemBack
    // differs: it is taken as the current id although no hand comes up for it.
    const Case cases[] = {
        {"touch box hint", Id::HowToTouchBox, Id::HowToTouchBox, true},
        {"touch item back starts nothing", Id::HowToTouchItemBack, Id::HowToTouchItemBack, false},
        {"unknown id", static_cast<Id>(9), Id::None, false},
        {"none", Id::None, Id::None, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a fresh scene and empty saved data, or progress from the case before
        // would decide the outcome. The recorded locks live in the fixture, so they are cleared by
        // hand.
        Reset();
        PlayerPrefs::OpenInMemory();
        PlayerData::Load();
        _Locks.clear();
        BootIdle();
        _Tutorial->ExecuteTutorial(c.requested);
        Seconds(1.5f);
        EXPECT_EQ(_Tutorial->GetTutorialId(), c.idAfter);
        EXPECT_EQ(IsShown("Hand"), c.isHandShown);
        // Steps requested on their own leave the HUD and the board usable; only the tour and
        // messages lock them.
        EXPECT_TRUE(_Locks.empty());
    }
    // The hint ends on a tap and leaves the manager idle.
    Reset();
    PlayerPrefs::OpenInMemory();
    PlayerData::Load();
    BootIdle();
    _Tutorial->ExecuteTutorial(Id::HowToTouchBox);
    // The hand needs this time to appear, so that the tap falls on a running hint and not before
    // it.
    Seconds(1.5f);
    Tap();
    Seconds(0.5f);
    EXPECT_EQ(_Tutorial->GetTutorialId(), Id::None);
    EXPECT_FALSE(IsShown("Hand"));
}

TEST_F(TutorialManagerTest, TheTourRequestedAgainDoesNotRestart) {
    // Three distinct texts let the test tell from the board alone which message of the tour is
    // showing.
    ApplicationLanguage::Text_description_welcome_racer = "Welcome";
    ApplicationLanguage::Text_description_racing = "Race";
    ApplicationLanguage::Text_description_go_go = "Go";
    Boot();
    Seconds(2.5f);
    EXPECT_EQ(MessageText(), "Welcome");
    Tap();
    Seconds(1);
    EXPECT_EQ(MessageText(), "Race");
    // The request comes while the second message is up. A restart would bring back "Welcome", and
    // a skipped message would break the step to "Go" below.
    TutorialManagerExtension::ExecuteTutorial(nullptr, Id::HowToPlayGame);
    Seconds(1);
    EXPECT_EQ(MessageText(), "Race");
    Tap();
    Seconds(1);
    EXPECT_EQ(MessageText(), "Go");
    // The texts are static and outlive the test, so they are emptied for the tests that run after
    // it.
    for (std::string* text :
         {&ApplicationLanguage::Text_description_welcome_racer, &ApplicationLanguage::Text_description_racing,
          &ApplicationLanguage::Text_description_go_go})
        text->clear();
}

TEST_F(TutorialManagerTest, MessagesShowInOrderAndASecondSequenceIsIgnored) {
    BootIdle();
    _Tutorial->ExecuteMessage({"one", "two"});
    Seconds(0.3f);
    EXPECT_FALSE(IsShown("Message Board"));  // waits half a second first
    Seconds(2.2f);
    EXPECT_TRUE(IsShown("Message Board"));
    EXPECT_TRUE(IsShown("Cars"));
    EXPECT_EQ(MessageText(), "one");
    // This arrives while "one" is showing. It must neither replace it nor queue up, so the tap
    // leads to "two" and the next tap closes the board.
    _Tutorial->ExecuteMessage({"other"});
    Tap();
    Seconds(1);
    EXPECT_EQ(MessageText(), "two");
    Tap();
    Seconds(1);
    EXPECT_FALSE(_Tutorial->IsShowingMessage());
    EXPECT_FALSE(IsShown("Message Board"));
    EXPECT_FALSE(IsShown("Cars"));
    EXPECT_EQ(MessageText(), "");
    // The locks are taken once around the whole sequence, not once for each message: two messages
    // still give a single pair of locks and a single pair of releases. It is compared before the
    // next sequence starts.
    EXPECT_EQ(_Locks, (std::vector<std::string>{"ui-", "game-", "ui+", "game+"}));
    // Once over, the next sequence shows.
    _Tutorial->ExecuteMessage({"again"});
    Seconds(2.5f);
    EXPECT_EQ(MessageText(), "again");
}

TEST_F(TutorialManagerTest, StepsAndMessagesWaitForOpenPopups) {
    BootIdle();
    // The flag stands in for an open popup and must be set before the requests, so that both find
    // it on.
    _App->IsDialogEnable = true;
    _Tutorial->ExecuteTutorial(Id::HowToTouchBox);
    _Tutorial->ExecuteMessage({"one"});
    // Three seconds is longer than a hand (1.5) or a message (2.5) takes in the tests above, so if
    // neither shows, the flag is what holds them back.
    Seconds(3);
    EXPECT_FALSE(IsShown("Hand"));
    EXPECT_FALSE(IsShown("Message Board"));
    _App->IsDialogEnable = false;
    Seconds(3);
    // Both requests were kept rather than dropped, and neither shuts out the other.
    EXPECT_TRUE(IsShown("Hand"));
    EXPECT_TRUE(IsShown("Message Board"));
}

// Without a camera board positions are screen pixels, y up; the canvas matches the screen.
TEST_F(TutorialManagerTest, HandPressesRestsAndMovesInALoop) {
    BootIdle();
    _Tutorial->SetHandPress({100, 200, 0});
    EXPECT_TRUE(IsShown("Hand"));
    EXPECT_EQ(HandClip(), "Press");
    EXPECT_EQ(HandAt(), glm::vec2(100, 200));
    _Tutorial->SetHandNormal({300, 400, 0});
    EXPECT_EQ(HandClip(), "Normal");
    EXPECT_EQ(HandAt(), glm::vec2(300, 400));

    _Tutorial->SetHandMoving({100, 100, 0}, {500, 100, 0});
    EXPECT_EQ(HandAt(), glm::vec2(100, 100));
    Seconds(0.5f);
    const float half = HandAt().x;
    // Halfway between x 100 and x 500 is 300. The tolerance leaves room for the frames in which
    // the motion starts.
    EXPECT_NEAR(half, 300, 20);
    Seconds(1);  // one loop later it is back at the same point
    EXPECT_NEAR(HandAt().x, half, 5);
    EXPECT_EQ(HandClip(), "Normal");

    _Tutorial->DisableHand();
    EXPECT_FALSE(IsShown("Hand"));
    EXPECT_EQ(HandClip(), "");
    // Hiding the hand is not enough: its motion must end too, or the loop would go on moving the
    // hidden object and disturb the next position set.
    const glm::vec2 stopped = HandAt();
    Seconds(0.5f);
    EXPECT_EQ(HandAt(), stopped);
}

}  // namespace
}  // namespace mm
