// The mission bus and its facade: one shared entry for every id, the level gate, and the
// message when there is no bus.

#include "MissionFixture.h"

#include <gmock/gmock.h>

namespace mm {
namespace {

// Callback target that ignores the payload and counts. The callback is made from its address, so a
// Counter has to outlive every post that can reach it.
struct Counter {
    int calls = 0;
    void OnEvent(const std::any&) { ++calls; }
};

class MissionBusTest : public MissionFixture {};

TEST_F(MissionBusTest, EveryIdSharesOneEntry) {
    auto* bus = GameObject::Create("Bus")->AddComponent<MissionEventDispatcher>();
    Counter merge, spin;
    const MissionCallback onMerge = MissionCallback::From(&merge, &Counter::OnEvent);
    LogCapture log;
    bus->RegisterEvent(Id::Merge, onMerge)
        ->RegisterEvent(Id::Spin, MissionCallback::From(&spin, &Counter::OnEvent));
    // Nothing was registered under TapOnBox, yet both callbacks are counted there.
    EXPECT_EQ(bus->CountEvent(Id::TapOnBox), 2u);
    EXPECT_TRUE(log.Contains("[Mission Manager] Register the new event with ID: "));

    bus->PostEvent(Id::ReachItems);
    EXPECT_EQ(merge.calls, 1);
    EXPECT_EQ(spin.calls, 1);
    EXPECT_TRUE(log.Contains("[Action Manager] Post the event with ID: "));

    // A new delegate of the same method removes the old one; an emptied entry goes on the next post.
    bus->RemoveEvent(Id::None, MissionCallback::From(&merge, &Counter::OnEvent));
    // Each callback is removed under an id it was not registered with, which works because the
    // entry is shared.
    bus->RemoveEvent(Id::Merge, MissionCallback::From(&spin, &Counter::OnEvent));
    EXPECT_TRUE(bus->HasKey(Id::Merge));
    bus->PostEvent(Id::Merge);
    EXPECT_FALSE(bus->HasKey(Id::Merge));
    // Still the 2 calls of the first post: the second one found the entry empty and reached
    // nobody.
    EXPECT_EQ(merge.calls + spin.calls, 2);
}

TEST_F(MissionBusTest, FacadeGatesByLevelAndNamesAMissingBus) {
    struct Case {
        const char* name;
        int level;
        bool isBus;
        int calls;
        bool isNullLogged;
    };
    // The level gate comes before the search for the bus: at level 4 a missing bus is not even
    // logged, at level 5 it is.
    const Case cases[] = {
        {"below the unlock level", 4, true, 0, false},
        {"at the unlock level", 5, true, 1, false},
        {"below the unlock level, no bus", 4, false, 0, false},
        {"no bus", 5, false, 0, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Without a fresh scene the rows that expect no bus would find the one from an earlier
        // case.
        Reset();
        PlayerData::Level = k.level;
        Counter counter;
        if (k.isBus) {
            GameObject::Create("Bus")->AddComponent<MissionEventDispatcher>();
            MissionManagerExtension::RegisterMissionEvent(nullptr, Id::Merge,
                                                          MissionCallback::From(&counter, &Counter::OnEvent));
        }
        LogCapture log;
        MissionEventDispatcher* answer = MissionManagerExtension::PostMissionEvent(nullptr, Id::TapOnBox);
        EXPECT_EQ(counter.calls, k.calls);
        // At level 4 a count of 0 could also come from a refused registration; the null answer
        // checks the post itself.
        EXPECT_EQ(answer != nullptr, k.calls > 0);
        EXPECT_EQ(log.Contains("[Mission Event] Mission Event Dispatcher Is Null!"), k.isNullLogged);
    }
    // The last case ran at level 5 without a bus, so removing has to report the missing bus as
    // well.
    LogCapture log;
    EXPECT_EQ(MissionManagerExtension::RemoveMissionEvent(nullptr, Id::Merge, {}), nullptr);
    EXPECT_TRUE(log.Contains("[Mission Event] Mission Event Dispatcher Is Null!"));
}

}  // namespace
}  // namespace mm
