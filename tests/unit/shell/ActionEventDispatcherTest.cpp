/*
 * Exercises the event bus: listeners register under an id, a post hands one std::any to them in
 * order, and removal matches a callback by identity. The fixture puts one dispatcher and two
 * recording listeners on a single object, and its static helpers go through ActionManagerExtension
 * with a null first argument, so the calls have to find that dispatcher themselves. The tests pin
 * down what happens to duplicates, to changes made while a post is running, to emptied keys, to
 * unknown ids and when no dispatcher exists.
 */
#include "src/shell/ActionManagerExtension.h"
#include "tests/unit/core/CoreFixture.h"

#include <any>
#include <string>
#include <vector>

using namespace mm;
using ID = ActionEnums::ActionID;

namespace {

// A listener whose callback is a member, so a newly made delegate of it compares equal.
class Listener : public Component {
public:
    // Keeps a copy of each argument, so a test can count the calls and also look at what was
    // passed after the post has returned.
    std::vector<std::any> received;
    void OnAction(const std::any& param) { received.push_back(param); }
    ActionCallback Callback() { return ActionCallback::From(this, &Listener::OnAction); }
};

class ActionEventDispatcherTest : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        GameObject* object = GameObject::Create("bus");
        _Bus = object->AddComponent<ActionEventDispatcher>();
        _Listener = object->AddComponent<Listener>();
        _Other = object->AddComponent<Listener>();
    }
    static ActionEventDispatcher* Register(ID id, ActionCallback callback) {
        // Returns the dispatcher that took the call, or null when there is none; the tests use
        // this to check which one was found.
        return ActionManagerExtension::RegisterActionEvent(nullptr, id, std::move(callback));
    }
    static ActionEventDispatcher* Remove(ID id, const ActionCallback& callback) {
        return ActionManagerExtension::RemoveActionEvent(nullptr, id, callback);
    }
    static ActionEventDispatcher* Post(ID id, const std::any& param = {}) {
        return ActionManagerExtension::PostActionEvent(nullptr, id, param);
    }

    ActionEventDispatcher* _Bus = nullptr;
    Listener* _Listener = nullptr;
    Listener* _Other = nullptr;
};

TEST_F(ActionEventDispatcherTest, SameCallbackTwiceIsCalledTwiceAndOneRemovalLeavesOne) {
    EXPECT_EQ(Register(ID::UpdateEarningCoins, _Listener->Callback()), _Bus);
    // Registration does not merge equal callbacks: the list now holds two entries, and one post
    // calls both.
    Register(ID::UpdateEarningCoins, _Listener->Callback());
    Post(ID::UpdateEarningCoins);
    EXPECT_EQ(_Listener->received.size(), 2u);

    Remove(ID::UpdateEarningCoins, _Listener->Callback());  // made anew, same object and method
    Post(ID::UpdateEarningCoins);
    // Two calls from the first post plus one from the second: the removal took out a single entry,
    // not both equal ones.
    EXPECT_EQ(_Listener->received.size(), 3u);
}

TEST_F(ActionEventDispatcherTest, ArgumentReachesEveryListenerInRegistrationOrder) {
    std::vector<std::string> order;
    Register(ID::SpeedUp, ActionCallback([&](const std::any& p) {
                 order.push_back(std::any_cast<bool>(p) ? "a1" : "a0");
             }));
    Register(ID::SpeedUp, ActionCallback([&](const std::any& p) {
                 order.push_back(std::any_cast<bool>(p) ? "b1" : "b0");
             }));
    Post(ID::SpeedUp, true);
    Post(ID::SpeedUp, false);
    // Each post runs through its whole list before it returns, so the order is a1, b1 and then a0,
    // b0, not grouped by listener.
    EXPECT_EQ(order, (std::vector<std::string>{"a1", "b1", "a0", "b0"}));

    Register(ID::RefreshUICoins, _Listener->Callback());
    Post(ID::RefreshUICoins);
    Post(ID::RefreshUIEquipments, std::string("discount_buy"));  // other key: not delivered here
    ASSERT_EQ(_Listener->received.size(), 1u);
    // A post without an argument delivers an empty std::any, so a listener that casts it without
    // checking would throw.
    EXPECT_FALSE(_Listener->received[0].has_value());
}

