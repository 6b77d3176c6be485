/*
 * Runs delayed and per-frame events through a real master system that holds the invoker as its one
 * system. Events are registered and cancelled through bus fields, and time passes when Frame calls
 * the master's OnUpdate. The invoker walks its list from the last entry down, so many tests turn
 * on what happens when an action adds, removes or throws during that walk. The fired list records
 * the ids of the actions in the order they ran.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/framework/EventInvokerSystem.h"
#include "game/framework/MasterSystem.h"
#include "tests/game/framework/TestRecords.h"

namespace {

using Invoker = game::EventInvokerSystem;

class EventInvokerTest : public ::testing::Test {
protected:
    void SetUp() override {
        fwtest::InitTestDefinition();
        std::vector<std::unique_ptr<game::AGameSystem>> systems;
        systems.push_back(std::make_unique<Invoker>());
        // The master takes ownership and wires the systems to its bus, so the raw pointers taken
        // below are valid as long as the master lives.
        master = std::make_unique<game::MasterSystem>(std::move(systems));
        invoker = static_cast<Invoker*>(master->systems[0].get());
        bus = master->gameEvent.get();
    }
    // Returns the shared pointer so that a test can later cancel, reset or inspect the same event
    // that the invoker holds.
    std::shared_ptr<Invoker::DelayedEvent> Delay(float seconds, int id) {
        auto e = std::make_shared<Invoker::DelayedEvent>(seconds, [this, id] { fired.push_back(id); });
        bus->OnDelayInvoke(e);
        return e;
    }
    void Frame(float dt) { master->OnUpdate(dt); }

    std::unique_ptr<game::MasterSystem> master;
    Invoker* invoker = nullptr;
    game::GameEvent* bus = nullptr;
    std::vector<int> fired;
};

TEST_F(EventInvokerTest, DelayedEventsFireWhenTheRemainingTimeDropsBelowZero) {
    // Frames are counted from 1. A delay of 0 over 0.016 drops to -0.016 in the first frame and
    // fires there.
    struct Case {
        float delay;
        float frame;
        int firingFrame;
    };
    // 0.5 over 0.2: 0.3, 0.1, -0.1. 0.5 over 0.25 reaches exactly 0 in the second frame.
    for (const Case c : {Case{0.5f, 0.2f, 3}, Case{0.5f, 0.25f, 3}, Case{0.0f, 0.016f, 1}, Case{1.0f, 2.0f, 1}}) {
        fired.clear();
        auto e = Delay(c.delay, 7);
        int frame = 0;
        // The limit of 10 frames turns an event that never fires into a failed check instead of an
        // endless loop.
        while (fired.empty() && frame < 10) {
            Frame(c.frame);
            ++frame;
        }
        EXPECT_EQ(frame, c.firingFrame) << c.delay << " over " << c.frame;
        EXPECT_TRUE(e->isInvoked);
        EXPECT_TRUE(invoker->events.empty());
        // One more frame shows that the fired event is not run again.
        Frame(c.frame);
        EXPECT_EQ(fired.size(), 1u);
    }
}

TEST_F(EventInvokerTest, AFiredTimerNeverFiresAgain) {
    auto e = Delay(0.1f, 1);
    Frame(0.2f);
    // Restores the remaining time but does not make the event usable again: registering it once
    // more leaves the fired list unchanged.
    e->ResetDuration();
    EXPECT_FLOAT_EQ(e->durationUntilInvoke, e->Delay());
    bus->OnDelayInvoke(e);
    Frame(0.2f);
    Frame(0.2f);
    EXPECT_EQ(fired, std::vector<int>{1});
}

TEST_F(EventInvokerTest, CancellingPreventsTheActionAndIgnoresEventsNotPending) {
    auto e = Delay(0.1f, 1);
    bus->OnRemoveInvoke(e);
    Frame(1.0f);
    EXPECT_TRUE(fired.empty());
    EXPECT_FALSE(e->isInvoked);

    auto done = Delay(0.1f, 2);
    auto pending = Delay(5.0f, 3);
    // The first event goes from 0.1 to -0.1 and leaves the list; the other still has 4.8 left.
    Frame(0.2f);
    bus->OnRemoveInvoke(done);
    // This event was never registered, so removing it must leave the pending one alone.
    bus->OnRemoveInvoke(std::make_shared<Invoker::DelayedEvent>(1.0f, [] {}));
    ASSERT_EQ(invoker->events.size(), 1u);
    EXPECT_EQ(invoker->events[0], pending);
}

TEST_F(EventInvokerTest, UpdateEventsStepWhileTheirConditionHoldsThenFinishOnce) {
    int steps = 0;
    int finished = 0;
    float lastDt = 0;
    bool keepGoing = true;
    // The three callables are the step, the condition for going on and the finish action.
    auto job = std::make_shared<Invoker::UpdateEvent>(
        [&](float dt) {
            ++steps;
            lastDt = dt;
        },
        [&] { return keepGoing; }, [&] { ++finished; });
    bus->OnUpdateInvoke(job);
    Frame(0.1f);
    Frame(0.3f);
    // The condition is tested before the step, so the third frame finishes the job without a third
    // step, and the fourth finds it gone.
    keepGoing = false;
    Frame(0.1f);
    Frame(0.1f);
    EXPECT_EQ(steps, 2);
    EXPECT_FLOAT_EQ(lastDt, 0.3f);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(job->isFinished);
    EXPECT_FALSE(job->isInvoking);
    EXPECT_TRUE(invoker->events.empty());

    int immediateFinish = 0;
    // The condition fails from the start, so the job finishes without a single step.
    auto never = std::make_shared<Invoker::UpdateEvent>([&](float) { ++steps; }, [] { return false; },
                                                        [&] { ++immediateFinish; });
    bus->OnUpdateInvoke(never);
    Frame(0.1f);
    Frame(0.1f);
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(immediateFinish, 1);

    // Without a finish action the job still leaves the list.
    bus->OnUpdateInvoke(std::make_shared<Invoker::UpdateEvent>([](float) {}, [] { return false; }));
    Frame(0.1f);
    EXPECT_TRUE(invoker->events.empty());
}

TEST_F(EventInvokerTest, EventsRegisteredDuringTheWalkWaitForTheNextFrame) {
    std::shared_ptr<Invoker::DelayedEvent> inner;
    auto outer = std::make_shared<Invoker::DelayedEvent>(0.0f, [&] {
        fired.push_back(1);
        // With a delay of 0 the inner event would fire in this same frame if the walk picked it
        // up.
        inner = Delay(0.0f, 2);
    });
    bus->OnDelayInvoke(outer);
    Frame(0.1f);
    EXPECT_EQ(fired, std::vector<int>{1});
    Frame(0.1f);
    EXPECT_EQ(fired, (std::vector<int>{1, 2}));
}

TEST_F(EventInvokerTest, AnActionCancellingEarlierEventsDuringTheWalk) {
    // The walk runs from the last entry down; the last one cancels two entries below it.
    auto a = Delay(0.0f, 1);
    auto b = Delay(0.0f, 2);
    auto c = Delay(5.0f, 3);
    int cancelSteps = 0;
    // Registered last, at index 3, so it is visited first. Removing the entries at 0 and 1 moves c
    // from index 2 to 0 while the walk is under way.
    auto canceller = std::make_shared<Invoker::UpdateEvent>(
        [&](float) {
            ++cancelSteps;
            bus->OnRemoveInvoke(a);
            bus->OnRemoveInvoke(b);
        },
        [] { return true; });
    bus->OnUpdateInvoke(canceller);
    Frame(0.1f);
    EXPECT_TRUE(fired.empty());
    EXPECT_EQ(cancelSteps, 1);
    // c was evaluated exactly once in that frame.
    EXPECT_FLOAT_EQ(c->durationUntilInvoke, 4.9f);
    // Only c and the canceller are left, in their former order.
    ASSERT_EQ(invoker->events.size(), 2u);
    EXPECT_EQ(invoker->events[0], c);
}

TEST_F(EventInvokerTest, AnEventHeldOnlyByTheInvokerSurvivesItsOwnRemoval) {
    // The temporary pointer is gone after this call, so the list holds the one reference. The
    // event has to stay alive until its action has returned, even if its entry is removed.
    bus->OnDelayInvoke(std::make_shared<Invoker::DelayedEvent>(0.0f, [this] { fired.push_back(1); }));
    bus->OnUpdateInvoke(std::make_shared<Invoker::UpdateEvent>([](float) {}, [] { return false; },
                                                               [this] { fired.push_back(2); }));
    Frame(0.1f);
    // The job was registered last and is therefore visited first.
    EXPECT_EQ(fired, (std::vector<int>{2, 1}));
    EXPECT_TRUE(invoker->events.empty());
}

TEST_F(EventInvokerTest, AThrowingActionEndsTheWalkAndItsEventStaysInert) {
    auto later = Delay(0.0f, 1);
    auto thrower = std::make_shared<Invoker::DelayedEvent>(0.0f, [] { throw std::runtime_error("action"); });
    bus->OnDelayInvoke(thrower);
    // The thrower is the last entry, so the exception ends the walk before the other event is
    // reached.
    EXPECT_THROW(Frame(0.1f), std::runtime_error);
    EXPECT_TRUE(fired.empty());
    Frame(0.1f);
    // The second frame completes, so the thrower did not run its action again.
    EXPECT_EQ(fired, std::vector<int>{1});
    // The exception skipped the removal, which leaves the thrower in the list without effect.
    ASSERT_EQ(invoker->events.size(), 1u);
    EXPECT_EQ(invoker->events[0], thrower);
}

}  // namespace
