/*
 * Steps tweens and sequences through fixed simulated frames and checks values, callback order and
 * lifetime at exact moments. Tweens are made through the static Tweens calls and advance inside
 * Runtime::Frame, so a test builds one, runs some frames and reads the variable its setter wrote.
 * Handles can still be asked after a tween ends, when IsActive reports false. Finished tweens are
 * killed unless SetAutoKill(false) was set. The easing functions are called directly, without a
 * runtime.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "engine/tween/Tween.h"

namespace engine {
namespace {

// Frames of 1/8 s keep every time sum exact in binary floating point.
constexpr float kFrame = 0.125f;

class TweenTest : public ::testing::Test {
protected:
    // Eight frames make one second, so Frames(4) brings a one-second tween at normal speed to its
    // midpoint.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) runtime.Frame(kFrame);
    }

    // A float tween 0 -> end over `duration` that logs its callbacks into `log` (one "Update"
    // per run of updates, so the order reads at a glance).
    template <class H>
    H& Logged(H& h) {
        // H is Tween or Sequence. The lambdas write to the fixture's log, so a test may clear it
        // midway and later callbacks still land in it.
        h.OnPlay([this] { Note("Play"); })
            .OnStart([this] { Note("Start"); })
            .OnUpdate([this] { Note("Update"); })
            .OnStepComplete([this] { Note("Step"); })
            .OnComplete([this] { Note("Complete"); })
            .OnRewind([this] { Note("Rewind"); })
            .OnKill([this] { Note("Kill"); });
        return h;
    }
    // The start is not passed in but read through the getter, so a test that wants to begin at 0
    // must set `value` first.
    Tween FloatTween(float end, float duration) {
        return Tweens::To([this] { return value; }, [this](float v) { value = v; }, end, duration).SetEase(Ease::Linear);
    }
    void Note(const char* what) {
        // Only a directly repeated "Update" is dropped: Update, Update, Step, Update is kept as
        // Update, Step, Update. Two Steps in a row would both appear.
        if (log.empty() || log.back() != what || std::string(what) != "Update") log.emplace_back(what);
    }

    Runtime runtime;
    float value = 0;
    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

// The delay takes 2 frames and each 0.5 s loop 4, so the tween ends on frame 10 of 21, and the
// rest show that nothing fires after Kill. Start comes once, while Step closes each loop,
// including the last.
TEST_F(TweenTest, CallbacksForwardInOrderWithDelayAndLoops) {
    Tween t = FloatTween(1, 0.5f).SetDelay(0.25f).SetLoops(2);
    Logged(t);
    Frames(1);
    EXPECT_TRUE(log.empty()) << "nothing happens during the delay";
    Frames(20);
    EXPECT_EQ(log, (Log{"Play", "Start", "Update", "Step", "Update", "Step", "Complete", "Kill"}));
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_FALSE(t.IsActive());
}

// Without auto-kill a finished tween stays active but not playing, and can run again in either
// direction. The way back logs Rewind in place of Step and Complete.
TEST_F(TweenTest, BackwardsRewindsAndForwardCompletesAgainWithoutASecondStart) {
    Tween t = FloatTween(4, 1).SetAutoKill(false);
    Logged(t);
    Frames(8);
    EXPECT_EQ(log, (Log{"Play", "Start", "Update", "Step", "Complete"}));
    EXPECT_TRUE(t.IsActive());
    EXPECT_TRUE(t.IsComplete());
    EXPECT_FALSE(t.IsPlaying());

    log.clear();
    t.PlayBackwards();
    Frames(4);
    EXPECT_FLOAT_EQ(value, 2.0f);
    Frames(4);
    EXPECT_EQ(log, (Log{"Play", "Update", "Rewind"}));
    EXPECT_FLOAT_EQ(value, 0.0f);
    EXPECT_FALSE(t.IsPlaying());
    EXPECT_TRUE(t.IsActive());

    log.clear();
    t.PlayForward();
    Frames(8);
    EXPECT_EQ(log, (Log{"Play", "Update", "Step", "Complete"}));
    EXPECT_FLOAT_EQ(value, 4.0f);

    log.clear();
    t.Kill();
    EXPECT_EQ(log, (Log{"Kill"}));
}

TEST_F(TweenTest, LoopTypesEndAndMidValues) {
    struct Case {
        LoopType type;
        int loops;
        float mid;  // at 1.25 s of 1 s loops, 0 -> 10 linear
        float end;
    };
    // At 1.25 s the second loop is a quarter done: Restart reads 2.5, Yoyo comes down from 10 to
    // 7.5, and Incremental goes on from 10 to 12.5. Two Yoyo loops end back at 0 and three at 10;
    // three Incremental loops add up to 30.
    const Case cases[] = {
        {LoopType::Restart, 2, 2.5f, 10.0f},
        {LoopType::Yoyo, 2, 7.5f, 0.0f},
        {LoopType::Yoyo, 3, 7.5f, 10.0f},
        {LoopType::Incremental, 3, 12.5f, 30.0f},
    };
    for (const Case& c : cases) {
        // The case before left its end value here, and the next tween takes its start from it.
        value = 0;
        int steps = 0;
        Tween t = FloatTween(10, 1).SetLoops(c.loops, c.type).OnStepComplete([&] { ++steps; });
        Frames(10);
        EXPECT_FLOAT_EQ(value, c.mid) << static_cast<int>(c.type) << " x" << c.loops;
        Frames(8 * c.loops);
        EXPECT_FLOAT_EQ(value, c.end) << static_cast<int>(c.type) << " x" << c.loops;
        EXPECT_EQ(steps, c.loops);
        EXPECT_FALSE(t.IsActive());
    }
}

TEST_F(TweenTest, InfiniteLoopsNeverCompleteAndCannotBeCompleted) {
    int completes = 0;
    Tween t = FloatTween(1, 0.25f).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { ++completes; });
    // 41 frames are 5.125 s, or 20.5 loops of 0.25 s: 20 are finished and the next is halfway.
    Frames(41);
    EXPECT_EQ(t.CompletedLoops(), 20);
    EXPECT_FLOAT_EQ(value, 0.5f);
    t.Complete();
    EXPECT_TRUE(t.IsActive());
    EXPECT_EQ(completes, 0);
}

TEST_F(TweenTest, CompleteAndKill) {
    Tween a = FloatTween(5, 1);
    Logged(a);
    // Completed before its first frame, the tween logs neither Play nor Step, but still gets Start
    // and one Update before Complete and Kill.
    a.Complete();
    EXPECT_FLOAT_EQ(value, 5.0f) << "Complete jumps to the end even before the first update";
    EXPECT_EQ(log, (Log{"Start", "Update", "Complete", "Kill"}));
    EXPECT_FALSE(a.IsActive());

    value = 0;
    Tween b = FloatTween(5, 1);
    Frames(4);
    b.Kill();
    Frames(4);
    EXPECT_FLOAT_EQ(value, 2.5f) << "a plain kill leaves the value where it was";

    Tween c = FloatTween(8, 1);
    Frames(1);
    c.Kill(true);
    EXPECT_FLOAT_EQ(value, 8.0f);
    EXPECT_FALSE(c.IsActive());
    // The tween behind `c` is dead, so this does nothing. A real restart from 2.5 would read 3.875
    // after two frames.
    c.Restart();
    Frames(2);
    EXPECT_FLOAT_EQ(value, 8.0f) << "a stale handle controls nothing";
}

TEST_F(TweenTest, KillByTargetAndDestroyedTargetStops) {
    auto go = std::make_unique<GameObject>("Badge");
    Transform& tr = go->transform();
    int kills = 0;
    Tween scale = Tweens::Scale(tr, 0.0f, 1).OnKill([&] { ++kills; });
    Tween move = Tweens::LocalMoveY(tr, 3, 1);
    Frames(2);
    EXPECT_TRUE(Tweens::IsTweening(tr));
    // The result counts the tweens ended. Both act on `tr`, but only `scale` has an OnKill, so
    // `kills` is 1.
    EXPECT_EQ(Tweens::Kill(tr), 2);
    EXPECT_FALSE(scale.IsActive());
    EXPECT_FALSE(move.IsActive());
    EXPECT_EQ(kills, 1);

    Tween again = Tweens::Scale(tr, 2.0f, 1).OnKill([&] { ++kills; });
    Frames(2);
    go.reset();
    Frames(1);
    EXPECT_FALSE(again.IsActive()) << "the tween of a destroyed target is killed before touching it";
    EXPECT_EQ(kills, 2);
    EXPECT_EQ(Tweens::ActiveCount(), 0);

    // Inside a sequence the child stops writing; the sequence plays on.
    auto box = std::make_unique<GameObject>("Box");
    float other = 0;
    Sequence s = Tweens::CreateSequence();
    s.Append(Tweens::Scale(box->transform(), 2.0f, 1))
        .Join(Tweens::To([&] { return other; }, [&](float v) { other = v; }, 1, 1).SetEase(Ease::Linear));
    Frames(2);
    box.reset();
    Frames(2);
    EXPECT_TRUE(s.IsActive());
    EXPECT_FLOAT_EQ(other, 0.5f);
}

TEST_F(TweenTest, TimeScaleUpdateModeRelativeAndFrom) {
    // Scaled time stands still at 0, and tweens follow it by default. The Unscaled one still
    // reaches 0.5 in 4 frames.
    Time::set_timeScale(0);
    float unscaled = 0;
    Tweens::To([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1, 1)
        .SetEase(Ease::Linear)
        .SetUpdate(TweenUpdate::Unscaled);
    FloatTween(1, 1);
    Frames(4);
    EXPECT_FLOAT_EQ(unscaled, 0.5f);
    EXPECT_FLOAT_EQ(value, 0.0f);
    // The time scale is set through a static call, so it is put back for the steps below. KillAll
    // then removes the frozen tween before it can write to `value`.
    Time::set_timeScale(1);
    EXPECT_EQ(Tweens::KillAll(), 2);

    value = 10;
    // The end is added to the start, 10 + 2 = 12. At double speed one second of tween takes 4
    // frames.
    FloatTween(2, 1).SetRelative().SetTimeScale(2);
    Frames(4);
    EXPECT_FLOAT_EQ(value, 12.0f) << "relative end, at twice the speed";

    Vector3 pos(1, 1, 1);
    // From swaps the ends: the given vector becomes the start, and the value read from the getter
    // becomes the end.
    Tweens::To([&] { return pos; }, [&](Vector3 v) { pos = v; }, Vector3(5, 1, 1), 1).SetEase(Ease::Linear).From();
    EXPECT_EQ(pos, Vector3(5, 1, 1)) << "From applies its start value at once";
    Frames(8);
    EXPECT_EQ(pos, Vector3(1, 1, 1));
}

TEST_F(TweenTest, SequenceWithJoinInsertAndCallbackEndsAtItsDuration) {
    float a = 0, b = 0, c = 5;
    std::vector<std::string> events;
    Sequence s = Tweens::CreateSequence();
    // `a` runs from 0 to 1 s, `b` joins at the start of `a` and ends at 0.5 s, and `c` runs from
    // 1.5 to 2 s. The appended callback lands at the end of the whole sequence, 2 s, not at the
    // end of `a`.
    s.Append(Tweens::To([&] { return a; }, [&](float v) { a = v; }, 1, 1).SetEase(Ease::Linear))
        .Join(Tweens::To([&] { return b; }, [&](float v) { b = v; }, 1, 0.5f).SetEase(Ease::Linear))
        .Insert(1.5f, Tweens::To([&] { return c; }, [&](float v) { c = v; }, 6, 0.5f)
                          .SetEase(Ease::Linear)
                          .OnStart([&] { events.emplace_back("c start"); }))
        .AppendCallback([&] { events.emplace_back("callback"); })
        .OnComplete([&] { events.emplace_back("complete"); });
    EXPECT_FLOAT_EQ(s.Duration(), 2.0f);

    Frames(4);
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_FLOAT_EQ(b, 1.0f) << "the joined tween runs alongside";
    Frames(8);
    // At exactly 1.5 s `c` has reached its place but no time has passed inside it, so its OnStart
    // has not fired.
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_FLOAT_EQ(c, 5.0f) << "the inserted tween waits for its time";
    EXPECT_TRUE(events.empty());
    Frames(3);
    EXPECT_FLOAT_EQ(c, 5.75f);
    EXPECT_EQ(events, (std::vector<std::string>{"c start"}));
    Frames(1);
    EXPECT_FLOAT_EQ(c, 6.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"c start", "callback", "complete"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenTest, IntervalsShiftAndExtendTheSequence) {
    float a = 0;
    bool called = false;
    Sequence s = Tweens::CreateSequence();
    // `a` first takes 0 to 0.5 s and the appended interval extends that to 1 s. PrependInterval
    // then moves `a` to 0.25 to 0.75 s and the end to 1.25 s. The callback is inserted after that
    // shift, so it stays at 0.5 s, when `a` is half done.
    s.Append(Tweens::To([&] { return a; }, [&](float v) { a = v; }, 1, 0.5f).SetEase(Ease::Linear))
        .AppendInterval(0.5f)
        .PrependInterval(0.25f)
        .InsertCallback(0.5f, [&] { called = true; });
    EXPECT_FLOAT_EQ(s.Duration(), 1.25f);
    Frames(2);
    EXPECT_FLOAT_EQ(a, 0.0f);
    EXPECT_FALSE(called);
    Frames(2);
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_TRUE(called);
    Frames(5);
    EXPECT_TRUE(s.IsActive()) << "the trailing interval still runs";
    Frames(1);
    EXPECT_FALSE(s.IsActive());
}

// A paused, kept sequence played forward to open and backwards to close: OnPlay on each start,
// OnRewind when it is back at its start.
TEST_F(TweenTest, KeptSequencePlaysForwardAndBackward) {
    float alpha = 0, y = -100;
    Sequence s = Tweens::CreateSequence();
    s.Append(Tweens::To([&] { return alpha; }, [&](float v) { alpha = v; }, 1, 0.5f).SetEase(Ease::InSine))
        .Join(Tweens::To([&] { return y; }, [&](float v) { y = v; }, 0, 0.5f).SetEase(Ease::InSine))
        .SetAutoKill(false)
        .Pause();
    Logged(s);
    Frames(3);
    EXPECT_TRUE(log.empty());
    s.PlayForward();
    Frames(4);
    EXPECT_EQ(log, (Log{"Play", "Start", "Update", "Step", "Complete"}));
    EXPECT_FLOAT_EQ(alpha, 1.0f);
    EXPECT_FLOAT_EQ(y, 0.0f);

    log.clear();
    s.PlayBackwards();
    Frames(4);
    EXPECT_EQ(log, (Log{"Play", "Update", "Rewind"}));
    EXPECT_FLOAT_EQ(alpha, 0.0f);
    EXPECT_FLOAT_EQ(y, -100.0f);
    EXPECT_TRUE(s.IsActive());

    log.clear();
    s.PlayForward();
    Frames(4);
    EXPECT_EQ(log, (Log{"Play", "Update", "Step", "Complete"}));
    EXPECT_FLOAT_EQ(y, 0.0f);
}

// A forever-repeating yoyo sequence plays every other pass backwards, callbacks included.
TEST_F(TweenTest, YoyoSequencePlaysAlternatePassesBackwards) {
    float s1 = 0;
    std::vector<float> marks;
    Sequence s = Tweens::CreateSequence();
    // Both tweens drive `s1`, so the second must read its start when its turn comes: it runs 1 ->
    // 3, and 0.25 s into the way back reads 2. A start of 0, read while building, would give 1.5.
    s.Append(Tweens::To([&] { return s1; }, [&](float v) { s1 = v; }, 1, 0.5f).SetEase(Ease::Linear))
        .Append(Tweens::To([&] { return s1; }, [&](float v) { s1 = v; }, 3, 0.5f).SetEase(Ease::Linear))
        .InsertCallback(0.5f, [&] { marks.push_back(Time::time()); })
        .SetLoops(-1, LoopType::Yoyo);
    Frames(8);
    EXPECT_FLOAT_EQ(s1, 3.0f);
    Frames(2);
    EXPECT_FLOAT_EQ(s1, 2.0f) << "the second pass runs the last tween backwards first";
    Frames(4);
    EXPECT_FLOAT_EQ(s1, 0.5f);
    Frames(2);
    EXPECT_FLOAT_EQ(s1, 0.0f);
    Frames(2);
    EXPECT_FLOAT_EQ(s1, 0.5f);
    // The mark at 0.5 s is crossed forward at 0.5 s and backward at 1.5 s. The third crossing, at
    // 2.5 s, lies beyond the 18 frames run.
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_FLOAT_EQ(marks[0], 0.5f);
    EXPECT_FLOAT_EQ(marks[1], 1.5f);
}

TEST_F(TweenTest, RewindAndRestart) {
    Tween t = FloatTween(10, 1).SetAutoKill(false).SetDelay(0.5f);
    Logged(t);
    Frames(8);
    EXPECT_FLOAT_EQ(value, 5.0f);
    t.Rewind();
    EXPECT_FLOAT_EQ(value, 0.0f);
    EXPECT_FALSE(t.IsPlaying());
    EXPECT_EQ(log.back(), "Rewind");
    log.clear();
    t.Restart();
    // Three frames stay inside the four-frame delay; three more leave 0.25 s of play, which reads
    // 2.5. Start is not logged again.
    Frames(3);
    EXPECT_FLOAT_EQ(value, 0.0f) << "Restart plays the delay again";
    Frames(3);
    EXPECT_FLOAT_EQ(value, 2.5f);
    EXPECT_EQ(log, (Log{"Play", "Update"}));
}

TEST_F(TweenTest, ValueKindsInterpolate) {
    Color col = Color::black();
    Quaternion rot = Quaternion::identity();
    Vector2 v2(0, 0);
    Tweens::To([&] { return col; }, [&](Color c) { col = c; }, Color::white(), 1).SetEase(Ease::Linear);
    Tweens::To([&] { return rot; }, [&](Quaternion q) { rot = q; }, Quaternion::Euler(0, 90, 0), 1)
        .SetEase(Ease::Linear);
    Tweens::To([&] { return v2; }, [&](Vector2 v) { v2 = v; }, Vector2(2, 4), 1).SetEase(Ease::Linear);
    Frames(4);
    EXPECT_FLOAT_EQ(col.g, 0.5f);
    EXPECT_FLOAT_EQ(col.a, 1.0f);
    EXPECT_NEAR(Quaternion::Angle(rot, Quaternion::Euler(0, 45, 0)), 0.0f, 0.01f);
    EXPECT_EQ(v2, Vector2(1, 2));
}

TEST_F(TweenTest, EulerRotationTurnsBeyondAFullCircle) {
    GameObject go("Box");
    Vector3 seen;
    // The blend works on Euler angles. As quaternions, 0 and 360 degrees are the same orientation,
    // so nothing would turn.
    Tweens::LocalRotate(go.transform(), Vector3(0, 360, 0), 1).SetEase(Ease::Linear).OnUpdate([&] {
        seen = go.transform().localEulerAngles();
    });
    Frames(6);
    EXPECT_NEAR(seen.y, 270.0f, 0.01f) << "0 -> 360 passes through 270 instead of standing still";
}

TEST_F(TweenTest, ShakeReturnsToItsStart) {
    Vector2 anchor(10, 20);
    std::vector<Vector2> seen;
    Tweens::Shake2D([&] { return anchor; }, [&](Vector2 v) { anchor = v; }, 0.5f, 10, 10, 90)
        .OnUpdate([&] { seen.push_back(anchor); });
    Frames(5);
    ASSERT_EQ(seen.size(), 4u);
    bool moved = false;
    // The last sample is left out because it must equal the start; at least one earlier sample has
    // to differ.
    for (std::size_t i = 0; i + 1 < seen.size(); ++i) moved = moved || seen[i] != Vector2(10, 20);
    EXPECT_TRUE(moved);
    EXPECT_EQ(anchor, Vector2(10, 20));
}

TEST_F(TweenTest, KilledTweensAreReused) {
    for (int i = 0; i < 10; ++i) FloatTween(1, 0.125f);
    Frames(2);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    EXPECT_EQ(Tweens::PooledCount(), 10);
    for (int i = 0; i < 4; ++i) FloatTween(1, 1);
    // Four new tweens take four of the ten pooled ones. The exact counts rely on the pool being
    // empty when the test starts.
    EXPECT_EQ(Tweens::PooledCount(), 6);
}

TEST(EaseTest, EndpointsAndKnownValues) {
    for (int e = 1; e <= 31; ++e) {
        EXPECT_FLOAT_EQ(EaseValue(static_cast<Ease>(e), 0), 0.0f) << e;
        EXPECT_FLOAT_EQ(EaseValue(static_cast<Ease>(e), 1), 1.0f) << e;
    }
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // Unset expects the same 0.75 as OutQuad. Other rows follow from the formulas: InQuint is
    // 0.5^5 = 0.03125, and InOutQuad at 0.25 is 2 * 0.25^2 = 0.125.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},        {Ease::InQuad, 0.5f, 0.25f},       {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::Unset, 0.5f, 0.75f},        {Ease::InCubic, 0.5f, 0.125f},     {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutSine, 0.5f, 0.5f},     {Ease::InSine, 0.5f, 0.29289322f}, {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::InQuint, 0.5f, 0.03125f},   {Ease::InExpo, 0.5f, 0.03125f},    {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::InOutBounce, 0.5f, 0.5f},  {Ease::InOutBack, 0.5f, 0.5f},
        {Ease::InOutElastic, 0.5f, 0.5f},
    };
    for (const Case& c : cases) EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-5f) << static_cast<int>(c.ease);
    // Back and elastic eases leave the 0 to 1 range between their ends, so callers must not expect
    // a clamped result.
    EXPECT_LT(EaseValue(Ease::InBack, 0.2f), 0.0f);
    EXPECT_GT(EaseValue(Ease::OutBack, 0.8f), 1.0f);
    EXPECT_GT(EaseValue(Ease::OutBack, 0.6f, 3.0f), EaseValue(Ease::OutBack, 0.6f, 1.6f)) << "overshoot";
    EXPECT_GT(EaseValue(Ease::OutElastic, 0.1f), 1.0f);

    AnimationCurve curve = AnimationCurve::Linear(0, 0, 2, 4);
    // 0.5 is scaled to time 1 on a curve from 0 to 2, which reads 2. Sampling at 0.5 directly
    // would read 1.
    EXPECT_FLOAT_EQ(EaseCurve(curve, 0.5f), 2.0f) << "t spans the curve's own time range";
}

}  // namespace
}  // namespace engine
