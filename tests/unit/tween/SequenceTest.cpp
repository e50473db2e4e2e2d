/*
 * Checks that tweens put together in a sequence run on one shared timeline, and that looping,
 * completing and killing act on the whole. One small point is animated field by field, so its
 * coordinates show where each part stands, while a string gathers the callbacks in the order they
 * fire. The same 1.25-second timeline serves most cases.
 */
#include "TweenFixture.h"

#include "engine/core/Log.h"

#include <string>

using namespace mm;

namespace {

struct Point {
    float x = 0, y = 0, z = 0;
};

// The member pointer picks the field to animate. The point is captured by reference and must
// outlive the tween.
Tween Axis(Point& p, float Point::*axis, float end, float duration) {
    return Tweens::To(
               &p, [&p, axis] { return p.*axis; }, [&p, axis](float v) { p.*axis = v; }, end, duration)
        .SetEase(Ease::Linear);
}

}  // namespace

class Sequences : public TweenFixture {
protected:
    // x: 0 -> 1 (0..0.5) then 1 -> 3 (0.75..1.25); y: 0 -> 1 (0..0.25); z: 0 -> 1 (0.25..0.5);
    // a callback at 0.75.
    Sequence Build(std::string& log) {
        // The callbacks keep a reference to the log, so the caller's string must live as long as
        // the sequence. Append extends the end, Join shares the start of the part before it, and
        // Insert uses an absolute time, so the length is 0.5 + 0.25 + 0.5 = 1.25.
        Sequence s = Tweens::CreateSequence();
        s.Append(Axis(p, &Point::x, 1, 0.5f).OnComplete([&] { log += "A "; }))
            .Join(Axis(p, &Point::y, 1, 0.25f).OnComplete([&] { log += "B "; }))
            .AppendInterval(0.25f)
            .AppendCallback([&] { log += "call "; })
            .Append(Axis(p, &Point::x, 3, 0.5f).OnComplete([&] { log += "C "; }))
            .Insert(0.25f, Axis(p, &Point::z, 1, 0.25f).OnComplete([&] { log += "D "; }));
        s.OnComplete([&] { log += "done "; });
        return s;
    }
    Point p;
};

TEST_F(Sequences, LaysOutAppendJoinIntervalCallbackAndInsert) {
    std::string log;
    Sequence s = Build(log);
    EXPECT_FLOAT_EQ(s.Duration(), 1.25f);
    EXPECT_EQ(Tweens::ActiveCount(), 1);  // the parts run inside it
    struct Step {
        float until;
        float x, y, z;
        const char* log;
    };
    // A and D both end at 0.5 and fire in the order they were added. At 1.0 the second x tween is
    // halfway, 1 + 2 * 0.5 = 2, which shows that it starts from where the first one ended and not
    // from 0.
    const Step steps[] = {
        {0.25f, 0.5f, 1, 0, "B "},
        {0.5f, 1, 1, 1, "B A D "},
        {0.75f, 1, 1, 1, "B A D call "},
        {1.0f, 2, 1, 1, "B A D call "},
        {1.25f, 3, 1, 1, "B A D call C done "},
    };
    float now = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.until);
        // The table holds absolute times, while Run takes the time to add.
        Run(step.until - now);
        now = step.until;
        EXPECT_FLOAT_EQ(p.x, step.x);
        EXPECT_FLOAT_EQ(p.y, step.y);
        EXPECT_FLOAT_EQ(p.z, step.z);
        EXPECT_EQ(log, step.log);
    }
    EXPECT_FALSE(s.IsActive());
}

TEST_F(Sequences, LoopsReplayOrReverseTheTimeline) {
    struct Case {
        LoopType type;
        float at;
        float x;
        int calls;
    };
    const Case cases[] = {
        {LoopType::Restart, 1.5f, 0.5f, 1},  // 0.25 s into the second run
        {LoopType::Restart, 3.0f, 3, 2},
        {LoopType::Yoyo, 1.5f, 2, 1},  // 0.25 s back from the end
        {LoopType::Yoyo, 3.0f, 0, 1},  // callbacks fire going forward only
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "yoyo " << (c.type == LoopType::Yoyo) << " at " << c.at);
        // The point is shared by the cases, and the tweens take their start values from it.
        p = Point{};
        std::string log;
        Sequence s = Build(log);
        s.SetLoops(2, c.type);
        // Two runs last 2.5 seconds, so 3.0 is past the end and 1.5 is inside the second run.
        // There yoyo stands at 1.25 - 0.25 = 1.0 on the timeline, where x is 2.
        Run(c.at);
        EXPECT_FLOAT_EQ(p.x, c.x);
        int calls = 0;
        for (size_t at = log.find("call"); at != std::string::npos; at = log.find("call", at + 1)) ++calls;
        EXPECT_EQ(calls, c.calls);
        // At 1.5 the sequence is still running and refers to this iteration's log, so it has to be
        // stopped before that string goes away.
        s.Kill();
    }
}

TEST_F(Sequences, CompleteSilentlyReachesTheEndWithoutCallbacks) {
    std::string log;
    Sequence s = Build(log);
    Run(0.25f);
    s.Complete(false);
    EXPECT_FLOAT_EQ(p.x, 3);
    EXPECT_FLOAT_EQ(p.z, 1);
    // Only B, which ended before the jump, is in the log; the parts finished by the silent jump
    // and the sequence's own callback add nothing.
    EXPECT_EQ(log, "B ");
    std::string loud;
    p = Point{};
    Build(loud).Complete();
    // Played in small steps the log begins "B A D", because B ends first. In one jump the parts
    // finish in the order they start, so A comes before B.
    EXPECT_EQ(loud, "A B D call C done ");  // a jump: in timeline order
}

TEST_F(Sequences, EndlessPartPlaysOnce) {
    LogCapture log;
    Sequence s = Tweens::CreateSequence();
    s.Append(Axis(p, &Point::x, 1, 0.5f).SetLoops(-1));
    // Asserted, not just expected, because the next line reads the first entry.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].text, "[Tween] a tween with endless loops plays one loop inside a sequence");
    // An endless part would leave the sequence without an end, so it counts as a single loop of
    // 0.5 seconds.
    EXPECT_FLOAT_EQ(s.Duration(), 0.5f);
    Run(1);
    EXPECT_FLOAT_EQ(p.x, 1);
    EXPECT_FALSE(s.IsActive());
}