TEST_F(ActionEventDispatcherTest, EmptiedKeyIsDroppedByTheNextPost) {
    LogCapture log;
    Register(ID::RefreshUICoca, _Listener->Callback());
    Remove(ID::RefreshUICoca, _Listener->Callback());
    EXPECT_TRUE(_Bus->HasKey(ID::RefreshUICoca));  // kept, empty, until posted
    Post(ID::RefreshUICoca);
    // The post finds a key with no callbacks left, removes it and writes no "Post the event" line.
    EXPECT_FALSE(_Bus->HasKey(ID::RefreshUICoca));
    EXPECT_FALSE(log.Contains("Post the event"));
    EXPECT_TRUE(_Listener->received.empty());

    // A dropped key must come back on the next registration and deliver as before.
    Register(ID::RefreshUICoca, _Listener->Callback());
    Post(ID::RefreshUICoca);
    EXPECT_EQ(_Listener->received.size(), 1u);
}

TEST_F(ActionEventDispatcherTest, RemovalMatchesByIdentityOnly) {
    Register(ID::RefreshLanguage, _Listener->Callback());
    // Kept in a variable because identity belongs to the callback object and its copies: the
    // registered copy can be removed through this one, while a lambda written out again counts as
    // a different callback.
    ActionCallback lambda([](const std::any&) {});
    Register(ID::RefreshLanguage, lambda);
    LogCapture log;
    Remove(ID::RefreshLanguage, _Other->Callback());                      // same method, other object
    Remove(ID::RefreshLanguage, ActionCallback([](const std::any&) {}));  // another lambda
    EXPECT_EQ(_Bus->CountEvent(ID::RefreshLanguage), 2u);
    // The line is logged for each removal on an existing key even if nothing matched: two lines
    // here, with both callbacks still registered.
    EXPECT_EQ(log.Count("[Action Manager] Remove the event with ID: refresh_language"), 2);
    Remove(ID::RefreshLanguage, lambda);
    EXPECT_EQ(_Bus->CountEvent(ID::RefreshLanguage), 1u);
}

TEST_F(ActionEventDispatcherTest, ChangesMadeByACallbackApplyFromTheNextPost) {
    int laterCalls = 0;
    ActionCallback later([&](const std::any&) { ++laterCalls; });
    // Declared before it is assigned so that the lambda can capture it by reference and remove
    // itself; a capture by value would hold the still empty callback.
    ActionCallback once;
    once = ActionCallback([&](const std::any& p) {
        Remove(ID::SetStateInteractUI, once);
        Register(ID::SetStateInteractUI, later);
        Post(ID::SetStateInteractGame, p);  // a nested post of another id is delivered at once
    });
    Register(ID::SetStateInteractUI, once);
    Register(ID::SetStateInteractGame, _Listener->Callback());

    Post(ID::SetStateInteractUI, true);
    // The running post works on the list as it was when it began, so a callback added during it
    // has to wait for the next post.
    EXPECT_EQ(laterCalls, 0);
    EXPECT_EQ(_Listener->received.size(), 1u);
    Post(ID::SetStateInteractUI, true);
    EXPECT_EQ(laterCalls, 1);
    // The second post reaches only the newly added callback. The first one has removed itself, so
    // its nested post does not run again and the count stays at 1.
    EXPECT_EQ(_Listener->received.size(), 1u);
}

