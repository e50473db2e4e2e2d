/*
 * Exercises coroutines driven by the frame loop: small routines write to a log or a counter,
 * Routines::Run or a component's StartRoutine starts them, and Frames steps the engine so that the
 * checks can tell in which frame a part ran. The expected counts rest on a frame of 1/60 s, so 60
 * frames make one second of real time. Counters, flags and logs are locals passed by pointer, so
 * they have to outlive the routines that write to them.
 */
#include "CoreFixture.h"
#include "engine/core/Component.h"

using namespace mm;

namespace {

class Host : public Component {};

// Waits before it counts, so the counter stays at 0 until the first wait is over. The loop has no
// end of its own; with 0 seconds it counts once a frame.
Routine CountEvery(float seconds, bool realtime, int* counter) {
    while (true) {
        if (realtime)
            co_await WaitForSecondsRealtime{seconds};
        else
            co_await WaitForSeconds{seconds};
        ++*counter;
    }
}

Routine Steps(std::vector<std::string>* log) {
    log->push_back("start");
    co_await NextFrame{};
    log->push_back("next");
    // This wait ends within the frame that NextFrame resumed in, which is why a single frame logs
    // both "next" and "end".
    co_await EndOfFrame{};
    log->push_back("end");
}

Routine Child(std::vector<std::string>* log) {
    log->push_back("child");
    co_await WaitForSeconds{0.1f};
    log->push_back("child done");
}

Routine Parent(std::vector<std::string>* log) {
    log->push_back("parent");
    // The child starts at once, inside the parent's own step, and the parent goes on only when the
    // child has run to its end.
    co_await Child(log);
    log->push_back("parent done");
}

class RoutineTest : public CoreFixture {};

TEST_F(RoutineTest, RunsAtOnceToTheFirstWaitThenFrameByFrame) {
    std::vector<std::string> log;
    RoutineHandle h = Routines::Run(Steps(&log));
    EXPECT_EQ(log, (std::vector<std::string>{"start"}));
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "next", "end"}));
    EXPECT_FALSE(Routines::IsRunning(h));
}

TEST_F(RoutineTest, ScaledAndRealtimeWaitsUnderTimeScaleZero) {
    int scaled = 0, realtime = 0;
    Routines::Run(CountEvery(1.0f, false, &scaled));
    Routines::Run(CountEvery(1.0f, true, &realtime));
    Frames(60);  // one second
    EXPECT_EQ(scaled, 1);
    EXPECT_EQ(realtime, 1);
    // At scale 0, 180 frames add 3 s of real time and no scaled time, so only realtime moves, from
    // 1 to 4. At scale 2, 60 frames add 2 s scaled and 1 s real: 3 and 5.
    Time::SetTimeScale(0);
    Frames(180);
    EXPECT_EQ(scaled, 1);
    EXPECT_EQ(realtime, 4);
    Time::SetTimeScale(2);
    Frames(60);
    EXPECT_EQ(scaled, 3);
    EXPECT_EQ(realtime, 5);
}

TEST_F(RoutineTest, WaitUntilAndChildRoutines) {
    bool flag = false;
    int done = 0;
    // Pointers come in as parameters because a coroutine copies its parameters into its own frame,
    // while captures would stay in the lambda object.
    auto waiter = [](bool* f, int* d) -> Routine {
        co_await WaitUntil{[f] { return *f; }};
        ++*d;
    };
    Routines::Run(waiter(&flag, &done));
    Frames(5);
    EXPECT_EQ(done, 0);
    flag = true;
    Frames(1);
    EXPECT_EQ(done, 1);

    std::vector<std::string> log;
    Routines::Run(Parent(&log));
    EXPECT_EQ(log, (std::vector<std::string>{"parent", "child"}));
    // 3 frames are 0.05 s, short of the child's 0.1 s; with 4 more, about 0.117 s have passed.
    Frames(3);
    EXPECT_EQ(log.size(), 2u);
    Frames(4);
    EXPECT_EQ(log, (std::vector<std::string>{"parent", "child", "child done", "parent done"}));
}

