/*
 * Drives tweens through the real frame loop and checks the values they write, the callbacks they
 * raise and the moment their handles go inactive. The aliases of TweenFixture exist to give each
 * group of tests its own suite name while sharing one setup and teardown. A test starts a tween,
 * advances frames with Run or Runtime::Step and reads the target back; between frames a value
 * changes through direct calls such as Goto or Complete. Unless a test passes its own frame time,
 * frames last 0.125 s, so times such as 0.25 or 0.5 are whole numbers of frames and linear values
 * can be worked out by hand.
 */
#include "TweenFixture.h"

#include "engine/core/Transform.h"

#include <functional>
#include <string>

using namespace mm;

namespace {

// A float with a tween through the generic getter/setter form.
struct Value {
    float v = 0;
    // The lambdas hold this, so a Value has to stay where it is and outlive its tween. The same
    // address is the target that Tweens::Complete, Tweens::Kill and Tweens::IsTweening are given
    // below. Linear easing makes the expected value simply end * elapsed / duration.
    Tween To(float end, float duration) {
        return Tweens::To(
                   this, [this] { return v; }, [this](float x) { v = x; }, end, duration)
            .SetEase(Ease::Linear);
    }
};

}  // namespace

using TransformTweens = TweenFixture;

TEST_F(TransformTweens, ReachExactEndValues) {
    struct Case {
        const char* name;
        std::function<Tween(Transform*)> start;
        std::function<glm::vec3(Transform*)> read;
        glm::vec3 expected;
    };
    const Case cases[] = {
        {"local move",
         [](Transform* t) {
             return Tweens::LocalMove(t, {0.1f, 0.7f, -3.3f}, 0.5f);
         },
         [](Transform* t) { return t->LocalPosition(); },
         {0.1f, 0.7f, -3.3f}},
        {"scale", [](Transform* t) { return Tweens::Scale(t, 1.3f, 0.5f).SetEase(Ease::OutBack); },
         [](Transform* t) { return t->LocalScale(); }, glm::vec3(1.3f)},
        {"relative move",
         [](Transform* t) {
             // Relative adds the end value to the position the tween starts from: (2, 0, 0) + (0,
             // 1, 0) = (2, 1, 0).
             return Tweens::LocalMove(t, {0, 1, 0}, 0.5f).SetRelative();
         },
         [](Transform* t) { return t->LocalPosition(); },
         {2, 1, 0}},
        {"local rotate",
         [](Transform* t) {
             return Tweens::LocalRotate(t, {0, 0, 90}, 0.5f);
         },
         [](Transform* t) { return t->LocalEulerAngles(); },
         {0, 0, 90}},
        {"local quaternion",
         [](Transform* t) {
             // A turn of -45 degrees is read back as its equivalent 360 - 45 = 315.
             return Tweens::LocalRotateQuaternion(t, Transform::FromEuler({0, 0, -45}), 0.5f);
         },
         [](Transform* t) { return t->LocalEulerAngles(); },
         {0, 0, 315}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Transform* t = NewTransform();
        t->SetLocalPosition({2, 0, 0});
        int completions = 0;
        Tween tween = c.start(t).OnComplete([&] { ++completions; });
        // Half of the 0.5 s has passed, so the handle must still be live here; the next run takes
        // the clock to 0.75 s, past the end.
        Run(0.25f);
        EXPECT_TRUE(tween.IsActive());
        Run(0.5f);
        glm::vec3 value = c.read(t);
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(value[i], c.expected[i], 1e-4f);
        // Frames go on after the end, so a count of 1 also shows that completion is not raised
        // again.
        EXPECT_EQ(completions, 1);
        EXPECT_FALSE(tween.IsActive());
    }
    // Positions and scales land exactly, not merely close.
    Transform* t = NewTransform();
    // Frames of 0.1 s do not add up exactly in binary, and the end is passed in mid-run. Comparing
    // with == therefore checks that the last step lands on the end value itself and not on a
    // rounded interpolation of it.
    Tweens::LocalMove(t, {0.1f, 0.7f, -3.3f}, 0.3f);
    Tweens::Scale(t, 1.3f, 0.3f).SetEase(Ease::OutBounce);
    Run(0.5f, 0.1f);
    EXPECT_EQ(t->LocalPosition(), glm::vec3(0.1f, 0.7f, -3.3f));
    EXPECT_EQ(t->LocalScale(), glm::vec3(1.3f));
}

TEST_F(TransformTweens, MoveIsInWorldSpace) {
    Transform* parent = NewTransform("parent");
    parent->SetPosition({10, 0, 0});
    Transform* child = NewTransform("child");
    child->SetParent(parent, false);
    Tweens::Move(child, {1, 2, 3}, 0.5f);
    Run(0.5f);
    EXPECT_NEAR(glm::distance(child->Position(), glm::vec3(1, 2, 3)), 0, 1e-5f);
    // World x 1 under a parent at x 10 is local 1 - 10 = -9; y and z match because the parent is
    // at 0 there.
    EXPECT_NEAR(glm::distance(child->LocalPosition(), glm::vec3(-9, 2, 3)), 0, 1e-5f);
}

TEST_F(TransformTweens, RotateTakesTheShortWay) {
    Transform* t = NewTransform();
    t->SetLocalEulerAngles({0, 0, 170});
    // The short way is 20 degrees and the long one 340, leading through 0. Linear easing over 1 s
    // puts the half-second mark exactly in the middle, and the absolute value below accepts 180
    // and -180 alike.
    Tweens::LocalRotate(t, {0, 0, -170}, 1).SetEase(Ease::Linear);
    Run(0.5f);
    // Halfway between 170 and 190 (= -170) is 180, not 0.
    EXPECT_NEAR(std::abs(t->LocalEulerAngles().z), 180, 1e-3f);
}

using TweenTiming = TweenFixture;

TEST_F(TweenTiming, DelayWaitsAndStartsFromTheValueAtItsEnd) {
    Transform* t = NewTransform();
    Tween tween = Tweens::Scale(t, 2.0f, 0.5f).SetEase(Ease::Linear).SetDelay(0.5f);
    Run(0.25f);
    EXPECT_EQ(t->LocalScale(), glm::vec3(1));
    // A tween waiting out its delay already counts as playing.
    EXPECT_TRUE(tween.IsPlaying());
    t->SetLocalScale(glm::vec3(0));  // changed during the delay: the tween starts from here
    // The first 0.25 s use up the delay and the other 0.25 s are half the tween, so 0 -> 2 gives
    // 1. Starting from the old scale of 1 would give 1.5 instead.
    Run(0.5f);
    EXPECT_EQ(t->LocalScale(), glm::vec3(1));
    Run(0.25f);
    EXPECT_EQ(t->LocalScale(), glm::vec3(2));
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTiming, LoopsRestartOrYoyo) {
    struct Case {
        LoopType type;
        int loops;
        float at;
        float expected;
        int steps;
    };
    // 0 -> 10 in 1 s, linear.
    const Case cases[] = {
        {LoopType::Restart, 3, 1.25f, 2.5f, 1},  {LoopType::Yoyo, 3, 1.25f, 7.5f, 1},
        {LoopType::Restart, 3, 2.25f, 2.5f, 2},  {LoopType::Yoyo, 3, 2.25f, 2.5f, 2},
        {LoopType::Restart, 3, 5.0f, 10.0f, 3},  {LoopType::Yoyo, 3, 5.0f, 10.0f, 3},
        {LoopType::Restart, 2, 5.0f, 10.0f, 2},  {LoopType::Yoyo, 2, 5.0f, 0.0f, 2},
        {LoopType::Restart, -1, 7.25f, 2.5f, 7}, {LoopType::Yoyo, -1, 7.25f, 7.5f, 7},
    };
    // Yoyo runs each second loop backwards: at 1.25 s it is a quarter into the way back, 10 - 2.5
    // = 7.5, and at 2.25 s it goes forward again, 2.5. The loop count therefore decides where it
    // rests: three loops end at 10, two end at 0. A count of -1 never ends, and steps counts the
    // loops finished so far, the last one included.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "loops " << c.loops << " yoyo " << (c.type == LoopType::Yoyo) << " at " << c.at);
        Value value;
        int steps = 0, completions = 0;
        Tween tween =
            value.To(10, 1).SetLoops(c.loops, c.type).OnStepComplete([&] { ++steps; }).OnComplete([&] {
                ++completions;
            });
        Run(c.at);
        EXPECT_FLOAT_EQ(value.v, c.expected);
        EXPECT_EQ(steps, c.steps);
        // Each loop lasts 1 s, so the tween is over once the time reaches the loop count. The test
        // for a positive count keeps the endless -1 from passing that comparison.
        EXPECT_EQ(completions, c.loops > 0 && c.at >= c.loops ? 1 : 0);
        // The callbacks refer to locals of this pass, and an endless tween would still be running
        // when the next pass steps the frames.
        tween.Kill();
    }
}

