/*
 * Plays the player's side of paying a converter: walking into the payment trigger, stopping, and
 * being charged tick by tick. WalkTo and `player.input->OnStopped` steer the transactor, `probe`
 * records payments, pop-ups and feedback with their frames, and each machine's `log` keeps the
 * order of start, pay, arrive and stop. The tests cover the pace of the ticks, the flight of the
 * paid models, the trigger that swallows loose drops, and the end of a transaction. Frames last
 * 0.02 s, so expected times are given as frame counts or with a margin.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "ConverterTransactorFixture.h"
#include "engine/scene/Content.h"
#include "support/TempContent.h"

using namespace cvtxtest;
using game::ResCount;
using Transactor = game::ResConverterTransactorComponent;

namespace {

class ResConverterTransactorTest : public ConverterTransactorFixture {
protected:
    // Steps single frames until the next payment (at most `limit` seconds).
    void StepUntilPaid(float limit = 2.0f) {
        // Stepping one frame at a time makes this return in the very frame of the payment, so
        // callers can look at flights that have just started. A failed ASSERT leaves only this
        // helper, and the calling test goes on.
        const size_t before = probe->paid.size();
        for (int i = 0; i < static_cast<int>(limit / 0.02f) && probe->paid.size() == before; ++i) Step(1, 0.02f);
        ASSERT_GT(probe->paid.size(), before) << "no payment within " << limit << " s";
    }
    // Frames between consecutive paying frames.
    std::vector<std::uint64_t> Gaps() const {
        // Payments made in one tick share a frame and count as one: frames 10, 10, 15 give the
        // single gap 5. This keeps the pace measurable once a tick pays more than once.
        std::vector<std::uint64_t> gaps;
        for (size_t i = 1; i < probe->paid.size(); ++i)
            if (probe->paid[i].frame != probe->paid[i - 1].frame)
                gaps.push_back(probe->paid[i].frame - probe->paid[i - 1].frame);
        return gaps;
    }
    int Queued(Machine& m) { return m.converter->fromProcessor->GetUnconvertedCount(); }
};

// The interval is 0.1 s and five times that, 0.5 s, while the player is still steering. The
// handler set on OnStopped ends the slow pace.
TEST_F(ResConverterTransactorTest, PaysEveryFiveIntervalsWhileSteeringAndEveryIntervalOnceStopped) {
    Machine& m = MakeMachine({{a, 1}});
    standIn->held[a] = 100;
    WalkTo(IN_AREA);
    Seconds(0.44f);
    EXPECT_TRUE(probe->paid.empty()) << "the first interval is stretched to 0.5 s";
    // The start is logged on entry, before the first payment is due.
    ASSERT_EQ(m.log, (std::vector<std::string>{"start"}));
    Seconds(0.1f);
    ASSERT_EQ(probe->paid.size(), 1u);
    Seconds(0.5f);
    ASSERT_EQ(probe->paid.size(), 2u);

    player.input->OnStopped();
    Seconds(1.2f);
    // 25 frames of 0.02 s make 0.5 s, 5 make 0.1 s; a tick comes in the frame that takes the
    // countdown below 0, so one frame more is allowed.
    const std::vector<std::uint64_t> gaps = Gaps();
    ASSERT_GE(gaps.size(), 8u);
    // The first gap lies wholly before the stop. The second was already counting down when the
    // player stopped and is not shortened.
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_GE(gaps[i], 25u) << i;
        EXPECT_LE(gaps[i], 26u) << i << ": the interval running when the player stops ends first";
    }
    for (size_t i = 2; i < gaps.size(); ++i) {
        EXPECT_GE(gaps[i], 5u) << i;
        EXPECT_LE(gaps[i], 6u) << i;
    }

    // The number of payments depends on how ticks fall on frames, so it is read from the probe.
    // The stock, the queue and the feedback must then all agree with it.
    const int payments = static_cast<int>(probe->paid.size());
    EXPECT_EQ(standIn->held[a], 100 - payments);
    EXPECT_EQ(Queued(m), payments);
    EXPECT_EQ(probe->vibrations, payments);
    EXPECT_EQ(probe->gives, payments);
    EXPECT_EQ(probe->paid[0].id, "press");
    EXPECT_EQ(probe->paid[0].payment, (std::vector<ResCount>{{a, 1}}));
    EXPECT_EQ(m.log[1], "pay a1");
}

TEST_F(ResConverterTransactorTest, TenthTickPaysTwiceTwentiethThriceAndLeavingStartsOver) {
    Machine& m = MakeMachine({{a, 1}});
    standIn->held[a] = 1000;
    WalkTo(IN_AREA);
    // A frame runs before the stop is signalled, so that the entry has been handled and the
    // transaction is listening.
    Step(1, 0.02f);
    player.input->OnStopped();
    // Time enough for 20 ticks at the slowest: 0.6 s for the stretched first interval, then 19
    // intervals of up to 6 frames, or 0.12 s.
    Seconds(0.6f + 19 * 0.12f);
    // Ticks 1 to 9 pay once, ticks 10 to 19 twice and tick 20 three times: 9 + 10 + 1 = 20 ticks.
    std::vector<int> expected(9, 1);
    expected.insert(expected.end(), 10, 2);
    expected.push_back(3);
    std::vector<int> ticks = PaymentsPerTick();
    ASSERT_GE(ticks.size(), 20u);
    // When intervals take 5 frames instead of 6, more than 20 ticks fit into the time. The surplus
    // is cut off before comparing.
    ticks.resize(20);
    EXPECT_EQ(ticks, expected);

    WalkTo(FAR);
    Step(2, 0.02f);
    // Exactly one stop: leaving ends the transaction once, however many payments it made.
    EXPECT_EQ(std::count(m.log.begin(), m.log.end(), "stop"), 1);
    EXPECT_FALSE(m.transactor->isTransacting);
    EXPECT_FALSE(player.input->OnStopped.IsSet()) << "the stop handler leaves with the player";
    const size_t paidBefore = probe->paid.size();
    Seconds(1.0f);
    EXPECT_EQ(probe->paid.size(), paidBefore) << "nothing is paid from outside";

    WalkTo(IN_AREA);
    Step(1, 0.02f);
    player.input->OnStopped();
    StepUntilPaid();
    StepUntilPaid();
    EXPECT_EQ(PaymentsPerTick().back(), 1) << "a new transaction starts at one payment per tick";
    // The count starts over with the new transaction, so two ticks bring it to 2. A count carried
    // over would be above 20 and pay several times per tick.
    EXPECT_EQ(m.transactor->currentConsevutivePayCount, 2);
}

TEST_F(ResConverterTransactorTest, IntervalIncrementsAreKeyedAndBoundedBelow) {
    struct Op {
        int key;
        float seconds;
        bool remove;
    };
    struct Case {
        const char* name;
        std::vector<Op> ops;
        float expected;
    };
    // The base interval is 0.1 s and the increments of all keys are added to it. For example,
    // -0.05 and -0.0499 would leave 0.0001 s, which is raised to the minimum of 0.001 s. The last
    // row also removes key 7, which was never set, and this must change nothing.
    const std::vector<Case> cases = {
        {"one increment", {{1, -0.075f, false}}, 0.025f},
        {"sum below the minimum", {{1, -0.05f, false}, {2, -0.0499f, false}}, 0.001f},
        {"far below", {{1, -3.0f, false}}, 0.001f},
        {"same key replaces", {{1, 0.2f, false}, {1, 0.05f, false}}, 0.15f},
        {"removed key", {{1, 0.2f, false}, {2, 0.3f, false}, {1, 0, true}}, 0.4f},
        {"all removed", {{1, -0.05f, false}, {1, 0, true}, {7, 0, true}}, 0.1f},
    };
    Machine& first = MakeMachine({{a, 1}});
    Machine& second = MakeMachine({{a, 1}});
    ASSERT_EQ(bus->GetAllResConvertersTransactors(),
              (std::vector<Transactor*>{first.transactor, second.transactor}));
    for (const Case& c : cases) {
        // Applied as the excavator does: on every transactor the bus lists.
        for (Transactor* t : bus->GetAllResConvertersTransactors())
            for (const Op& op : c.ops)
                if (op.remove)
                    bus->OnRemoveResConverterTransferCooldownDurationIncrement(t, op.key);
                else
                    bus->OnSetResConverterTransferCooldownDurationIncrement(t, op.key, op.seconds);
        EXPECT_NEAR(first.transactor->currentTransferCooldownDuration, c.expected, 1e-6f) << c.name;
        EXPECT_NEAR(second.transactor->currentTransferCooldownDuration, c.expected, 1e-6f) << c.name;
        // Takes out every key the table uses, so that the next case starts from 0.1 s again.
        for (Transactor* t : bus->GetAllResConvertersTransactors())
            for (int key : {1, 2, 7}) bus->OnRemoveResConverterTransferCooldownDurationIncrement(t, key);
    }

    // An uninitialized transactor has to leave the bus's list, since callers walk that list to
    // apply increments.
    bus->OnUninitializeEntity(second.transactor->owner());
    EXPECT_EQ(bus->GetAllResConvertersTransactors(), (std::vector<Transactor*>{first.transactor}));

    // The lengthened interval paces the payments.
    bus->OnSetResConverterTransferCooldownDurationIncrement(first.transactor, 3, 0.1f);
    standIn->held[a] = 100;
    WalkTo(IN_AREA);
    Step(1, 0.02f);
    player.input->OnStopped();
    Seconds(3.0f);
    // The first interval is stretched, but it ends with the first payment, and gaps are counted
    // only from there. All of them therefore show the plain interval.
    const std::vector<std::uint64_t> gaps = Gaps();
    ASSERT_GE(gaps.size(), 5u);
    for (std::uint64_t gap : gaps) {
        EXPECT_GE(gap, 10u) << "0.2 s is 10 frames";
        EXPECT_LE(gap, 11u);
    }
}

// The sum of all increments is added to each axis of the scale the trigger had at set-up, not
// multiplied with it, and not added to the current scale.
TEST_F(ResConverterTransactorTest, ScaleIncrementsGrowThePaymentTriggerFromItsScaleAtSetUp) {
    Machine& m = MakeMachine({{a, 1}}, {.payAreaScale = {2.0f, 1.0f, 2.0f}});
    Transactor* t = m.transactor;
    bus->OnSetResConverterTransferColliderScaleIncrement(t, 1, 0.5f);
    bus->OnSetResConverterTransferColliderScaleIncrement(t, 2, 0.25f);
    // 0.5 + 0.25 = 0.75 on top of (2, 1, 2).
    EXPECT_EQ(m.payArea->localScale(), engine::Vector3(2.75f, 1.75f, 2.75f));
    bus->OnSetResConverterTransferColliderScaleIncrement(t, 2, 1.0f);
    // Key 2 now holds 1.0 in place of 0.25, so the sum is 1.5. Adding to the current scale would
    // have given 3.75 on the x axis.
    EXPECT_EQ(m.payArea->localScale(), engine::Vector3(3.5f, 2.5f, 3.5f));
    bus->OnRemoveResConverterTransferColliderScaleIncrement(t, 1);
    // Only key 2 is left, which gives the base plus 1.0.
    EXPECT_EQ(m.payArea->localScale(), engine::Vector3(3.0f, 2.0f, 3.0f));

    // Without a payment trigger there is nothing to scale, and both calls must do nothing.
    Machine& bare = MakeMachine({{a, 1}}, {.payArea = false});
    bus->OnSetResConverterTransferColliderScaleIncrement(bare.transactor, 1, 0.5f);
    bus->OnRemoveResConverterTransferColliderScaleIncrement(bare.transactor, 1);
    EXPECT_EQ(bare.transactor->colliderScaleIncrements.size(), 0u) << "kept only with a payment trigger";
}

TEST_F(ResConverterTransactorTest, LowPopUpAtMostEveryTwoSecondsAndNeverRightAfterAPayment) {
    struct Case {
        const char* name;
        bool canShow;
        bool withIcon;
        size_t expected;
    };
    // Collects the pop-ups of all rounds, because `probe->popUps` is cleared at the start of each
    // one.
    std::vector<game::PopUpParameter> shown;
    for (const Case& c : {Case{"shown", true, true, 1}, Case{"not allowed", false, true, 0},
                          Case{"no icon", true, false, 0}}) {
        SCOPED_TRACE(c.name);
        probe->popUps.clear();
        // The player holds neither item, so every tick fails. Item a has an icon and b has none,
        // which is what the last row relies on.
        Machine& m = MakeMachine({{c.withIcon ? a : b, 1}}, {.canShowLow = c.canShow});
        Seconds(2.1f);  // the engine clock passes the cool-down from time 0
        WalkTo(IN_AREA);
        Step(1, 0.02f);
        player.input->OnStopped();
        // Long enough for the first tick at about 0.5 s and at least one more, but far below the
        // two seconds between pop-ups, so one pop-up is the most that can come.
        Seconds(0.7f);
        EXPECT_GT(m.transactor->currentConsevutivePayCount, 1) << "failed ticks are counted";
        EXPECT_TRUE(probe->paid.empty());
        ASSERT_EQ(probe->popUps.size(), c.expected);
        shown.insert(shown.end(), probe->popUps.begin(), probe->popUps.end());
        // The player leaves and the machine is taken out, so that the machine of the next round is
        // the only one to react at this place.
        WalkTo(FAR);
        Step(2, 0.02f);
        bus->OnUninitializeEntity(m.transactor->owner());
    }
    ASSERT_EQ(shown.size(), 1u);
    const game::PopUpParameter& low = shown[0];
    EXPECT_EQ(low.Text, "LOW");
    EXPECT_EQ(low.Icon, icon);
    EXPECT_EQ(low.TextColor, engine::Color(1.0f, 1.0f, 0.25f, 1.0f));
    EXPECT_EQ(low.Pos, engine::Vector2(0.0f, 64.0f));
}

TEST_F(ResConverterTransactorTest, LowPopUpWaitsTwoSecondsAfterTheLastPopUpOrPayment) {
    MakeMachine({{a, 1}});
    // The cool-down also counts from time 0, so an earlier failed tick would show nothing.
    Seconds(2.1f);
    WalkTo(IN_AREA);
    Step(1, 0.02f);
    player.input->OnStopped();
    // The first failed tick, at about 0.5 s, brings the first pop-up.
    Seconds(0.6f);
    ASSERT_EQ(probe->popUps.size(), 1u);
    // Still less than 2 s after that pop-up, although ticks keep failing. The 0.4 s that follow
    // pass the limit.
    Seconds(1.7f);
    EXPECT_EQ(probe->popUps.size(), 1u);
    Seconds(0.4f);
    ASSERT_EQ(probe->popUps.size(), 2u);

    // One unit makes exactly one tick succeed. The ticks after it fail again and would show the
    // pop-up if the payment did not hold it back.
    standIn->held[a] = 1;
    StepUntilPaid();
    const float paidAt = engine::Time::time();
    Seconds(1.9f);
    EXPECT_EQ(probe->popUps.size(), 2u) << "a payment holds the pop-up back as well";
    // 1.9 + 0.3 = 2.2 s after the payment, just past the two seconds.
    Seconds(0.3f);
    EXPECT_EQ(probe->popUps.size(), 3u);
    EXPECT_GT(engine::Time::time() - paidAt, 2.0f);
}

// One model flies for each unit paid. The queue and the "pay" entry change at once, while "arrive"
// is logged a single time, when the last model has landed.
TEST_F(ResConverterTransactorTest, PaidModelsFlyStaggeredFromTheHandIntoTheMachineAndReportOnArrival) {
    Machine& m = MakeMachine({{a, 3}});
    standIn->held[a] = 3;
    WalkTo(IN_AREA);
    StepUntilPaid();
    Transactor* t = m.transactor;
    ASSERT_EQ(t->transferAnimations.size(), 3u);
    const engine::Vector3 hand = player.hand->position();
    // MOUTH is an offset from the machine's position, so the target is worked out from where this
    // machine stands.
    const engine::Vector3 mouth = m.go->transform().position() + MOUTH;
    // The entities are remembered now, because `transferAnimations` is empty after the landing and
    // they could not be reached through it any more.
    std::vector<game::Entity*> models;
    for (size_t i = 0; i < 3; ++i) {
        const auto& flight = *t->transferAnimations[i];
        EXPECT_LT((flight.StartPos - hand).magnitude(), 1e-4f);
        EXPECT_LT((flight.EndPos - mouth).magnitude(), 1e-4f);
        EXPECT_FLOAT_EQ(flight.Duration, curves->duration);
        models.push_back(flight.ResDropModel->gameObject().GetComponent<game::EntityComponent>()->owner());
        EXPECT_TRUE(models.back()->inPlay());
    }
    // Model i starts i * 0.075 s after the first. The delays have already run for one frame when
    // they are read, so 0.02 s is added back.
    EXPECT_NEAR(t->transferAnimations[1]->Delay + 0.02f, 0.075f, 1e-4f) << "one frame of the delay has run";
    EXPECT_NEAR(t->transferAnimations[2]->Delay + 0.02f, 0.15f, 1e-4f);
    EXPECT_EQ(m.log, (std::vector<std::string>{"start", "pay a3"}));
    EXPECT_EQ(Queued(m), 3) << "queued at once, before the models arrive";

    // The last model starts 0.15 s late and so lands at the duration plus 0.15 s. At plus 0.1 s it
    // must still be flying, and at plus 0.2 s it has landed.
    Seconds(curves->duration + 0.1f);
    EXPECT_EQ(m.log.size(), 2u) << "the last model is still on its way";
    Seconds(0.1f);
    EXPECT_EQ(m.log, (std::vector<std::string>{"start", "pay a3", "arrive a3"}));
    EXPECT_TRUE(t->transferAnimations.empty());
    // After landing the models have left play and their objects are switched off.
    for (game::Entity* model : models) {
        EXPECT_FALSE(model->inPlay());
        EXPECT_FALSE(model->sceneObject->activeSelf());
    }
}

TEST_F(ResConverterTransactorTest, ModelsOfALargePaymentAreSpreadOverAtMostThreeQuarterSeconds) {
    struct Case {
        int units;
        float step;
    };
    // 10 units keep the full step of 0.075 s. For 20 units the step is 0.75 / 20 = 0.0375 s, so
    // the last model waits 19 * 0.0375 = 0.7125 s.
    for (const Case& c : {Case{10, 0.075f}, Case{20, 0.0375f}}) {
        SCOPED_TRACE(c.units);
        probe->paid.clear();
        Machine& m = MakeMachine({{a, c.units}});
        standIn->held[a] = c.units;
        WalkTo(IN_AREA);
        StepUntilPaid();
        const auto& flights = m.transactor->transferAnimations;
        // An ASSERT, because the loop below indexes one flight per unit.
        ASSERT_EQ(flights.size(), static_cast<size_t>(c.units));
        for (int i = 1; i < c.units; ++i)
            EXPECT_NEAR(flights[static_cast<size_t>(i)]->Delay + 0.02f, c.step * static_cast<float>(i), 1e-4f) << i;
        // Clears the place for the machine of the next round, as the player must stand at one
        // machine only.
        WalkTo(FAR);
        Step(2, 0.02f);
        bus->OnUninitializeEntity(m.transactor->owner());
    }
}

TEST_F(ResConverterTransactorTest, PaymentWithoutADisplayModelIsTakenButFliesAndReportsNothing) {
    Machine& m = MakeMachine({{bare, 2}});
    standIn->held[bare] = 2;
    WalkTo(IN_AREA);
    StepUntilPaid();
    EXPECT_EQ(standIn->held[bare], 0);
    EXPECT_EQ(Queued(m), 2);
    EXPECT_TRUE(m.transactor->transferAnimations.empty());
    // Far longer than a flight takes. The log must still end with the payment, since the arrival
    // is reported by models and none was made.
    Seconds(2.0f);
    EXPECT_EQ(m.log, (std::vector<std::string>{"start", "pay bare2"}));
}

TEST_F(ResConverterTransactorTest, AutomaticTriggerSwallowsAcceptedDropsAsOneBatchEvenWhenInactive) {
    Machine& m = MakeMachine({{a, 1}});
    // Deactivation closes the payment to the player, but the trigger for loose items goes on
    // working.
    bus->OnDeactivateResConverter(m.converter);
    // The drop holds 3 units although the recipe asks for 1. It is taken whole and becomes one
    // queue entry of 3, not three entries of 1.
    game::ResDropComponent* accepted = MakeDrop(a, 3, HOPPER);
    // Item b is not in the recipe, so this drop must stay in play and visible.
    game::ResDropComponent* refused = MakeDrop(b, 1, HOPPER + engine::Vector3(0.5f, 0, 0));
    Step(2, 0.02f);

    EXPECT_TRUE(accepted->isCollected);
    EXPECT_FALSE(accepted->owner()->inPlay());
    EXPECT_FALSE(accepted->owner()->sceneObject->activeSelf());
    auto* all = static_cast<game::ResConverterFromProcessor::FromProcessor_All*>(m.converter->fromProcessor.get());
    EXPECT_EQ(all->unconverted, (std::vector<ResCount>{{a, 3}}));
    ASSERT_EQ(m.transactor->transferAnimations.size(), 3u);
    // These models start where the drop lay, not at the player's hand.
    EXPECT_LT((m.transactor->transferAnimations[0]->StartPos - HOPPER).magnitude(), 1e-4f);

    EXPECT_FALSE(refused->isCollected);
    EXPECT_TRUE(refused->owner()->inPlay());
    EXPECT_TRUE(refused->owner()->sceneObject->activeSelf());

    Seconds(curves->duration + 0.3f);
    // There is no "start", because no transaction with a player took place. Pay and arrival are
    // logged as for a payment.
    EXPECT_EQ(m.log, (std::vector<std::string>{"pay a3", "arrive a3"}));
    EXPECT_TRUE(probe->paid.empty()) << "swallowed items are no payment of the player";
}

TEST_F(ResConverterTransactorTest, AutomaticTriggerWithoutAMachineToTakeItemsLeavesThemLying) {
    // The trigger is there, but the machine has nothing that could accept the drop. It must then
    // not be marked as collected, or its units would be lost.
    Machine& m = MakeMachine({}, {.converter = false});
    game::ResDropComponent* drop = MakeDrop(a, 2, HOPPER);
    Step(3, 0.02f);
    EXPECT_FALSE(drop->isCollected);
    EXPECT_TRUE(drop->owner()->inPlay());
    EXPECT_TRUE(drop->owner()->sceneObject->activeSelf());
    EXPECT_TRUE(m.transactor->transferAnimations.empty());
}

// A grinder takes one treasure per payment, the first of its targets that the player carries,
// pays nothing while inactive, never shows "LOW" and leaves loose items lying.
TEST_F(ResConverterTransactorTest, GrinderTakesOneTreasurePerPaymentInTheOrderOfItsTargets) {
    Machine& m = MakeMachine({}, {.converter = false, .grinderTreasures = {a, b}});
    // The player's items are in a different order from the targets, which are a, then b. This
    // tells target order from carrying order, and `bare` is no target at all.
    player.collector->currentItems = {{b, 1}, {bare, 5}, {a, 2}};
    // Counts go down but entries stay, even at 0, so the remaining counts can be compared by
    // position at the end.
    bus->OnDecreaseCollectorItem = [](game::ResCollectorComponent* c, game::ResItem* item, int n) {
        for (auto& r : c->currentItems)
            if (r.item == item) r.count -= n;
    };
    std::vector<game::ResItem*> queued;
    bus->OnStartPayingToConvertTreasure = [&](game::ResConverterTreasureComponent* g, game::ResItem* item) {
        EXPECT_EQ(g, m.grinder);
        queued.push_back(item);
    };

    WalkTo(IN_AREA);
    // Many intervals pass without a payment, because the grinder has not been activated yet.
    Seconds(2.0f);
    EXPECT_TRUE(probe->paid.empty()) << "an inactive grinder takes nothing";
    // The player goes out and comes in again, so that the active grinder sees a new entry.
    WalkTo(FAR);
    Step(2, 0.02f);
    m.grinder->isActive = true;
    WalkTo(IN_AREA);
    player.input->OnStopped();
    Seconds(6.0f);

    // Both units of a are taken before b, one per payment. After the third payment the player
    // carries no target any more and the later ticks take nothing.
    EXPECT_EQ(queued, (std::vector<game::ResItem*>{a, a, b}));
    ASSERT_EQ(probe->paid.size(), 3u);
    for (const Paid& p : probe->paid) EXPECT_EQ(p.id, "grinder");
    EXPECT_EQ(probe->paid[0].payment, (std::vector<ResCount>{{a, 1}}));
    EXPECT_EQ(probe->paid[2].payment, (std::vector<ResCount>{{b, 1}}));
    std::vector<int> left;
    for (const game::ResRuntime& r : player.collector->currentItems) left.push_back(r.count);
    EXPECT_EQ(left, (std::vector<int>{0, 5, 0})) << "b, bare, a";
    EXPECT_TRUE(probe->popUps.empty()) << "a grinder shows no LOW";

    // The grinder does not use the trigger for loose items, so a drop lying there stays, even
    // though a is one of its targets.
    game::ResDropComponent* drop = MakeDrop(a, 1, HOPPER);
    Step(3, 0.02f);
    EXPECT_FALSE(drop->isCollected);
    EXPECT_EQ(queued.size(), 3u);
}

TEST_F(ResConverterTransactorTest, DeactivationWhilePayingLetsThePlayerGo) {
    Machine& m = MakeMachine({{a, 1}});
    standIn->held[a] = 100;
    WalkTo(IN_AREA);
    StepUntilPaid();
    // The player is still inside the trigger. The transaction therefore has to be ended here, with
    // its stop reported and its handler removed, without waiting for an exit.
    bus->OnDeactivateResConverter(m.converter);
    EXPECT_FALSE(m.transactor->transactionCollider->Collider()->enabled());
    EXPECT_FALSE(m.transactor->isTransacting);
    EXPECT_EQ(m.log.back(), "stop");
    EXPECT_FALSE(player.input->OnStopped.IsSet());
    // Read after the deactivation, so that the payments made before it do not count.
    const int held = standIn->held[a];
    WalkTo(FAR);
    Seconds(2.0f);
    EXPECT_EQ(standIn->held[a], held) << "no payment away from the machine";

    // The player enters while the trigger is off, so no transaction begins yet.
    WalkTo(IN_AREA);
    Step(2, 0.02f);
    bus->OnActivateResConverter(m.converter);
    StepUntilPaid();
    EXPECT_LT(standIn->held[a], held) << "the trigger switched on under the player starts a new transaction";
}

TEST_F(ResConverterTransactorTest, ASecondEntryWithoutAnExitLeavesNoStopHandlerBehind) {
    Machine& m = MakeMachine({{a, 1}});
    WalkTo(IN_AREA);
    Step(2, 0.02f);
    player.input->OnStopped();
    // The stop has ended the slow pace, which makes a second slowing visible below.
    ASSERT_FALSE(m.transactor->isSlowedDownTransfer);
    // Switching the body off and on lets the player enter again without leaving first. The second
    // entry must replace the stop handler, so that a single exit removes it.
    player.body->set_enabled(false);
    Step(1, 0.02f);
    player.body->set_enabled(true);
    Step(2, 0.02f);
    EXPECT_TRUE(m.transactor->isSlowedDownTransfer) << "the second entry slows the payments again";
    WalkTo(FAR);
    Step(2, 0.02f);
    EXPECT_FALSE(m.transactor->isTransacting);
    EXPECT_FALSE(player.input->OnStopped.IsSet());
}

TEST_F(ResConverterTransactorTest, AuthoredFieldsAndTheTransferAssetLoadFromContent) {
    // Writes a prefab and an asset to temporary content and loads them as authored data, to check
    // the names under which fields are read and how references are resolved.
    zx::test::TempContent content;
    // The file name has the folder and the ending, while the prefab refers to the asset as
    // "ui/transfer". Only some of the fields are set, so the others show their defaults.
    content.Write("assets/ui/transfer.json",
                  R"({"type": "AnimationCurves_Transfer", "cooldownDuration": 0.2, "slowedDownMutliplier": 3,
                      "posCurve": [[0, 0], [0.5, 1]]})");
    content.Write("prefabs/Press.json", R"({
        "name": "Press",
        "components": [{"type": "EntityComponent", "components": [{
            "type": "ResConverterTransactorComponent",
            "transactionCollider": {"$ref": "Press/PayArea", "component": "ColliderTriggerProxy"},
            "autoCollectorCollider": {"$ref": "Press/Hopper", "component": "ColliderTriggerProxy"},
            "transferCurves": {"$asset": "ui/transfer"},
            "endPos": {"$ref": "Press/Mouth", "component": "Transform"},
            "endPosRandomRange": [0.5, 0, 0.25],
            "canShowLowResPopUpPanel": false}]}],
        "children": [
            {"name": "PayArea", "components": [{"type": "BoxCollider", "isTrigger": true}, {"type": "ColliderTriggerProxy"}]},
            {"name": "Hopper", "components": [{"type": "BoxCollider", "isTrigger": true}, {"type": "ColliderTriggerProxy"}]},
            {"name": "Mouth"}]})");
    engine::GameObject& prefab = engine::Content::Prefab("Press");
    Transactor* t = nullptr;
    // The component is read from the prefab itself; no entity has been initialized from it.
    ASSERT_TRUE(prefab.GetComponent<game::EntityComponent>()->TryGetComponentRaw(t));
    // These are ASSERTs, because the reference is followed in the next line.
    ASSERT_TRUE(t->transactionCollider);
    EXPECT_EQ(t->transactionCollider->gameObject().name(), "PayArea");
    ASSERT_TRUE(t->autoCollectorCollider);
    EXPECT_EQ(t->autoCollectorCollider->gameObject().name(), "Hopper");
    ASSERT_TRUE(t->endPos);
    EXPECT_EQ(t->endPos->gameObject().name(), "Mouth");
    EXPECT_EQ(t->endPosRandomRange, engine::Vector3(0.5f, 0.0f, 0.25f));
    EXPECT_FALSE(t->canShowLowResPopUpPanel);
    ASSERT_NE(t->transferCurves, nullptr);
    EXPECT_FLOAT_EQ(t->transferCurves->cooldownDuration, 0.2f);
    EXPECT_FLOAT_EQ(t->transferCurves->slowedDownMutliplier, 3.0f);
    // 0.5 is the last key of the authored curve, with the value 1.
    EXPECT_FLOAT_EQ(t->transferCurves->posCurve.Evaluate(0.5f), 1.0f);
    EXPECT_FLOAT_EQ(t->transferCurves->duration, 1.11f) << "unset fields keep their defaults";
    EXPECT_FLOAT_EQ(t->transferCurves->scaleCurve.Evaluate(0.5f), 1.0f);
}

}  // namespace