TEST_F(ActionEventDispatcherTest, CallbackThatEmptiesAndRepostsItsOwnKeyIsSafe) {
    int calls = 0;
    ActionCallback self;
    self = ActionCallback([&](const std::any&) {
        ++calls;
        Remove(ID::MoreCash, self);
        // The key is already empty here, so this nested post erases it while the outer post is
        // still delivering. The outer one must not go back to the erased entry, and the call count
        // stays at 1.
        Post(ID::MoreCash);  // drops the key while its callback runs
    });
    Register(ID::MoreCash, self);
    Post(ID::MoreCash);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(_Bus->HasKey(ID::MoreCash));
}

TEST_F(ActionEventDispatcherTest, EveryIdHasItsOwnKey) {
    std::vector<int> calls(ActionEnums::ActionString.size());
    // Ids are made from table positions, which relies on the enum running from 0 without gaps. If
    // two ids shared a key, their counters would end at 2 instead of 1.
    for (size_t i = 0; i < calls.size(); ++i)
        Register(static_cast<ID>(i), ActionCallback([&calls, i](const std::any&) { ++calls[i]; }));
    for (size_t i = 0; i < calls.size(); ++i) Post(static_cast<ID>(i));
    EXPECT_EQ(calls, std::vector<int>(calls.size(), 1));
}

TEST_F(ActionEventDispatcherTest, LogLines) {
    LogCapture log;
    Register(ID::SetStateInteractGame, _Listener->Callback());
    Post(ID::SetStateInteractGame, true);
    Remove(ID::SetStateInteractGame, _Listener->Callback());
    Remove(ID::MoreCash, _Listener->Callback());
    Post(ID::RefreshUICompleteMission);  // nobody listens: silent
    // One line each for the register, the post, the remove and the key that was not found; a post
    // without listeners adds none.
    EXPECT_EQ(log.Lines().size(), 4u);
    EXPECT_TRUE(log.Contains("[Action Manager] Register the new event with ID: set_state_interact_Game"));
    EXPECT_TRUE(log.Contains("[Action Manager] Post the event with ID: set_state_interact_Game"));
    EXPECT_TRUE(log.Contains("[Action Manager] Remove the event with ID: set_state_interact_Game"));
    EXPECT_TRUE(log.Contains("[Action Manager] Not Found the event with ID: more_cash"));
}

TEST_F(ActionEventDispatcherTest, UnknownIdIsRefused) {
    LogCapture log;
    // A value with no entry in the name table. Each of the three calls must log it once and leave
    // the dispatcher unchanged.
    ID unknown = static_cast<ID>(21);
    Register(unknown, _Listener->Callback());
    Post(unknown);
    Remove(unknown, _Listener->Callback());
    EXPECT_EQ(log.Count("[Action Manager] Unknown event ID: 21"), 3);
    EXPECT_FALSE(_Bus->HasKey(unknown));
    EXPECT_EQ(ActionEnums::GetActionString(unknown), "");
    EXPECT_TRUE(_Listener->received.empty());
}

TEST_F(ActionEventDispatcherTest, ClearDropsEveryKey) {
    Register(ID::SpeedUp, _Listener->Callback());
    Register(ID::MoreCash, _Listener->Callback());
    _Bus->Clear();
    Post(ID::SpeedUp, true);
    EXPECT_FALSE(_Bus->HasKey(ID::MoreCash));
    EXPECT_TRUE(_Listener->received.empty());
}

TEST_F(ActionEventDispatcherTest, WithoutADispatcherEveryCallLogsAndReturnsNull) {
    GameObject::Destroy(_Bus);
    // Lets a frame pass after Destroy so that the dispatcher is gone before the first call.
    Frames(1);
    LogCapture log;
    EXPECT_EQ(Register(ID::SpeedUp, _Listener->Callback()), nullptr);
    EXPECT_EQ(Remove(ID::SpeedUp, _Listener->Callback()), nullptr);
    EXPECT_EQ(Post(ID::SpeedUp, true), nullptr);
    EXPECT_EQ(log.Count("[Action Event] Action Event Dispatcher Is Null!"), 3);
    EXPECT_EQ(log.CountLevel(LogLevel::Error), 3);
}

}  // namespace