TEST_F(TweenTiming, UnscaledKeepsRunningWhileScaledTimeStands) {
    Value scaled, unscaled;
    Tween a = scaled.To(1, 1);
    // SetUpdate(true) puts this tween on unscaled time, while the other one follows
    // Time::SetTimeScale.
    Tween b = unscaled.To(1, 1).SetUpdate(true);
    Time::SetTimeScale(0);
    Run(0.5f);
    EXPECT_EQ(scaled.v, 0);
    EXPECT_FLOAT_EQ(unscaled.v, 0.5f);
    Time::SetTimeScale(2);
    // One frame of 0.125 s counts double for the scaled tween, 0 + 0.25, and once for the unscaled
    // one, 0.5 + 0.125.
    Run(0.125f);
    EXPECT_FLOAT_EQ(scaled.v, 0.25f);
    EXPECT_FLOAT_EQ(unscaled.v, 0.625f);
}

TEST_F(TweenTiming, TimeScaleRampFromStandstill) {
    Value value;
    // With 1000 s to run, the tween cannot end during the test, which leaves Elapsed as a measure
    // of the speed it ran at.
    Tween tween = value.To(1000, 1000).SetTimeScale(0);
    Tween ramp = tween.TweenTimeScale(4.5f, 0.25f);
    // One frame is a quarter of the 0.25 s ramp, hence 4.5 / 4. It also shows that the ramp
    // advances although the tween it acts on starts at speed 0.
    Run(0.0625f, 0.0625f);
    EXPECT_NEAR(tween.TimeScale(), 4.5f / 4, 1e-5f);
    Run(0.5f, 0.0625f);
    EXPECT_FLOAT_EQ(tween.TimeScale(), 4.5f);
    EXPECT_FALSE(ramp.IsActive());
    // The ramp itself moved the tween less than full speed would have.
    double afterRamp = tween.Elapsed();
    EXPECT_GT(afterRamp, 0);
    // 0.0625 s + 0.5 s = 0.5625 s have been run; at full speed from the start that would be 4.5 *
    // 0.5625 = 2.53 s of tween time.
    EXPECT_LT(afterRamp, 4.5 * 0.5625);
    Run(1, 0.0625f);
    EXPECT_NEAR(tween.Elapsed() - afterRamp, 4.5, 1e-4);

    // Ramping down later (speed-up off) works the same way.
    tween.TweenTimeScale(1, 0.25f);
    // Half a second outlasts the 0.25 s ramp, so the second measured below runs at a steady speed
    // of 1.
    Run(0.5f, 0.0625f);
    double slow = tween.Elapsed();
    Run(1, 0.0625f);
    EXPECT_NEAR(tween.Elapsed() - slow, 1, 1e-4);
}

