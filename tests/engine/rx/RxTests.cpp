/*
 * Checks subjects, operators, timers and disposables by pushing values or running frames and
 * comparing what the observers recorded. The fixture pins the device clock to a fixed local time,
 * and a frame moves that clock on before due timers fire, so a timer's firing time can be stated
 * exactly. Timers are served while a frame runs, even those already due when they were made.
 * Clock, time scale and timer queue are reached through static calls, so a test that changes the
 * time scale sets it back to 1 itself.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/runtime/DateTime.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "engine/rx/Rx.h"

namespace engine {
namespace {

// A quarter second is exact in binary, so sums of frames can be compared with ==: four frames are
// exactly 1.0.
constexpr float kFrame = 0.25f;

class RxTest : public ::testing::Test {
protected:
    // The runtime member is constructed before this body runs, so the clock is pinned after the
    // runtime exists. Elapsed() repeats the same date and has to change together with it.
    RxTest() { DeviceClock::SetLocal(DateTime(2025, 3, 4, 10, 0, 0)); }
    // The device clock outlives the fixture; without the reset a following test would start from
    // the pinned time.
    ~RxTest() override { DeviceClock::ResetToSystem(); }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) runtime.Frame(kFrame);
    }
    // Seconds of device time since the fixture's start.
    double Elapsed() const { return DeviceClock::Now().SecondsSince(DateTime(2025, 3, 4, 10, 0, 0)); }

    Runtime runtime;
};

TEST_F(RxTest, SubjectCallsObserversPresentWhenTheEmissionStarts) {
    Subject<int> s;
    std::vector<std::string> seen;
    // Declared ahead of the first subscription because that observer captures it by reference. It
    // stays empty until the second subscription is assigned.
    Disposable second;
    Disposable first = s.Subscribe([&](const int& v) {
        seen.push_back("a" + std::to_string(v));
        if (v == 1) {
            // Observer b was present when value 1 was emitted, but is disposed before its turn and
            // so gets nothing. Observer c joins during the emission and first hears value 2. Its
            // returned handle is dropped, and it goes on receiving all the same.
            second.Dispose();
            s.Subscribe([&](const int& w) { seen.push_back("c" + std::to_string(w)); });
        }
    });
    second = s.Subscribe([&](const int& v) { seen.push_back("b" + std::to_string(v)); });
    s.OnNext(1);
    s.OnNext(2);
    first.Dispose();
    s.OnNext(3);
    EXPECT_EQ(seen, (std::vector<std::string>{"a1", "a2", "c2", "c3"}));

    bool completed = false;
    s.OnCompleted();
    s.Subscribe([](const int&) {}, [&] { completed = true; });
    EXPECT_TRUE(completed) << "a late subscriber to a completed subject gets the completion";
}

// The argument 1 limits the buffer to the newest value: after 1, 2, 3 a late subscriber gets 3,
// and once 4 was emitted the next one gets 4. Without an argument the full history is replayed.
TEST_F(RxTest, ReplayLatestAndFullReplayReachLateSubscribers) {
    ReplaySubject<int> latest(1);
    ReplaySubject<int> all;
    for (int v : {1, 2, 3}) {
        latest.OnNext(v);
        all.OnNext(v);
    }
    std::vector<int> fromLatest, fromAll;
    latest.Subscribe([&](const int& v) { fromLatest.push_back(v); });
    all.Subscribe([&](const int& v) { fromAll.push_back(v); });
    latest.OnNext(4);
    EXPECT_EQ(fromLatest, (std::vector<int>{3, 4}));
    EXPECT_EQ(fromAll, (std::vector<int>{1, 2, 3}));

    std::vector<int> later;
    latest.AsObservable().Subscribe([&](const int& v) { later.push_back(v); });
    EXPECT_EQ(later, (std::vector<int>{4}));

    Subject<int> plain;
    plain.OnNext(7);
    std::vector<int> none;
    plain.Subscribe([&](const int& v) { none.push_back(v); });
    EXPECT_TRUE(none.empty()) << "a plain subject replays nothing";
}

TEST_F(RxTest, OperatorsFilterMapAndCount) {
    Subject<int> s;
    std::vector<std::string> mapped;
    std::vector<int> taken, skipped, distinct;
    bool takeDone = false;
    s.AsObservable()
        .Where([](int v) { return v % 2 == 0; })
        .Select([](int v) { return std::to_string(v * 10); })
        .Subscribe([&](const std::string& v) { mapped.push_back(v); });
    s.AsObservable().Take(2).Subscribe([&](const int& v) { taken.push_back(v); }, [&] { takeDone = true; });
    s.AsObservable().Skip(3).Subscribe([&](const int& v) { skipped.push_back(v); });
    s.AsObservable().DistinctUntilChanged().Subscribe([&](const int& v) { distinct.push_back(v); });
    // Take completes on its second value although the source goes on. Skip(3) drops 1, 2, 2.
    // DistinctUntilChanged compares neighbours only, so the later 1 passes again after the 4.
    for (int v : {1, 2, 2, 4, 1, 1}) s.OnNext(v);
    EXPECT_EQ(mapped, (std::vector<std::string>{"20", "20", "40"}));
    EXPECT_EQ(taken, (std::vector<int>{1, 2}));
    EXPECT_TRUE(takeDone);
    EXPECT_EQ(skipped, (std::vector<int>{4, 1, 1}));
    EXPECT_EQ(distinct, (std::vector<int>{1, 2, 4, 1}));
}

TEST_F(RxTest, OneShotTimerFiresOnceAtItsDueTimeAndCanBeCancelled) {
    std::vector<double> fired;
    bool completed = false;
    Observables::Timer(1.0).Subscribe([&](const std::int64_t&) { fired.push_back(Elapsed()); },
                                      [&] { completed = true; });
    // Would push -1 at 0.5 s, inside the first three frames, so the emptiness check below also
    // proves the cancellation.
    Disposable cancelled = Observables::Timer(0.5).Subscribe([&](const std::int64_t&) { fired.push_back(-1); });
    cancelled.Dispose();
    // Three frames reach 0.75 s, and the fourth reaches the due time of 1.0 s.
    Frames(3);
    EXPECT_TRUE(fired.empty());
    Frames(1);
    EXPECT_EQ(fired, (std::vector<double>{1.0}));
    EXPECT_TRUE(completed);
    Frames(8);
    EXPECT_EQ(fired.size(), 1u);
    // Neither the fired timer nor the cancelled one may stay in the queue.
    EXPECT_EQ(TimerScheduler::PendingCount(), 0);

    int atOnce = 0;
    Observables::Timer(-5).Subscribe([&](const std::int64_t&) { ++atOnce; });
    EXPECT_EQ(atOnce, 0) << "a past due time still waits for the next step";
    Frames(1);
    EXPECT_EQ(atOnce, 1);
}

// A subject of due times mapped to timers, following only the newest: re-arming replaces the
// waiting timer, even by a later one.
TEST_F(RxTest, SwitchToLatestCancelsTheOlderTimer) {
    Subject<double> dueTimes;
    std::vector<double> fired;
    dueTimes.AsObservable()
        .Select([](double due) { return Observables::Timer(due); })
        .Switch()
        .Subscribe([&](const std::int64_t&) { fired.push_back(Elapsed()); });
    dueTimes.OnNext(2.0);
    Frames(4);
    // Given at 1 s, the new due time of 3 s ends at 4 s. The next eight frames reach 3 s and so
    // pass the old timer's 2 s mark.
    dueTimes.OnNext(3.0);
    Frames(8);
    EXPECT_TRUE(fired.empty()) << "the first timer (due at 2 s) was cancelled at 1 s";
    Frames(4);
    EXPECT_EQ(fired, (std::vector<double>{4.0}));
    EXPECT_EQ(TimerScheduler::PendingCount(), 0);
}

TEST_F(RxTest, ThrottleFirstDropsClicksInsideTheWindow) {
    Subject<Unit> clicks;
    std::vector<double> passed;
    clicks.AsObservable().ThrottleFirst(0.1).Subscribe([&](const Unit&) { passed.push_back(Elapsed()); });
    double t = 0;
    // The window runs from the last click that passed, not from the last click. The one at 0.0
    // shuts out 0.05 and 0.09; 0.1 lies on the edge and passes, then shuts out 0.15 and 0.199;
    // 0.25 passes. No frame runs here: the operator reads the clock at each click.
    for (double at : {0.0, 0.05, 0.09, 0.1, 0.15, 0.199, 0.25}) {
        DeviceClock::Advance(at - t);
        t = at;
        clicks.OnNext(Unit{});
    }
    ASSERT_EQ(passed.size(), 3u);
    // The clock is moved by differences such as 0.1 - 0.09, which are not exact, hence the
    // tolerance.
    EXPECT_NEAR(passed[0], 0.0, 1e-6);
    EXPECT_NEAR(passed[1], 0.1, 1e-6);
    EXPECT_NEAR(passed[2], 0.25, 1e-6);
}

TEST_F(RxTest, PeriodicTimerFollowsTheDeviceClock) {
    // A tick at the next local midnight, then every 24 hours.
    DeviceClock::SetLocal(DateTime(2025, 3, 4, 23, 59, 59));
    std::vector<std::string> ticks;
    Observables::Timer(1.0, 24 * 3600.0).Subscribe([&](const std::int64_t& n) {
        ticks.push_back(std::to_string(n) + "@" + DeviceClock::Now().ToIsoString());
    });
    Frames(4);
    ASSERT_EQ(ticks.size(), 1u);
    EXPECT_EQ(ticks[0], "0@2025-03-05T00:00:00");
    // One second short of a full day, made up by the four frames, so that the tick falls on
    // midnight itself.
    DeviceClock::Advance(24 * 3600.0 - 1.0);
    Frames(4);
    ASSERT_EQ(ticks.size(), 2u);
    EXPECT_EQ(ticks[1], "1@2025-03-06T00:00:00");
    // Lands on midnight of the 9th with the ticks of the 7th, 8th and 9th due. One tick comes,
    // numbered 2, and the next is due at midnight of the 10th. The number counts firings, not
    // periods, so that one is 3.
    DeviceClock::Advance(3 * 24 * 3600.0);
    Frames(1);
    ASSERT_EQ(ticks.size(), 3u) << "a jump over several periods fires once";
    DeviceClock::Advance(24 * 3600.0 - 1.0);
    Frames(4);
    EXPECT_EQ(ticks.size(), 4u) << "and the timer keeps its phase";
    EXPECT_EQ(ticks[3], "3@2025-03-10T00:00:00");
}

TEST_F(RxTest, FrameTimeTimersFollowScaledOrUnscaledTime) {
    int scaled = 0, unscaled = 0, device = 0;
    Observables::Interval(0.5, TimerClock::Scaled).Subscribe([&](const std::int64_t&) { ++scaled; });
    Observables::Interval(0.5, TimerClock::Unscaled).Subscribe([&](const std::int64_t&) { ++unscaled; });
    Observables::Interval(0.5).Subscribe([&](const std::int64_t&) { ++device; });
    // At scale 0 four frames add 1 s to unscaled and device time, two intervals of 0.5 s, and
    // nothing to scaled time. The scaled interval makes its two ticks once the scale is 1 again.
    Time::set_timeScale(0);
    Frames(4);
    Time::set_timeScale(1);
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(unscaled, 2);
    EXPECT_EQ(device, 2);
    Frames(4);
    EXPECT_EQ(scaled, 2);
}

TEST_F(RxTest, FrameCountedStreamsFollowTheFrameNumber) {
    const auto frame = [] { return static_cast<std::int64_t>(Time::frameCount()); };
    const std::int64_t start = frame();  // the number of the next frame to run
    std::vector<std::int64_t> timer, every60, interval, nested;
    bool timerDone = false;
    Observables::TimerFrame(5).Subscribe([&](const std::int64_t&) { timer.push_back(frame()); },
                                         [&] { timerDone = true; });
    // A refresh five frames on and then on every frame whose number is a multiple of 60.
    Observables::EveryUpdate()
        .Where([](const std::int64_t& f) { return f % 60 == 0; })
        .Subscribe([&](const std::int64_t& f) {
            EXPECT_EQ(f, frame());
            every60.push_back(f);
        });
    // Made between frames, it fires in the third, sixth and ninth frame run, which gives 0, 1, 2
    // within the first ten.
    Disposable three = Observables::IntervalFrame(3).Subscribe([&](const std::int64_t& n) {
        interval.push_back(n);
        // Scheduled inside frame F: a due of 2 fires in frame F + 2.
        if (n == 0) {
            const std::int64_t at = frame();
            // at is captured by value because it ends with this callback, while the nested timer
            // fires two frames later.
            Observables::TimerFrame(2).Subscribe([&, at](const std::int64_t&) { nested.push_back(frame() - at); });
        }
    });
    Time::set_timeScale(0);  // frames count on while game time stands still
    Frames(10);
    Time::set_timeScale(1);
    EXPECT_EQ(timer, (std::vector<std::int64_t>{start + 4})) << "the fifth frame run";
    EXPECT_TRUE(timerDone);
    EXPECT_EQ(interval, (std::vector<std::int64_t>{0, 1, 2}));
    EXPECT_EQ(nested, (std::vector<std::int64_t>{2}));
    three.Dispose();
    // Taken after the dispose: if the count is the same 125 frames later, nothing was left behind
    // and nothing piled up.
    const int pending = TimerScheduler::PendingCount();
    Frames(125);
    EXPECT_EQ(interval.size(), 3u);
    EXPECT_EQ(TimerScheduler::PendingCount(), pending);
    std::vector<std::int64_t> multiples;
    // frame() is the number of the next frame, which has not run yet, so it is excluded. The 135
    // frames run span at least two multiples of 60 wherever they start.
    for (std::int64_t f = start; f < frame(); ++f)
        if (f % 60 == 0) multiples.push_back(f);
    EXPECT_EQ(every60, multiples);
    EXPECT_GE(every60.size(), 2u);
}

TEST_F(RxTest, CompositeAndSerialDisposables) {
    int ended = 0;
    CompositeDisposable group;
    Disposable::Create([&] { ++ended; }).AddTo(group);
    group.Add(Disposable::Create([&] { ++ended; }));
    EXPECT_EQ(group.Count(), 2);
    group.Dispose();
    EXPECT_EQ(ended, 2);
    group.Add(Disposable::Create([&] { ++ended; }));
    EXPECT_EQ(ended, 3) << "added after disposal: disposed at once";
    // A second Dispose must not end the members again.
    group.Dispose();
    EXPECT_EQ(ended, 3);

    SerialDisposable serial;
    std::vector<int> disposed;
    serial.Set(Disposable::Create([&] { disposed.push_back(1); }));
    // Setting a new member disposes the one it replaces, so 1 ends here and 2 only with the
    // holder.
    serial.Set(Disposable::Create([&] { disposed.push_back(2); }));
    EXPECT_EQ(disposed, (std::vector<int>{1}));
    serial.Dispose();
    EXPECT_EQ(disposed, (std::vector<int>{1, 2}));

    Subject<int> s;
    int got = 0;
    CompositeDisposable subs;
    s.Subscribe([&](const int&) { ++got; }).AddTo(subs);
    // A subject subscription and a timer share one group; after its disposal neither the emission
    // nor four frames, enough for four ticks, may raise got.
    Observables::Interval(0.25).Subscribe([&](const std::int64_t&) { ++got; }).AddTo(subs);
    subs.Dispose();
    s.OnNext(1);
    Frames(4);
    EXPECT_EQ(got, 0);
    EXPECT_FALSE(s.HasObservers());
}

}  // namespace
}  // namespace engine
