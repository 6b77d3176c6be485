#include <gtest/gtest.h>

#include "ConverterFixture.h"
#include "engine/core/GameObject.h"

using namespace convtest;
using game::ResCount;
using game::ResRuntime;

namespace {

class ResConverterTest : public ConverterFixture {};

TEST_F(ResConverterTest, AllBatchIsTakenWholeAndConvertedOncePerPeriod) {
    auto* c = Make(Recipe(FM::All, {{a, 3}}, TM::All, {{money, 2}}));
    standIn->held[a] = 7;
    ASSERT_TRUE(Pay(c));
    EXPECT_EQ(standIn->held[a], 4);
    EXPECT_EQ(c->fromProcessor->GetUnconvertedCount(), 3);
    // The period is 1 s: 0.9 s falls short of it and the next 0.2 s passes it. Most waits here
    // keep such a margin, so that frame rounding cannot decide the result.
    Seconds(0.9f);
    EXPECT_EQ(Stored(c, money), 0);
    Seconds(0.2f);
    EXPECT_EQ(Stored(c, money), 2);
    EXPECT_FALSE(c->fromProcessor->IsConverting());
    Seconds(2.0f);
    EXPECT_EQ(Stored(c, money), 2) << "an empty queue converts nothing";
    ASSERT_EQ(standIn->quests.size(), 1u);
    EXPECT_EQ(standIn->quests[0].first, (std::vector<ResCount>{{a, 3}}));
    standIn->held[a] = 2;
    EXPECT_FALSE(Pay(c)) << "fewer than the recipe count is no payment";
}

// One batch is as many queue entries as the recipe has inputs, so a conversion has to remove two
// entries together. Taking only one would leave the queue starting in the middle of a batch.
TEST_F(ResConverterTest, AllRecipeOfTwoEntriesQueuesAndConvertsTwoEntriesPerBatch) {
    auto* c = Make(Recipe(FM::All, {{a, 1}, {b, 1}}, TM::All, {{money, 1}}));
    standIn->held[a] = 2;
    standIn->held[b] = 2;
    ASSERT_TRUE(Pay(c));
    ASSERT_TRUE(Pay(c));
    EXPECT_FALSE(Pay(c));
    // The raw entries are reachable only through the concrete type. The cast is valid because the
    // recipe was built with FM::All; another mode needs its own processor type here.
    auto* all = static_cast<game::ResConverterFromProcessor::FromProcessor_All*>(c->fromProcessor.get());
    EXPECT_EQ(all->unconverted.size(), 4u);
    // GetUnconverted sums by item, while `unconverted` keeps one entry per recipe input and
    // payment: a, b, a, b has size 4 but reads as a 2, b 2.
    EXPECT_EQ(c->fromProcessor->GetUnconverted(), (std::vector<ResCount>{{a, 2}, {b, 2}}));
    Seconds(1.1f);
    EXPECT_EQ(all->unconverted.size(), 2u);
    EXPECT_EQ(Stored(c, money), 1);
    Seconds(1.0f);
    EXPECT_EQ(Stored(c, money), 2);
}

TEST_F(ResConverterTest, AnyBatchMayBePaidInPartsAndOnlyTheCompletingPaymentQueues) {
    auto* c = Make(Recipe(FM::Any, {{a, 5}, {b, 3}}, TM::All, {{money, 1}}));
    standIn->held[a] = 3;
    ASSERT_TRUE(Pay(c));
    EXPECT_EQ(standIn->held[a], 0);
    EXPECT_FALSE(c->fromProcessor->IsConverting());
    // The 3 units are already gone from the player but are not yet a batch. They wait in
    // PendingUnconverted until the remaining 5 - 3 = 2 arrive.
    EXPECT_EQ(c->fromProcessor->PendingUnconverted[a].count, 3);
    standIn->held[a] = 4;
    ASSERT_TRUE(Pay(c));
    EXPECT_EQ(standIn->held[a], 2) << "only the two missing units are taken";
    // The queue receives the 2 units of the completing payment, not the full 5. The converted
    // items reported below are therefore a 2 as well.
    EXPECT_EQ(c->fromProcessor->GetUnconverted(), (std::vector<ResCount>{{a, 2}}));
    Seconds(1.1f);
    EXPECT_EQ(Stored(c, money), 1);
    EXPECT_EQ(c->fromProcessor->GetLastConvertedItems(), (std::vector<ResCount>{{a, 2}}));

    // The first alternative carried is paid; a head of 3 units is counted down one per P / 3.
    standIn->held[a] = 0;
    standIn->held[b] = 3;
    ASSERT_TRUE(Pay(c));
    EXPECT_EQ(c->fromProcessor->GetUnconvertedCount(), 3);
    Seconds(0.9f);
    // With P = 1 s the head drops at about 0.33 s and 0.67 s, so fewer than 3 units remain at 0.9
    // s although nothing has been produced yet.
    EXPECT_LT(c->fromProcessor->GetUnconvertedCount(), 3) << "counted down for display";
    EXPECT_TRUE(c->fromProcessor->IsConverting()) << "the produce timer alone converts";
    EXPECT_EQ(Stored(c, money), 1);
    Seconds(0.2f);
    EXPECT_EQ(Stored(c, money), 2);
}

// The input entry {money, 1} asks for one unit of an item that is worth money, not for money
// itself. The output count is 0, so the amount comes from the paid item: each gem yields 10.
TEST_F(ResConverterTest, AnyResValuePaysOneWorthyUnitAndYieldsItsWorth) {
    auto* c = Make(Recipe(FM::AnyResValue, {{money, 1}}, TM::ResValues, {{money, 0}}));
    standIn->held[gem] = 2;
    EXPECT_TRUE(c->fromProcessor->DoesAcceptAsPayment({{gem, 1}}));
    EXPECT_FALSE(c->fromProcessor->DoesAcceptAsPayment({{a, 1}}));
    ASSERT_TRUE(Pay(c));
    ASSERT_TRUE(Pay(c));
    EXPECT_EQ(standIn->held[gem], 0);
    Seconds(1.1f);
    EXPECT_EQ(Stored(c, money), 10);
    Seconds(1.0f);
    EXPECT_EQ(Stored(c, money), 20);
}

TEST_F(ResConverterTest, AnyResValueAsksNoMoreUnitsThanThePlayerHolds) {
    // The 3 counts units of the paying item. Two gems are worth 20 money, yet they do not make a
    // batch, and the refused payment must leave them with the player.
    auto* c = Make(Recipe(FM::AnyResValue, {{money, 3}}, TM::ResValues, {{money, 0}}));
    standIn->held[gem] = 2;
    EXPECT_FALSE(Pay(c)) << "two gems cannot pay a batch of three";
    EXPECT_EQ(standIn->held[gem], 2);
    EXPECT_FALSE(c->fromProcessor->IsConverting());
    standIn->held[gem] = 3;
    EXPECT_TRUE(Pay(c));
    EXPECT_EQ(standIn->held[gem], 0);
}

TEST_F(ResConverterTest, ResValuesStoresShowsAndReportsTheWorthOfEveryUnitPaid) {
    auto* c = Make(Recipe(FM::All, {{gem, 3}}, TM::ResValues, {{money, 0}}), {.spawner = true});
    standIn->held[gem] = 3;
    ASSERT_TRUE(Pay(c));
    Seconds(1.1f);
    // 3 gems at 10 money each. The output entry itself has count 0, so a result of 0 would mean
    // that the worth was not applied.
    EXPECT_EQ(Stored(c, money), 30);
    ASSERT_EQ(standIn->shown.size(), 1u);
    EXPECT_EQ(standIn->shown[0], (std::vector<ResCount>{{money, 30}}));
    EXPECT_EQ(standIn->quests.back().second, (std::vector<ResCount>{{money, 30}}));

    // The queue is empty by now, so the worth has to come from something other than queued units.
    // Two more conversions add 2 * 30 = 60 to the 30 in store, which makes 90.
    bus->OnMultipleConvert(c, 2);
    EXPECT_EQ(Stored(c, money), 90);
    ASSERT_EQ(standIn->shownMultiple.size(), 1u);
    // The first list is the output of a single conversion, the second the output of all of them
    // together.
    EXPECT_EQ(standIn->shownMultiple[0].first, (std::vector<ResCount>{{money, 30}}));
    EXPECT_EQ(standIn->shownMultiple[0].second, (std::vector<ResCount>{{money, 60}}));
    EXPECT_EQ(standIn->quests.back().second, (std::vector<ResCount>{{money, 60}}));
}

TEST_F(ResConverterTest, MultipleConversionTakesNoInputAndLeavesTheTimersAlone) {
    auto* all = Make(Recipe(FM::All, {{a, 1}}, TM::All, {{money, 3}}), {.spawner = true});
    auto* any = Make(Recipe(FM::Any, {{a, 2}}, TM::All, {{b, 1}}));
    standIn->held[a] = 1;
    ASSERT_TRUE(Pay(all));
    // No frame runs between this copy and the comparison below, so the timer can be compared
    // exactly.
    const float produce = all->fromProcessor->ProduceCooldown;
    bus->OnMultipleConvert(all, 4);
    // 4 conversions of 3 money each, while the one paid unit stays queued for its own timed
    // conversion.
    EXPECT_EQ(Stored(all, money), 12);
    EXPECT_EQ(all->fromProcessor->ProduceCooldown, produce);
    EXPECT_EQ(all->fromProcessor->GetUnconvertedCount(), 1);
    EXPECT_EQ(standIn->shownMultiple.back().second, (std::vector<ResCount>{{money, 12}}));
    EXPECT_EQ(standIn->quests.back().first, (std::vector<ResCount>{{a, 1}})) << "All reports its recipe";

    bus->OnMultipleConvert(any, 2);
    EXPECT_EQ(Stored(any, b), 2);
    EXPECT_TRUE(standIn->quests.back().first.empty()) << "Any before its first conversion has no input";
}

struct HandOverCase {
    const char* name;
    TM mode;
    int room;
    std::vector<std::pair<int, float>> credits;  // units, delay (-1 at once)
    int leftInStore;
};

class HandOverTest : public ConverterFixture, public ::testing::WithParamInterface<HandOverCase> {};

TEST_P(HandOverTest, GivesTheStoreByItsRule) {
    const HandOverCase& hc = GetParam();
    // The recipe needs no input, because OnMultipleConvert fills the store without a payment. One
    // conversion puts in a 3 and b 5.
    auto* c = Make(Recipe(FM::All, {}, hc.mode, {{a, 3}, {b, 5}}));
    bus->OnMultipleConvert(c, 1);
    standIn->room = hc.room;
    int given = 0;
    const bool any = c->toProcessor->TryIncreaseCollectorItem(&standIn->collector, bus, given);
    // This has to be an ASSERT: the loop below indexes `standIn->credits` by the expected size and
    // would read past its end if fewer credits had come.
    ASSERT_EQ(standIn->credits.size(), hc.credits.size());
    int total = 0;
    for (size_t i = 0; i < hc.credits.size(); ++i) {
        // Outputs are served in recipe order, so the first credit is a and the second b. With room
        // for 4, a takes 3 and b gets the last 1, which leaves 4 of b in store.
        EXPECT_EQ(standIn->credits[i].item, i == 0 ? a : b);
        EXPECT_EQ(standIn->credits[i].count, hc.credits[i].first);
        // Later entries wait less: with two credits and a step of 0.075 s the first is delayed by
        // 0.15 s and the second by 0.075 s. Modes without Delayed report -1.
        EXPECT_NEAR(standIn->credits[i].delay, hc.credits[i].second, 1e-5f);
        total += hc.credits[i].first;
    }
    EXPECT_EQ(given, total);
    // The return value tells whether anything was handed over, so a collector without room yields
    // false and a count of 0.
    EXPECT_EQ(any, total > 0);
    EXPECT_EQ(game::ResCountUtility::SumCount(c->toProcessor->GetConverted()), hc.leftInStore);
}

// 8 units: step 0.075 s, the first entry waits 2 steps.
INSTANTIATE_TEST_SUITE_P(
    Rules, HandOverTest,
    ::testing::Values(HandOverCase{"RoomFour", TM::All, 4, {{3, -1}, {1, -1}}, 4},
                      HandOverCase{"NoRoom", TM::All, 0, {}, 8},
                      HandOverCase{"Delayed", TM::All | TM::Delayed, 4, {{3, 0.15f}, {1, 0.075f}}, 4},
                      HandOverCase{"Forced", TM::Force, 1, {{3, -1}, {5, -1}}, 0},
                      HandOverCase{"ForcedDelayed", TM::Force | TM::Delayed, 0, {{3, 0.15f}, {5, 0.075f}}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ResConverterTest, DelayStepShrinksForLargeStores) {
    // 20 units at 0.0375 s and 10 units at 0.075 s both spread over 0.75 s. Smaller stores keep
    // the step of 0.075 s, as the 8 units of the hand-over table show.
    EXPECT_FLOAT_EQ(game::ResConverterToProcessor::DelayStep(20), 0.0375f);
    EXPECT_FLOAT_EQ(game::ResConverterToProcessor::DelayStep(10), 0.075f);
}

TEST_F(ResConverterTest, PeriodIncrementsApplyFromTheNextBatch) {
    auto* c = Make(Recipe(FM::All, {{a, 1}}, TM::All, {{money, 1}}, 2.0f));
    standIn->held[a] = 3;
    ASSERT_TRUE(Pay(c));
    ASSERT_TRUE(Pay(c));
    // Both calls use key 7, so only the second counts: 2.0 - 1.5 = 0.5 s. Adding the two up would
    // give a negative period.
    bus->OnAddResConverterConvertDurationIncrement(c, 7, -1.0f);
    bus->OnAddResConverterConvertDurationIncrement(c, 7, -1.5f);
    EXPECT_FLOAT_EQ(c->convertDurationFormula->CurrentValue(), 0.5f) << "the same key replaces";
    // The first batch started under the 2 s period. It must still be running at 1.5 s and be done
    // at 2.1 s.
    Seconds(1.5f);
    EXPECT_EQ(Stored(c, money), 0) << "the running batch keeps its period";
    Seconds(0.6f);
    EXPECT_EQ(Stored(c, money), 1);
    // The second batch takes the new 0.5 s and so ends at about 2.5 s; the clock now stands at
    // 2.65 s.
    Seconds(0.55f);
    EXPECT_EQ(Stored(c, money), 2);
    bus->OnRemoveResConverterConvertDurationIncrement(c, 7);
    EXPECT_FLOAT_EQ(c->convertDurationFormula->CurrentValue(), 2.0f);

    // A period at or below 0 converts one batch every frame.
    auto* fast = Make(Recipe(FM::All, {{a, 1}}, TM::All, {{money, 1}}, 0.0f));
    standIn->held[a] = 3;
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(Pay(fast));
    // Three frames for three batches: with a period of 0 a frame converts one batch and does not
    // empty the whole queue.
    Step(3, 0.05f);
    EXPECT_EQ(Stored(fast, money), 3);
}

TEST_F(ResConverterTest, ActivationSwitchesObjectsAndDeactivatedConvertersStillConvert) {
    auto record = Recipe(FM::All, {{a, 1}}, TM::All, {{money, 1}});
    record.isInitiallyActive = false;
    engine::GameObject& on = activeScene().CreateGameObject("On");
    engine::GameObject& off = activeScene().CreateGameObject("Off");
    record.objectsWhenActivated = {engine::Ref<engine::GameObject>(&on)};
    record.objectsWhenDeactivated = {engine::Ref<engine::GameObject>(&off)};
    auto* c = Make(record);
    EXPECT_FALSE(c->isActive);
    // The inactive start has to be applied to both object lists when the converter is made, before
    // any activation call.
    EXPECT_FALSE(on.activeSelf());
    EXPECT_TRUE(off.activeSelf());
    bus->OnActivateResConverter(c);
    EXPECT_TRUE(c->isActive);
    EXPECT_TRUE(on.activeSelf());
    EXPECT_FALSE(off.activeSelf());
    standIn->held[a] = 1;
    ASSERT_TRUE(Pay(c));
    // The batch was paid while the converter was active. Deactivating it in the middle of the
    // period must not stop the timer or drop the batch.
    bus->OnDeactivateResConverter(c);
    Seconds(1.1f);
    EXPECT_EQ(Stored(c, money), 1);
    // The list holds converters whether or not they are active, so callers that need active ones
    // must check `isActive` themselves.
    EXPECT_EQ(bus->GetAllResConverters(), (std::vector<game::ResConverterComponent*>{c}));
}

TEST_F(ResConverterTest, KeeperHandOverKeepsOutputThatWaitsForThePlayer) {
    // Single conversions go to the pile; multiple conversions wait in the store for the spawner.
    auto* c = Make(Recipe(FM::All, {{a, 1}}, TM::All, {{money, 2}}), {.spawner = true, .keeper = true});
    bus->OnMultipleConvert(c, 3);
    EXPECT_EQ(Stored(c, money), 6);
    standIn->held[a] = 1;
    ASSERT_TRUE(Pay(c));
    // With a spawner the pile receives just the 2 units of this conversion. Emptying the store
    // instead would deliver 8 and take away the 6 that wait for the player.
    Seconds(1.1f);
    ASSERT_EQ(standIn->pile.size(), 1u);
    EXPECT_EQ(standIn->pile[0], (std::vector<ResCount>{{money, 2}}));
    EXPECT_EQ(Stored(c, money), 6) << "the output shown for the player is still there to collect";
    // Output that goes to the pile is not shown for the player, although the converter has a
    // spawner.
    EXPECT_TRUE(standIn->shown.empty());
}

TEST_F(ResConverterTest, KeeperHandOverWithoutSpawnerDeliversWhatWaitedForAMissingPile) {
    auto* c = Make(Recipe(FM::All, {{a, 1}}, TM::All, {{money, 2}}), {.keeper = true});
    // While the pile cannot be found, the converted units must stay in the store and not get lost.
    standIn->pileFound = false;
    standIn->held[a] = 2;
    ASSERT_TRUE(Pay(c));
    ASSERT_TRUE(Pay(c));
    Seconds(1.1f);
    EXPECT_TRUE(standIn->pile.empty());
    EXPECT_EQ(Stored(c, money), 2);
    standIn->pileFound = true;
    Seconds(1.0f);
    ASSERT_EQ(standIn->pile.size(), 1u);
    // Without a spawner the whole store is delivered: the 2 units that waited and the 2 of the
    // second conversion arrive as one delivery of 4.
    EXPECT_EQ(standIn->pile[0], (std::vector<ResCount>{{money, 4}}));
    EXPECT_EQ(Stored(c, money), 0);
}

// Marks a recipe for saving. The id ties a saved record to its converter, so the Make after a
// Reload has to pass the same id to get its state back, and two converters in one test need
// different ids.
game::ResConverterComponent Saveable(game::ResConverterComponent r, const char* id) {
    r.isSaveable = true;
    r.id = id;
    return r;
}

TEST_F(ResConverterTest, QueueStoreAndTimersSurviveAReload) {
    auto* all = Make(Saveable(Recipe(FM::All, {{a, 1}, {b, 1}}, TM::All, {{money, 1}}), "press"));
    auto* any = Make(Saveable(Recipe(FM::Any, {{a, 5}}, TM::All, {{money, 1}}, 5.0f), "mill"));
    standIn->held[a] = 14;
    standIn->held[b] = 2;
    ASSERT_TRUE(Pay(all));
    ASSERT_TRUE(Pay(all));
    ASSERT_TRUE(Pay(any));  // 5 of 12 left
    ASSERT_TRUE(Pay(any));
    // The mill's period of 5 s over 5 units gives one count per second, so its 10 queued units
    // read 9 after 1.3 s.
    Seconds(1.3f);  // press converts one batch; mill counts its head down by one
    bus->OnMultipleConvert(all, 2);
    // One timed conversion plus two from the bus.
    EXPECT_EQ(Stored(all, money), 3);
    EXPECT_EQ(any->fromProcessor->GetUnconvertedCount(), 9);
    // Copied out now, because `all` and `any` are replaced after the reload.
    const float produce = all->fromProcessor->ProduceCooldown;
    const float consume = any->fromProcessor->ConsumeCooldown;

    Reload();
    all = Make(Saveable(Recipe(FM::All, {{a, 1}, {b, 1}}, TM::All, {{money, 1}}), "press"));
    any = Make(Saveable(Recipe(FM::Any, {{a, 5}}, TM::All, {{money, 1}}, 5.0f), "mill"));
    EXPECT_EQ(all->fromProcessor->GetUnconverted(), (std::vector<ResCount>{{a, 1}, {b, 1}}));
    EXPECT_EQ(Stored(all, money), 3);
    EXPECT_FLOAT_EQ(all->fromProcessor->ProduceCooldown, produce);
    EXPECT_FLOAT_EQ(any->fromProcessor->ConsumeCooldown, consume);
    auto* anyP = static_cast<game::ResConverterFromProcessor::FromProcessor_Any*>(any->fromProcessor.get());
    // Before the reload the queue was 4 and 5, since the head had been counted down. It comes back
    // as 5 and 4: the total is kept, while the split into batches is made anew.
    ASSERT_EQ(anyP->unconverted.size(), 2u) << "9 units: one full batch, then the rest";
    EXPECT_EQ(anyP->unconverted[0]->resCount, ResCount(a, 5));
    EXPECT_EQ(anyP->unconverted[1]->resCount, ResCount(a, 4));
    EXPECT_EQ(save->GetCurrentMapGroupData().ResConverters().size(), 2u);
    Reload();
    // The second reload saves the same two converters again. Appending instead of updating would
    // give four records.
    EXPECT_EQ(save->GetCurrentMapGroupData().ResConverters().size(), 2u) << "records are updated in place";
}

// A feature that only hears the start of conversions.
struct ConvertingLog : game::ResConverterFeatures::Feature {
    explicit ConvertingLog(std::vector<std::vector<ResCount>>* out) : started(out) {}
    // Not owned: the vector lives in the test body, so starts heard before and after a reload are
    // collected in one place.
    std::vector<std::vector<ResCount>>* started;
    void OnStartConverting(const std::vector<ResCount>& paid) override { started->push_back(paid); }
};

TEST_F(ResConverterTest, AResumedQueueReachesFeaturesAsAStartOfConverting) {
    std::vector<std::vector<ResCount>> started;
    // Builds a new record with its own log on each call, because Make takes the record by move and
    // the feature goes with it.
    auto withLog = [&] {
        auto record = Saveable(Recipe(FM::All, {{a, 2}}, TM::All, {{money, 1}}, 5.0f), "press");
        record.features.emplace_back(std::make_unique<ConvertingLog>(&started));
        return Make(std::move(record));
    };
    auto* c = withLog();
    standIn->held[a] = 4;
    ASSERT_TRUE(Pay(c));
    ASSERT_TRUE(Pay(c));
    EXPECT_TRUE(started.empty()) << "a payment alone is not the start of a conversion";

    Reload();
    withLog();
    // The two queued batches of 2 are reported in a single call with their sum, not once per
    // batch.
    EXPECT_EQ(started, (std::vector<std::vector<ResCount>>{{ResCount(a, 4)}}));

    // An empty queue resumes nothing.
    started.clear();
    Reload();
    // Nothing was saved under "mill" in this test, unlike "press", whose queue would resume.
    auto record = Saveable(Recipe(FM::All, {{a, 2}}, TM::All, {{money, 1}}, 5.0f), "mill");
    record.features.emplace_back(std::make_unique<ConvertingLog>(&started));
    Make(std::move(record));
    EXPECT_TRUE(started.empty()) << "a converter without a saved queue resumes nothing";
}

TEST_F(ResConverterTest, PartPaidAnyUnitsSurviveAReload) {
    // One record serves both Make calls, so that id and recipe match across the reload.
    auto record = Saveable(Recipe(FM::Any, {{a, 5}}, TM::All, {{money, 1}}), "mill");
    auto* c = Make(record);
    standIn->held[a] = 3;
    ASSERT_TRUE(Pay(c));
    Reload();
    c = Make(record);
    EXPECT_EQ(c->fromProcessor->PendingUnconverted[a].count, 3);
    EXPECT_FALSE(c->fromProcessor->IsConverting());
    EXPECT_EQ(c->fromProcessor->GetUnconvertedCount(), 0) << "pending units are not a queued batch";
    standIn->held[a] = 2;
    // 3 pending units and these 2 complete the batch of 5. Had the pending units been lost, the
    // payment would only be another part and nothing would be queued.
    ASSERT_TRUE(Pay(c));
    EXPECT_EQ(standIn->held[a], 0);
    EXPECT_EQ(c->fromProcessor->GetUnconvertedCount(), 2);
}

TEST_F(ResConverterTest, AnUnresolvedSavedIdDropsItsWholeBatch) {
    auto record = Saveable(Recipe(FM::All, {{a, 1}, {b, 1}}, TM::All, {{money, 1}}), "press");
    // The record is put in by hand before the converter is made. Its input holds two batches of
    // two entries, and the id "gone" belongs to no item.
    save->GetCurrentMapGroupData().ResConverters().emplace_back(
        "press",
        std::vector<game::SaveData::ResCountData>{{"a", 1}, {"gone", 1}, {"a", 1}, {"b", 1}},
        std::vector<game::SaveData::ResCountData>{{"gone", 4}, {"money", 2}}, 0.0f, 0.5f);
    Start(true);
    auto* c = Make(record);
    auto* all = static_cast<game::ResConverterFromProcessor::FromProcessor_All*>(c->fromProcessor.get());
    // The first a is dropped together with "gone". Dropping the unknown entry alone would leave a,
    // a, b and shift the batch borders, so that a conversion would consume a twice.
    EXPECT_EQ(all->unconverted, (std::vector<ResCount>{{a, 1}, {b, 1}}));
    // The store has no batches, so there only the unknown entry is lost.
    EXPECT_EQ(c->toProcessor->GetConverted(), (std::vector<ResCount>{{money, 2}}));
    // The saved timer had 0.5 s left. The remaining batch then adds 1 to the 2 money restored.
    Seconds(0.6f);
    EXPECT_TRUE(all->unconverted.empty()) << "one batch of two entries was left";
    EXPECT_EQ(Stored(c, money), 3);
}

}  // namespace