TEST_F(TweenTiming, PauseGotoAndPlay) {
    Value value;
    int completions = 0;
    Tween tween = value.To(10, 1).OnComplete([&] { ++completions; });
    Run(0.25f);
    tween.Pause();
    Run(0.5f);
    EXPECT_FLOAT_EQ(value.v, 2.5f);
    EXPECT_FALSE(tween.IsPlaying());
    EXPECT_TRUE(tween.IsActive());
    // Goto writes the value at once, without waiting for a frame, and works on a paused tween.
    tween.Goto(0.75f);
    EXPECT_FLOAT_EQ(value.v, 7.5f);
    tween.Play();
    // Play goes on from the new place: 0.75 + 0.125 = 0.875 of the way to 10.
    Run(0.125f);
    EXPECT_FLOAT_EQ(value.v, 8.75f);
    tween.Goto(1);  // the end: complete, but silently
    EXPECT_FLOAT_EQ(value.v, 10);
    EXPECT_FALSE(tween.IsActive());
    // Further frames must not deliver the skipped completion late.
    Run(0.25f);
    EXPECT_EQ(completions, 0);
}

using EndingTweens = TweenFixture;

TEST_F(EndingTweens, CompleteJumpsToTheEndKillStopsWhereItIs) {
    struct Case {
        const char* name;
        int loops;
        std::function<void(Tween&, Value&)> end;
        float expected;
        int completions;
    };
    // Each case ends the tween halfway, at 5: killing leaves the value there, completing moves it
    // to 10. The calls by target return how many tweens they ended, which is 1 here because the
    // bystander has another target.
    const Case cases[] = {
        {"handle complete", 1, [](Tween& t, Value&) { t.Complete(); }, 10, 1},
        {"handle complete silently", 1, [](Tween& t, Value&) { t.Complete(false); }, 10, 0},
        {"handle kill", 1, [](Tween& t, Value&) { t.Kill(); }, 5, 0},
        {"handle kill completing", 1, [](Tween& t, Value&) { t.Kill(true); }, 10, 1},
        {"endless complete ends the loop", -1, [](Tween& t, Value&) { t.Complete(); }, 10, 1},
        {"target complete", 1, [](Tween&, Value& v) { EXPECT_EQ(Tweens::Complete(&v), 1); }, 10, 1},
        {"target complete silently", 1, [](Tween&, Value& v) { EXPECT_EQ(Tweens::Complete(&v, false), 1); },
         10, 0},
        {"target kill", 1, [](Tween&, Value& v) { EXPECT_EQ(Tweens::Kill(&v), 1); }, 5, 0},
        {"target kill completing", 1, [](Tween&, Value& v) { EXPECT_EQ(Tweens::Kill(&v, true), 1); }, 10, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Value value, other;
        int completions = 0, updates = 0;
        Tween tween = value.To(10, 1).SetLoops(c.loops).OnComplete([&] { ++completions; });
        Tween bystander = other.To(10, 1);
        Run(0.5f);
        // Hooked up only now, so the count leaves out the frames already run and shows what the
        // ending itself raises.
        tween.OnUpdate([&] { ++updates; });
        c.end(tween, value);
        EXPECT_FLOAT_EQ(value.v, c.expected);
        // Checked before the next frame: the ending takes effect inside the call.
        EXPECT_FALSE(tween.IsActive());
        EXPECT_FALSE(Tweens::IsTweening(&value));
        Run(0.25f);
        EXPECT_FLOAT_EQ(value.v, c.expected);
        EXPECT_EQ(completions, c.completions);
        // Silent completions and plain kills must not raise an update either; for the other
        // endings the number of updates is left open.
        if (c.completions == 0) EXPECT_EQ(updates, 0);
        EXPECT_TRUE(bystander.IsActive());
        // The bystander has run 0.5 + 0.25 s undisturbed, so it stands at 7.5.
        EXPECT_FLOAT_EQ(other.v, 7.5f);
        bystander.Kill();
    }
}

TEST_F(EndingTweens, CallbacksMayChainAndKill) {
    // Out and back, as the merge effect does, then a callback that ends everything.
    Transform* t = NewTransform();
    std::string log;
    Tweens::LocalMove(t, {-1, 0, 0}, 0.25f).OnComplete([&] {
        log += "out ";
        // Starts a tween on the same target from inside the completion of the first one, while the
        // frame loop is still at work.
        Tweens::LocalMove(t, {0, 0, 0}, 0.25f).OnComplete([&] {
            log += "back ";
            Tweens::KillAll();
        });
    });
    Value value;
    // Lasts 10 s, so it is still active when KillAll runs at about 0.5 s; its completion must stay
    // silent.
    value.To(1, 10).OnComplete([&] { log += "never "; });
    Run(1);
    EXPECT_EQ(log, "out back ");
    EXPECT_EQ(t->LocalPosition(), glm::vec3(0));
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(EndingTweens, DestroyedObjectKillsItsTweensSafely) {
    struct Case {
        const char* name;
        std::function<Tween(Transform*)> start;
    };
    const Case cases[] = {
        {"move",
         [](Transform* t) {
             return Tweens::Move(t, {5, 0, 0}, 1);
         }},
        {"shake", [](Transform* t) { return Tweens::ShakeScale(t, 1, glm::vec3(0.2f)); }},
        {"path",
         [](Transform* t) {
             return Tweens::Path(t, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, 1).SetLoops(-1);
         }},
        {"in a sequence",
         [](Transform* t) {
             // The handle returned is that of the nested move, not of the sequence, so the test
             // follows a tween that is driven by its parent. After the 0.25 s interval it has run
             // for 0.25 s when the object goes.
             Tween move = Tweens::LocalMove(t, {5, 0, 0}, 1);
             Tweens::CreateSequence().AppendInterval(0.25f).Append(move);
             return move;
         }},
        {"linked value",
         [](Transform* t) {
             // The getter and setter hold a raw Transform pointer that dangles once the object is
             // freed. SetLink ties the tween to the GameObject so that it ends first.
             return Tweens::To(
                        t, [t] { return t->LocalPosition().x; },
                        [t](float x) {
                            t->SetLocalPosition({x, 0, 0});
                        },
                        5.0f, 1)
                 .SetLink(t->GetGameObject());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Transform* t = NewTransform();
        int callbacks = 0;
        // Both callbacks raise one counter, so either kind shows up after the object is gone.
        Tween tween = c.start(t).OnComplete([&] { ++callbacks; }).OnUpdate([&] { ++callbacks; });
        Run(0.5f);
        EXPECT_TRUE(tween.IsActive());
        callbacks = 0;
        GameObject::Destroy(t->GetGameObject());
        Run(1);  // the object is freed at the end of the first of these frames
        EXPECT_FALSE(tween.IsActive());
        EXPECT_LE(callbacks, 1);  // at most the update of the frame the object was still there
        int before = callbacks;
        // The handle is stale by now; calls through it must do nothing, neither raise callbacks
        // nor write to the freed Transform.
        tween.Complete();
        tween.Goto(0.5f);
        EXPECT_EQ(callbacks, before);
        // Longer than the 1 s tweens last, so one left behind would still get frames to run in.
        Run(2);
    }
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(EndingTweens, ShakeStaysWithinStrengthAndEndsWhereItBegan) {
    struct Case {
        bool isScale;
        glm::vec3 strength;
    };
    // The second case has a strength of 0 on z, where the bound leaves room for nothing but
    // rounding.
    const Case cases[] = {{true, glm::vec3(0.2f)}, {false, {0.5f, 1.0f, 0.0f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.isScale ? "scale" : "position");
        Transform* t = NewTransform();
        t->SetLocalPosition({3, 4, 5});
        glm::vec3 origin = c.isScale ? t->LocalScale() : t->LocalPosition();
        Tween shake = c.isScale ? Tweens::ShakeScale(t, 0.5f, c.strength, 10, 90, true)
                                : Tweens::ShakePosition(t, 0.5f, c.strength, 10, 90, true);
        float largest = 0;
        // 60 frames of 0.01 s make 0.6 s, enough for the 0.5 s shake to end inside the loop.
        for (int frame = 0; frame < 60; ++frame) {
            Runtime::Step(0.01f);
            glm::vec3 offset = (c.isScale ? t->LocalScale() : t->LocalPosition()) - origin;
            for (int i = 0; i < 3; ++i) EXPECT_LE(std::abs(offset[i]), c.strength[i] + 1e-5f);
            largest = std::max(largest, glm::length(offset));
        }
        // A shake that never moved would pass the bound above, so it must also have moved
        // noticeably.
        EXPECT_GT(largest, 0.1f);
        EXPECT_FALSE(shake.IsActive());
        EXPECT_EQ(c.isScale ? t->LocalScale() : t->LocalPosition(), origin);
    }
}