TEST_F(RoutineTest, RoutinesStopWithTheirOwner) {
    int count = 0;
    struct Case {
        const char* name;
        void (*end)(GameObject*, Host*);
    };
    const Case cases[] = {
        {"component disabled", [](GameObject*, Host* h) { h->SetEnabled(false); }},
        {"object deactivated", [](GameObject* o, Host*) { o->SetActive(false); }},
        {"object destroyed", [](GameObject* o, Host*) { GameObject::Destroy(o); }},
        {"component destroyed", [](GameObject*, Host* h) { GameObject::Destroy(h); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        count = 0;
        GameObject* o = GameObject::Create("host");
        Ref<GameObject> ref(o);
        Host* host = o->AddComponent<Host>();
        RoutineHandle h = host->StartRoutine(CountEvery(0.0f, false, &count));
        Frames(3);
        int before = count;
        EXPECT_GT(before, 0);
        c.end(o, host);
        Frames(3);
        EXPECT_FALSE(Routines::IsRunning(h));
        EXPECT_LE(count, before + 1);  // at most the step of the frame in which it ended
        // Only the "object destroyed" case has already cleared the reference; there o dangles and
        // must not be passed on. The frame after this lets the destruction happen before the next
        // case.
        if (ref) GameObject::Destroy(o);
        Frames(1);
    }
}

TEST_F(RoutineTest, StartingOnAnInactiveComponentIsRefused) {
    GameObject* o = GameObject::Create("host");
    Host* host = o->AddComponent<Host>();
    o->SetActive(false);
    int count = 0;
    LogCapture log;
    EXPECT_FALSE(host->StartRoutine(CountEvery(0.0f, false, &count)));
    EXPECT_EQ(log.CountLevel(LogLevel::Warning), 1);
}

TEST_F(RoutineTest, TagsAndHandlesStopGroups) {
    int a = 0, b = 0, c = 0;
    Routines::Run(CountEvery(0.0f, false, &a), "Scene-Dev");
    Routines::Run(CountEvery(0.0f, false, &b), "Scene-Dev");
    RoutineHandle hc = Routines::Run(CountEvery(0.0f, false, &c), "global");
    EXPECT_EQ(Routines::RunningCount("Scene-Dev"), 2);
    Routines::Stop(std::string("Scene-Dev"));
    Frames(2);
    // Both routines were stopped during their first wait, before they could count.
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(c, 2);
    Routines::Stop(hc);
    Frames(2);
    EXPECT_EQ(c, 2);
    EXPECT_EQ(Routines::RunningCount(), 0);
}

TEST_F(RoutineTest, ARoutineMayStopItself) {
    RoutineHandle self;
    int steps = 0;
    auto body = [](RoutineHandle* h, int* s) -> Routine {
        while (true) {
            ++*s;
            // The handle is assigned only when Run returns, after the first step; by step 3 it is
            // set. Stopping does not cut the step short: the body runs on to its next wait and is
            // not resumed.
            if (*s == 3) Routines::Stop(*h);
            co_await NextFrame{};
        }
    };
    self = Routines::Run(body(&self, &steps));
    Frames(10);
    EXPECT_EQ(steps, 3);
    EXPECT_FALSE(Routines::IsRunning(self));
}

TEST_F(RoutineTest, DelayedCalls) {
    int calls = 0;
    GameObject* o = GameObject::Create("host");
    Host* host = o->AddComponent<Host>();
    host->Invoke([&] { ++calls; }, 0.5f);
    Routines::Delay(
        0.25f, [&] { calls += 10; }, {}, nullptr, true);
    Time::SetTimeScale(0.5f);
    Frames(30);  // 0.5 s real, 0.25 s scaled
    EXPECT_EQ(calls, 10);
    // 61 frames at half speed are about 0.508 s scaled, just past the 0.5 s of Invoke. Adding 10
    // or 1 shows which call has fired.
    Frames(31);
    EXPECT_EQ(calls, 11);
}

}  // namespace
