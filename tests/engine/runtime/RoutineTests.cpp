/*
 * Drives coroutines frame by frame and checks in which frame, on which thread and how many times
 * they go on after a wait. The routines report through raw pointers to structs and counters owned
 * by the test body, so those locals have to outlive the last resume. StartCoroutine runs a routine
 * up to its first unfinished wait at once; later steps happen while a frame runs. Between frames
 * Time::frameCount() is the number of the next frame to run, and the frame arithmetic here rests
 * on that. Two tests hold a worker task back with an atomic flag, so their outcome does not hang
 * on how fast the worker is.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "support/EngineFixture.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/Task.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/Workers.h"
#include "tests/engine/runtime/Recorder.h"

namespace {

using namespace engine;

// Both vectors grow together in Mark, so frames[i] is the frame in which steps[i] was reached.
struct Trace {
    std::vector<std::string> steps;
    std::vector<std::uint64_t> frames;
    void Mark(std::string what) {
        steps.push_back(std::move(what));
        frames.push_back(Time::frameCount());
    }
};

class Host : public Behaviour {};

// A kind other than 0 or 1 waits for the next frame and ignores seconds. "first" is marked before
// the wait, so it appears even when the wait never ends.
Routine AwaitThen(Trace* t, int kind, float seconds) {
    t->Mark("first");
    switch (kind) {
        case 0: co_await WaitForSeconds{seconds}; break;
        case 1: co_await WaitForSecondsRealtime{seconds}; break;
        default: co_await NextFrame{}; break;
    }
    t->Mark("after");
}

// Counts before it waits, so the start alone gives 1 and each resume adds 1: started and then run
// for 3 frames, it stands at 4. It has no end of its own and must be stopped from outside.
Routine Forever(int* ticks) {
    for (;;) {
        ++*ticks;
        co_await NextFrame{};
    }
}

// The lambda copies the pointer, not the bool, so a change made by the test between two frames is
// seen at the next check.
Routine UntilFlag(Trace* t, const bool* flag) {
    co_await WaitUntil{[flag] { return *flag; }};
    t->Mark("after");
}

struct TaskSeen {
    int value = 0;
    std::uint64_t frame = 0;
    std::thread::id thread;
    bool resumed = false;
};

// The task is a by-value parameter and so lives in the coroutine frame, which keeps it alive while
// the routine is suspended.
Routine AwaitTask(Task<int> task, TaskSeen* seen) {
    int v = co_await task;
    seen->value = v;
    seen->frame = Time::frameCount();
    seen->thread = std::this_thread::get_id();
    seen->resumed = true;
}

class RoutineScheduling : public zx::test::EngineFixture {
protected:
    Host* host = nullptr;
    void SetUp() override {
        Boot([&](Scene& s) { host = &s.CreateGameObject("Host").AddComponent<Host>(); });
    }
};

TEST_F(RoutineScheduling, FirstStepRunsInsideStartCoroutine) {
    Trace t;
    host->StartCoroutine(AwaitThen(&t, 2, 0));
    EXPECT_EQ(t.steps, (std::vector<std::string>{"first"}));
}

TEST_F(RoutineScheduling, WaitsResumeAfterTheRightNumberOfFrames) {
    struct Row {
        const char* name;
        int kind;  // 0 scaled seconds, 1 realtime seconds, 2 next frame
        float seconds;
        float timeScale;
        int frames;
    };
    // Frames are 0.05 s; "frames" counts the frames after the one the wait began in.
    const Row rows[] = {
        {"zero seconds still waits a frame", 0, 0.0f, 1.0f, 1},
        {"next frame", 2, 0, 1.0f, 1},
        {"scaled seconds", 0, 0.09f, 1.0f, 2},
        {"half time scale doubles the wait", 0, 0.09f, 0.5f, 4},
        {"realtime ignores the time scale", 1, 0.09f, 0.5f, 2},
    };
    // For 0.09 s at half time scale a frame adds 0.025 s: three frames give 0.075, too little, and
    // the fourth gives 0.1. Realtime adds the full 0.05 and is done after two.
    for (const auto& row : rows) {
        Time::set_timeScale(row.timeScale);
        Trace t;
        std::uint64_t began = Time::frameCount();
        host->StartCoroutine(AwaitThen(&t, row.kind, row.seconds));
        // The cap of 8 frames ends the loop if a wait never finishes; the longest row needs 4.
        for (int i = 0; i < 8 && t.steps.size() < 2; ++i) runtime().Frame(0.05f);
        ASSERT_EQ(t.steps.size(), 2u) << row.name;
        // began is the number of the first frame run after the start, so a one-frame wait resumes
        // with a difference of 0, hence the minus 1.
        EXPECT_EQ(t.frames[1] - began, static_cast<std::uint64_t>(row.frames - 1)) << row.name;
    }
}

TEST_F(RoutineScheduling, ZeroWaitStartedInUpdateSkipsTheRestOfThatFrame) {
    Trace t;
    // Step(2) runs frames 0 and 1, and the routine starts during Update of frame 1. Its zero wait
    // must not be served later in that same frame, so "after" comes in frame 2.
    zx::test::AddRecorder(host->gameObject(), "starter", [&](zx::test::Recorder& r, std::string_view call) {
        if (call == "Update" && Time::frameCount() == 1) r.StartCoroutine(AwaitThen(&t, 0, 0.0f));
    });
    Step(2);
    ASSERT_EQ(t.steps.size(), 1u);
    Step(1);
    ASSERT_EQ(t.steps.size(), 2u);
    EXPECT_EQ(t.frames, (std::vector<std::uint64_t>{1, 2}));
}

TEST_F(RoutineScheduling, WaitUntilResumesInTheFirstFrameItHolds) {
    Trace t;
    bool flag = false;
    host->StartCoroutine(UntilFlag(&t, &flag));
    Step(3);
    EXPECT_TRUE(t.steps.empty());
    flag = true;
    Step(1);
    ASSERT_EQ(t.steps.size(), 1u);
    // Frames 0, 1 and 2 ran while the flag was false, which makes the fourth frame number 3.
    EXPECT_EQ(t.frames[0], 3u);
}

Routine UntilThrows(Trace* t) {
    co_await WaitUntil{[]() -> bool { throw std::runtime_error("bad wait"); }};
    t->Mark("after");
}

Routine FailsOnSecondStep(Trace* t) {
    t->Mark("first");
    co_await NextFrame{};
    throw std::runtime_error("bad step");
}

TEST_F(RoutineScheduling, FailingStepOrWaitIsLoggedAndEndsOnlyThatRoutine) {
    Trace t;
    int ticks = 0;
    host->StartCoroutine(UntilThrows(&t));
    host->StartCoroutine(FailsOnSecondStep(&t));
    host->StartCoroutine(Forever(&ticks));
    auto level = Debug::consoleLevel();
    Debug::SetConsoleLevel(Debug::Level::Silent);
    // Capture begins after the three starts, so finding "bad wait" in it also shows that the
    // condition was first evaluated in a frame and not inside StartCoroutine.
    Debug::StartCapture();
    EXPECT_NO_THROW(Step(3));
    auto logged = Debug::StopCapture();
    Debug::SetConsoleLevel(level);
    ASSERT_EQ(logged.size(), 2u);
    EXPECT_NE(logged[0].text.find("bad wait"), std::string::npos);
    EXPECT_NE(logged[1].text.find("bad step"), std::string::npos);
    // The only mark comes from FailsOnSecondStep; UntilThrows ends at its wait and does not reach
    // "after".
    EXPECT_EQ(t.steps, (std::vector<std::string>{"first"}));
    // One tick at the start and one in each of the 3 frames: the failures beside it cost this
    // routine nothing.
    EXPECT_EQ(ticks, 4);
    EXPECT_EQ(Routines::count(), 1u);
}

TEST_F(RoutineScheduling, StopByHandleDeactivateAndDestroy) {
    int byHandle = 0, byDeactivate = 0, byDestroy = 0, sibling = 0;
    auto& other = activeScene().CreateGameObject("Other").AddComponent<Host>();
    auto& doomed = activeScene().CreateGameObject("Doomed").AddComponent<Host>();
    RoutineHandle h = host->StartCoroutine(Forever(&byHandle));
    other.StartCoroutine(Forever(&byDeactivate));
    doomed.StartCoroutine(Forever(&byDestroy));
    host->StartCoroutine(Forever(&sibling));
    EXPECT_TRUE(h.running());

    host->StopCoroutine(h);
    other.gameObject().SetActive(false);
    Destroy(doomed.gameObject());
    Step(3);
    EXPECT_FALSE(h.running());
    // The single tick is the one made inside StartCoroutine, before the stop.
    EXPECT_EQ(byHandle, 1);
    EXPECT_EQ(byDeactivate, 1);
    // Destroy waits for the end of the frame, so the routine still resumed once in that frame.
    EXPECT_EQ(byDestroy, 2);
    EXPECT_EQ(sibling, 4);
    EXPECT_EQ(Routines::count(), 1u);

    // Activating the object again does not bring back the routine that deactivation ended.
    other.gameObject().SetActive(true);
    Step(1);
    EXPECT_EQ(byDeactivate, 1);
}

TEST_F(RoutineScheduling, InactiveBehaviourCannotStartARoutine) {
    int ticks = 0;
    host->gameObject().SetActive(false);
    auto level = Debug::consoleLevel();
    Debug::SetConsoleLevel(Debug::Level::Silent);
    Debug::StartCapture();
    RoutineHandle h = host->StartCoroutine(Forever(&ticks));
    auto logged = Debug::StopCapture();
    Debug::SetConsoleLevel(level);
    // The handle converts to false when nothing was started, and ticks stays 0 because not even
    // the first step ran.
    EXPECT_FALSE(h);
    EXPECT_EQ(ticks, 0);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0].type, LogType::Warning);
}

// An already completed task made by FromResult does not suspend the routine, so no frame is
// needed. A task from Run that has finished early behaves differently, as a later test shows.
TEST_F(RoutineScheduling, CompletedTaskContinuesInTheSameCall) {
    TaskSeen seen;
    host->StartCoroutine(AwaitTask(Task<int>::FromResult(7), &seen));
    EXPECT_TRUE(seen.resumed);
    EXPECT_EQ(seen.value, 7);
}

TEST_F(RoutineScheduling, TaskCompletingLaterContinuesOnTheMainThreadInTheNextFrame) {
    // The worker loops on this flag through a reference, which keeps the task unfinished during
    // the three frames below.
    std::atomic<bool> release{false};
    std::thread::id worker;
    auto task = Task<int>::Run([&] {
        worker = std::this_thread::get_id();
        while (!release.load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return 42;
    });
    TaskSeen seen;
    host->StartCoroutine(AwaitTask(task, &seen));
    Step(3);
    EXPECT_FALSE(seen.resumed);

    release = true;
    // Waits in real time without running a frame, for 10 seconds at most, so that completion and
    // resumption can be told apart: the task is done, yet the routine has not moved.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!task.IsCompleted() && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_FALSE(seen.resumed);
    std::uint64_t frame = Time::frameCount();
    Step(1);
    ASSERT_TRUE(seen.resumed);
    EXPECT_EQ(seen.value, 42);
    EXPECT_EQ(seen.frame, frame);
    EXPECT_EQ(seen.thread, std::this_thread::get_id());
    EXPECT_NE(seen.thread, worker);
}

// Starts, in its first Update, a routine that awaits a task which has already finished by then: a
// quick read on an idle machine.
class QuickTaskStarter : public Behaviour {
public:
    TaskSeen* seen = nullptr;
    std::uint64_t startedIn = 0;
    void Update() override {
        if (startedIn != 0 || !seen) return;
        // Frame 0 stores 1, which is also the number of the following frame. That is why the test
        // can compare seen.frame with startedIn directly.
        startedIn = Time::frameCount() + 1;  // 1-based, so that 0 means not yet
        auto task = Task<int>::Run([] { return 5; });
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!task.IsCompleted() && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
        StartCoroutine(AwaitTask(task, seen));
    }
};

// However quick the work, its result waits for the next frame, so a fast machine and a slow one
// go on in the same frame.
TEST_F(RoutineScheduling, ATaskFinishedInTheFrameItStartedContinuesInTheNextFrame) {
    TaskSeen seen;
    auto& starter = host->gameObject().AddComponent<QuickTaskStarter>();
    starter.seen = &seen;
    Step(1);
    ASSERT_NE(starter.startedIn, 0u);
    EXPECT_FALSE(seen.resumed) << "not in the frame the task was started in";
    Step(1);
    ASSERT_TRUE(seen.resumed);
    EXPECT_EQ(seen.value, 5);
    EXPECT_EQ(seen.frame, starter.startedIn) << "in the frame after it";
}

// A runner waiting for the workers sees a running task as busy until it returns, and idle after.
TEST(Workers, WaitIdleReturnsOnceTheRunningTaskHasFinished) {
    ASSERT_TRUE(Workers::WaitIdle(std::chrono::seconds(10)));  // an earlier test's worker winding down
    std::atomic<bool> release{false};
    auto task = Task<int>::Run([&] {
        while (!release.load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return 1;
    });
    // The task counts as running as soon as Run has returned, whether or not its body has begun.
    EXPECT_EQ(Workers::running(), 1);
    // The task is still held by the flag, so the 20 ms run out and WaitIdle returns false.
    EXPECT_FALSE(Workers::WaitIdle(std::chrono::milliseconds(20)));
    release = true;
    EXPECT_TRUE(Workers::WaitIdle(std::chrono::seconds(10)));
    EXPECT_EQ(Workers::running(), 0);
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), 1);
}

}  // namespace
