/*
 * Checks the pay points through what a player causes: coming near, standing, steering, leaving and
 * returning. A test fills a record, places the site, hands out items, moves the player and steps
 * time, then compares the recorded payments, the event log and the component's own counts. Several
 * tests raise the acceleration and set a small largest payment to reach batches after a few
 * payments. Payments add up until a reload starts the recording anew, so expected totals include
 * earlier stays.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "BuildingTransactorFixture.h"
#include "support/HeapCounter.h"

using namespace bttest;
using Transactor = game::BuildingTransactorComponent;

namespace {

class BuildingTransactorTest : public BuildingTransactorFixture {
protected:
    // Seconds between consecutive payments, the first measured from `start`.
    std::vector<float> Intervals(float start) const {
        std::vector<float> out;
        // With start 0 and payments at 0.1, 0.2 and 0.28 the result is 0.1, 0.1 and 0.08, so a
        // wait can be compared without adding up the earlier ones.
        float last = start;
        for (const Payment& p : standIn->payments) {
            out.push_back(p.time - last);
            last = p.time;
        }
        return out;
    }
    // Surplus intervals in `got` are ignored; too few end the helper before the loop reads past
    // them. The ASSERT leaves this function, not the calling test.
    static void ExpectIntervals(const std::vector<float>& got, const std::vector<float>& want, float tolerance) {
        ASSERT_GE(got.size(), want.size());
        for (size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(got[i], want[i], tolerance) << "interval " << i;
    }
    void ClearLog() { standIn->log.clear(); }
    // Enters and returns when the stay began: in the physics step of the entering frame, whose
    // update then counts that frame's 0.02 s down.
    float EnterAndMark(engine::Vector3 at = {}) {
        Enter(at);
        return engine::Time::time() - 0.02f;
    }
};

TEST_F(BuildingTransactorTest, StandingPaysUnitByUnitEverFasterThenBatchesOncePerFrame) {
    // At the sixth payment the formula gives 0.1 - 0.02 x 5 = 0, and that payment is already a
    // batch: five single units and seven batches of five make up the 40 owed.
    Transactor r = Record({Price(a, 40)});
    r.transferAccelerator = 0.02f;
    r.maxDesiredPayItemCount = 5;
    Site s = Make(std::move(r), {.builder = true});
    Give(a, 50);
    const float start = EnterAndMark();
    StepUntilPayments(12, 3.0f);

    EXPECT_EQ(standIn->Amounts(), (std::vector<int>{1, 1, 1, 1, 1, 5, 5, 5, 5, 5, 5, 5}));
    // The k-th payment sets the next wait to 0.1 - 0.02 x (k - 1); at the floor the desired
    // amount jumps to the maximum and payments follow frame by frame.
    ExpectIntervals(Intervals(start), {0.1f, 0.1f, 0.08f, 0.06f, 0.04f, 0.02f}, 0.006f);
    // Index 6 is the seventh payment; the sixth still had a wait of 0.02 s, several frames, before
    // it.
    for (size_t i = 6; i < standIn->payments.size(); ++i)
        EXPECT_EQ(standIn->payments[i].frame, standIn->payments[i - 1].frame + 1) << i;
    EXPECT_EQ(Held(a), 10);
    EXPECT_TRUE(s.transactor->isAllPaid);
    // Feedback comes once per payment, not once per unit: 40 units, 12 pulses.
    EXPECT_EQ(standIn->vibrations, 12);
    EXPECT_EQ(standIn->gives, 12);
    const auto partly = std::find_if(standIn->log.begin(), standIn->log.end(),
                                     [](const std::string& line) { return line.rfind("partly:", 0) == 0; });
    ASSERT_NE(partly, standIn->log.end());
    EXPECT_EQ(*partly, "partly:3") << "the builder hears the ratio after every payment";
    EXPECT_EQ(std::count_if(standIn->log.begin(), standIn->log.end(),
                            [](const std::string& line) { return line.rfind("partly:", 0) == 0; }),
              12);
}

TEST_F(BuildingTransactorTest, SteeringOnEntryPaysOncePerSecondUntilTheInputStops) {
    Site s = Make(Record({Price(a, 10)}), {.slotter = true});
    Give(a, 10);
    input->isInputting = true;
    const float start = EnterAndMark();
    // The entering frame has used 0.02 s already, so this ends near 0.97 s, just short of the
    // first payment.
    StepUntilPayments(1, 0.95f);
    EXPECT_TRUE(standIn->payments.empty()) << "slowed to 0.1 s x 10";
    StepUntilPayments(1, 0.2f);
    ASSERT_EQ(standIn->payments.size(), 1u);
    // Puts the stop 0.2 s into the second wait, where a recomputed wait would show as a short
    // second interval.
    Step(40, 0.005f);
    // No input system is started here, so the test sets the flag and raises the callback itself.
    input->isInputting = false;
    input->OnStopped();
    StepUntilPayments(4, 2.0f);

    // The wait running when he stops (1 s) is not shortened; the count keeps running, so the
    // third payment follows 0.1 - 0.001 x 1 later.
    ExpectIntervals(Intervals(start), {1.0f, 1.0f, 0.099f, 0.098f}, 0.006f);
    EXPECT_TRUE(standIn->payments[0].withSlotter) << "a slot layout takes the carried models";
    EXPECT_EQ(s.transactor->prices[0].paidCount, 4);
}

TEST_F(BuildingTransactorTest, WithTheDefaultsTheHundredAndFirstPaymentTakesUpToTheMaximumEveryFrame) {
    // The default step of 0.001 brings the wait to 0.1 - 0.001 x 100 = 0 at payment 101. A hundred
    // single units and fifty tens then use up the price of 600 exactly.
    Site s = Make(Record({Price(a, 600)}));
    ASSERT_EQ(s.transactor->maxDesiredPayItemCount, 10);
    Give(a, 1000);
    Enter();
    // The waits before the 101st payment add up to 0.1 + 5.05 = 5.15 s, and waiting for whole
    // frames adds some more; 12 s is a limit with room to spare.
    StepUntilPayments(150, 12.0f, 1.0f / 60.0f);

    const std::vector<int> amounts = standIn->Amounts();
    ASSERT_EQ(amounts.size(), 150u);
    EXPECT_EQ(std::vector<int>(amounts.begin(), amounts.begin() + 100), std::vector<int>(100, 1));
    EXPECT_EQ(std::vector<int>(amounts.begin() + 100, amounts.end()), std::vector<int>(50, 10));
    for (size_t i = 101; i < standIn->payments.size(); ++i)
        EXPECT_EQ(standIn->payments[i].frame, standIn->payments[i - 1].frame + 1) << i;
    EXPECT_TRUE(s.transactor->isAllPaid);
    EXPECT_EQ(Held(a), 400);
}

TEST_F(BuildingTransactorTest, MaximumPerPaymentComesFromTheLargestBasePrice) {
    struct Case {
        std::vector<int> counts;
        int setting;
        int want;
    };
    // With -1 the largest count is divided by 60 and cut to a whole number, 659 to 10 and 660 to
    // 11. The result is at least 2, as for 100, which would give 1. Without prices it is 10, and a
    // setting of 7 stands as it is.
    const std::vector<Case> cases{{{}, -1, 10},   {{100}, -1, 2},      {{600}, -1, 10}, {{659}, -1, 10},
                                  {{660}, -1, 11}, {{120, 659}, -1, 10}, {{600}, 7, 7}};
    float x = 0.0f;
    for (const Case& k : cases) {
        std::vector<Transactor::Price> prices;
        for (int n : k.counts) prices.push_back(Price(a, n));
        Transactor r = Record(std::move(prices));
        r.maxDesiredPayItemCount = k.setting;
        Site s = Make(std::move(r), {}, {x += 20.0f, 0.0f, 0.0f});
        EXPECT_EQ(s.transactor->maxDesiredPayItemCount, k.want) << k.counts.size() << " prices, setting " << k.setting;
        // The factor doubles the prices: 100 becomes 200, which would give 3 if the limit were
        // derived again.
        bus->OnAddBuildingTransactorPriceMultiplier(s.transactor, 1, 1.0f);
        EXPECT_EQ(s.transactor->maxDesiredPayItemCount, k.want) << "a multiplier does not recompute it";
    }
}

TEST_F(BuildingTransactorTest, APaymentTakesWhatThePlayerHoldsWhenHeHoldsLessThanTheDesiredAmount) {
    Transactor r = Record({Price(b, 2), Price(a, 20)});
    r.transferAccelerator = 0.1f;  // the floor is reached at the second payment
    r.maxDesiredPayItemCount = 5;
    Site s = Make(std::move(r));
    Give(a, 4);
    Enter();
    StepUntilPayments(2, 0.5f);
    EXPECT_EQ(standIn->Amounts(), (std::vector<int>{1, 3})) << "five are desired, three are held";
    EXPECT_EQ(standIn->payments[1].item, a) << "the unheld first price is passed over";
    Step(20, 0.005f);
    EXPECT_EQ(standIn->payments.size(), 2u) << "nothing held, nothing paid";

    Give(a, 2);
    // One frame is enough because the wait ran out while he held nothing. It spends the two units
    // before more of a and b arrive, so this payment is limited by the stock alone.
    Step(1, 0.005f);
    Give(a, 20);
    Give(b, 1);
    StepUntilPayments(7, 0.5f);
    // b, first in the list, asks for five and two are owed, but one is held; the last four of a
    // are all that is owed of it.
    EXPECT_EQ(standIn->Amounts(), (std::vector<int>{1, 3, 2, 1, 5, 5, 4}));
    EXPECT_EQ(standIn->payments[3].item, b);
    EXPECT_EQ(s.transactor->prices[0].paidCount, 1);
    // 1 + 3 + 2 + 5 + 5 + 4 = 20, so six of the 26 units of a stay with the player.
    EXPECT_EQ(s.transactor->prices[1].paidCount, 20);
    EXPECT_FALSE(s.transactor->isAllPaid);
}

TEST_F(BuildingTransactorTest, LeavingStopsPaymentsAtOnceFlightsLandAndAnotherStayStartsOver) {
    Transactor r = Record({Price(a, 30)});
    r.transferAccelerator = 0.1f;
    r.maxDesiredPayItemCount = 5;
    r.transferDuration = 0.3f;
    Site s = Make(std::move(r));
    Give(a, 30);
    Enter();
    StepUntilPayments(2, 0.5f);
    ASSERT_EQ(standIn->Amounts(), (std::vector<int>{1, 5}));
    Leave();
    EXPECT_FALSE(s.transactor->isTransacting);
    // 0.5 s is longer than a flight of 0.3 s, so models still in the air when he left have landed.
    Step(100, 0.005f);
    EXPECT_EQ(standIn->payments.size(), 2u);
    EXPECT_EQ(PooledAll(model), 2u) << "one model per payment, whatever its amount";
    EXPECT_EQ(PooledFree(model), 2u) << "landed models are back in their pool";
    EXPECT_TRUE(s.transactor->transferAnimations.empty());

    // If the pace survived the exit, the next payment would be a batch of five without the 0.1 s
    // wait.
    const float start = EnterAndMark();
    StepUntilPayments(3, 0.5f);
    EXPECT_EQ(standIn->payments[2].count, 1) << "a new stay starts at one unit";
    EXPECT_NEAR(standIn->payments[2].time - start, 0.1f, 0.006f);
}

TEST_F(BuildingTransactorTest, CompletionBuildsActivatesTheConverterAndRetiresTheSign) {
    Transactor r = Record({Price(a, 2), Price(b, 1)});
    r.completedVFXPrefab = vfx;
    Site s = Make(std::move(r), {.builder = true, .converter = true});
    int allPaid = 0;
    // Counted rather than flagged, so a second call on completion would be noticed.
    s.transactor->onAllPaidEditorEvent.AddListener([&allPaid] { ++allPaid; });
    EXPECT_FALSE(s.converter->isActive);
    EXPECT_TRUE(s.CircleShown());

    Approach();
    EXPECT_EQ(standIn->log, (std::vector<std::string>{"spawn", "update:0/2,0/1", "show"}));
    ClearLog();
    Give(a, 2);
    Give(b, 1);
    Enter();
    StepUntilPayments(3, 1.0f);
    // The share is taken over the units of both prices together: 1, 2 and 3 of 3. After a payment
    // the builder hears first, then the sign gets its counters and its beat; the last payment goes
    // on to remove the sign, finish the building and play the sound.
    EXPECT_EQ(standIn->log,
              (std::vector<std::string>{"partly:33", "update:1/2,0/1", "beat", "partly:67", "update:2/2,0/1", "beat",
                                        "partly:100", "update:2/2,1/1", "beat", "remove", "built", "complete"}));
    EXPECT_TRUE(s.transactor->isAllPaid);
    EXPECT_TRUE(s.converter->isActive);
    EXPECT_FALSE(s.CircleShown());
    EXPECT_EQ(allPaid, 1);
    EXPECT_EQ(PooledAll(vfx), 0u) << "the effect waits 0.35 s";
    // 20 frames of 0.02 s are 0.4 s, just past the delay.
    Step(20, 0.02f);
    ASSERT_EQ(PooledAll(vfx), 1u);
    const engine::Vector3 at = pools->pool[vfx->GetInstanceID()][0]->transform().position();
    EXPECT_NEAR(at.y, 3.0f + 1.22f, 1e-4f) << "above the sign position";

    ClearLog();
    Leave();
    Approach();
    // Gives him stock to pay with, so empty hands cannot be the reason that nothing is taken.
    Give(a, 5);
    Enter();
    Step(50, 0.02f);
    EXPECT_EQ(standIn->payments.size(), 3u) << "a paid site takes nothing more";
    EXPECT_TRUE(standIn->log.empty()) << "and shows no sign";
}

TEST_F(BuildingTransactorTest, PartialPaymentAndCompletionSurviveAReload) {
    // A lambda, because the site is built once before and once after the reload, and the saved
    // state finds it by the same id.
    auto partial = [&] {
        Transactor r = Record({Price(a, 10)});
        r.isSaveable = true;
        r.id = "partial";
        return r;
    };
    auto paid = [&] {
        Transactor r = Record({Price(b, 2)});
        r.isSaveable = true;
        r.id = "paid";
        return r;
    };
    auto late = [&] {
        Transactor r = Record({Price(a, 4)});
        r.isSaveable = true;
        r.id = "late";
        r.isLoadOnStartGame = true;
        return r;
    };
    const engine::Vector3 second{20.0f, 0.0f, 0.0f}, third{40.0f, 0.0f, 0.0f};
    Make(partial());
    Make(paid(), {.converter = true}, second);
    Make(late(), {}, third);
    // Three of the ten owed. The stock is used up before he jumps to the next site, so the running
    // totals 3, 5 and 6 split into 3, 2 and 1.
    Give(a, 3);
    Enter();
    StepUntilPayments(3, 1.0f);
    Give(b, 2);
    Enter(second);
    StepUntilPayments(5, 1.0f);
    Give(a, 1);
    Enter(third);
    StepUntilPayments(6, 1.0f);
    ASSERT_EQ(standIn->payments.size(), 6u);

    Reload();
    Site s1 = Make(partial());
    Site s2 = Make(paid(), {.converter = true}, second);
    Site s3 = Make(late(), {}, third);
    EXPECT_EQ(s1.transactor->prices[0].paidCount, 3);
    EXPECT_FALSE(s1.transactor->isAllPaid);
    EXPECT_TRUE(s1.CircleShown());
    EXPECT_TRUE(s2.transactor->isAllPaid);
    EXPECT_TRUE(s2.converter->isActive);
    EXPECT_FALSE(s2.CircleShown());
    EXPECT_EQ(s3.transactor->prices[0].paidCount, 0) << "restored only when the game starts";
    master->StartGame();
    EXPECT_EQ(s3.transactor->prices[0].paidCount, 1);

    Give(b, 2);
    Enter(second);
    Step(30, 0.02f);
    EXPECT_TRUE(standIn->payments.empty());
    // Exactly the rest, 10 - 3 = 7; the seven payments awaited below are counted from the reload.
    Give(a, 7);
    Enter();
    StepUntilPayments(7, 2.0f);
    EXPECT_TRUE(s1.transactor->isAllPaid) << "the rest completes it";
    EXPECT_EQ(Held(a), 0);
}

TEST_F(BuildingTransactorTest, TwoPricesOfOneItemEachGetTheirOwnSavedCount) {
    auto record = [&](const char* id, std::vector<Transactor::Price> prices) {
        Transactor r = Record(std::move(prices));
        r.isSaveable = true;
        r.id = id;
        return r;
    };
    // Prices fill in list order, so 8 units put 5 on the first and 3 on the second. Restoring by
    // item name alone would hand both the same count.
    Site twice = Make(record("twice", {Price(a, 5), Price(a, 7)}));
    Give(a, 8);
    Enter();
    StepUntilPayments(8, 2.0f);
    ASSERT_EQ(twice.transactor->prices[0].paidCount, 5);
    ASSERT_EQ(twice.transactor->prices[1].paidCount, 3);
    // Entries of items that no price asks for are ignored; a price without an entry starts at 0.
    save->GetCurrentMapGroupData().BuildingTransactors().emplace_back(
        "odd", std::vector<game::SaveData::ResCountData>{{"gone", 4}, {"a", 2}}, false);

    Reload();
    twice = Make(record("twice", {Price(a, 5), Price(a, 7)}));
    // The entry "gone" comes before "a" in the saved list, so this also shows that an unknown item
    // does not end the restore.
    Site odd = Make(record("odd", {Price(a, 5), Price(b, 3)}), {}, {20.0f, 0.0f, 0.0f});
    EXPECT_EQ(twice.transactor->prices[0].paidCount, 5);
    EXPECT_EQ(twice.transactor->prices[1].paidCount, 3);
    EXPECT_EQ(odd.transactor->prices[0].paidCount, 2);
    EXPECT_EQ(odd.transactor->prices[1].paidCount, 0);
}

TEST_F(BuildingTransactorTest, ASiteSavedAsPaidLoadsUnlockedEvenWithCountsBelowItsPrices) {
    auto record = [&](const char* id) {
        Transactor r = Record({Price(b, 10)});
        r.isSaveable = true;
        r.id = id;
        // Delays the restore until StartGame, which leaves time to put the map's multiplier back
        // after Make.
        r.isLoadOnStartGame = true;
        r.isInitiallyShowDotPole = true;
        return r;
    };
    const engine::Vector3 second{20.0f, 0.0f, 0.0f};
    // Paid with a cost-lowering card on top of the map's raise; at the next start the map's
    // raise is back before the state is restored, the card's factor is not.
    Site cheap = Make(record("cheap"), {.converter = true});
    // Factors are summed: 10 x (1 + 1 - 0.5) = 15. After the reload, without the second one, the
    // price is 20 with 15 paid, so the saved paid flag has to decide and not the counts.
    bus->OnAddBuildingTransactorPriceMultiplier(cheap.transactor, 1, 1.0f);
    bus->OnAddBuildingTransactorPriceMultiplier(cheap.transactor, 2, -0.5f);
    ASSERT_EQ(cheap.transactor->prices[0].Count(), 15);
    Give(b, 15);
    Enter();
    StepUntilPayments(15, 3.0f);
    ASSERT_TRUE(cheap.transactor->isAllPaid);
    Leave();
    // Migrated saves mark any started payment as paid.
    save->GetCurrentMapGroupData().BuildingTransactors().emplace_back(
        "migrated", std::vector<game::SaveData::ResCountData>{{"b", 1}}, true);

    Reload();
    Site sites[] = {Make(record("cheap"), {.converter = true}), Make(record("migrated"), {.converter = true}, second)};
    for (Site& s : sites) bus->OnAddBuildingTransactorPriceMultiplier(s.transactor, 1, 1.0f);
    // Drops the lines from set-up, which showed both signs, and leaves what StartGame causes: one
    // "hide" per site.
    standIn->log.clear();
    master->StartGame();
    EXPECT_EQ(standIn->log, (std::vector<std::string>{"hide", "hide"})) << "the signs shown at set-up go";
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i == 0 ? "cheap" : "migrated");
        Site& s = sites[i];
        const engine::Vector3 at = i == 0 ? engine::Vector3{} : second;
        EXPECT_LT(s.transactor->prices[0].paidCount, s.transactor->prices[0].Count());
        EXPECT_TRUE(s.transactor->isAllPaid);
        EXPECT_TRUE(s.converter->isActive);
        EXPECT_FALSE(s.CircleShown());
        standIn->log.clear();
        // Twenty units would cover the raised price in full, so an empty payment list means that
        // the site refuses.
        Give(b, 20);
        MoveTo(at + engine::Vector3{0.0f, 0.0f, -3.0f});
        Enter(at);
        Step(30, 0.02f);
        EXPECT_TRUE(standIn->payments.empty());
        EXPECT_TRUE(standIn->log.empty()) << "no sign over an unlocked site";
        bus->OnEnableBuildingTransactorDetectable(s.transactor);
        EXPECT_FALSE(s.CircleShown()) << "enabling a paid site changes nothing";
        Leave();
    }
}

TEST_F(BuildingTransactorTest, ResetTakesBackThePaymentAndShowsTheSignWithNothingPaid) {
    Site s = Make(Record({Price(a, 2)}), {.builder = true, .converter = true});
    bus->OnAddBuildingTransactorPriceMultiplier(s.transactor, 1, 0.5f);
    ASSERT_EQ(s.transactor->prices[0].Count(), 3);
    Give(a, 3);
    Enter();
    StepUntilPayments(3, 1.0f);
    ASSERT_TRUE(s.converter->isActive);
    // He is out of range when the reset comes, so the sign in the log is shown by the reset and
    // not by an approach.
    Leave();
    ClearLog();

    bus->OnResetBuildingTransactor(s.transactor);
    EXPECT_EQ(standIn->log, (std::vector<std::string>{"unbuilt", "spawn", "update:0/3", "show"}));
    EXPECT_FALSE(s.transactor->isAllPaid);
    EXPECT_FALSE(s.converter->isActive);
    EXPECT_TRUE(s.CircleShown());
    EXPECT_EQ(s.transactor->prices[0].Count(), 3) << "the multipliers stay";
    Give(a, 1);
    Enter();
    // The fourth in total, three being from before the reset. A paid count of 1 instead of 4 shows
    // that counting began again at 0.
    StepUntilPayments(4, 1.0f);
    EXPECT_EQ(s.transactor->prices[0].paidCount, 1) << "payable again";
}

TEST_F(BuildingTransactorTest, WithoutPricesASiteCountsAsPaidAndTakesNothing) {
    // Nothing is owed, so completion is settled during set-up, before the player comes near.
    Site s = Make(Record({}), {.converter = true});
    EXPECT_TRUE(s.converter->isActive);
    EXPECT_FALSE(s.CircleShown());
    Give(b, 3);
    Enter();
    Step(30, 0.02f);
    EXPECT_TRUE(standIn->payments.empty());
    EXPECT_EQ(Held(b), 3);
}

TEST_F(BuildingTransactorTest, KeyedMultipliersReplaceAndRemoveAndAPaidCountCanBeLowered) {
    Transactor r = Record({Price(a, 10), Price(b, 10)});
    r.prices[1].useFormula = false;
    Site s = Make(std::move(r), {.builder = true});
    Transactor* c = s.transactor;
    bus->OnAddBuildingTransactorPriceMultiplier(c, 1, 0.5f);
    EXPECT_EQ(c->prices[0].Count(), 15);
    bus->OnAddBuildingTransactorPriceMultiplier(c, 1, 0.2f);
    EXPECT_EQ(c->prices[0].Count(), 12) << "the same key replaces";
    bus->OnAddBuildingTransactorPriceMultiplier(c, 2, 0.25f);
    // 10 x (1 + 0.2 + 0.25) = 14.5 becomes 15, and after the removal below 10 x 1.25 = 12.5
    // becomes 13. Rounding halves to even would give 14 and 12.
    EXPECT_EQ(c->prices[0].Count(), 15);
    bus->OnRemoveBuildingTransactorPriceMultiplier(c, 1);
    EXPECT_EQ(c->prices[0].Count(), 13);
    EXPECT_EQ(c->prices[1].Count(), 10) << "a price without formula keeps its count";

    // Set on the second price, so the search has to pass the first, which has nothing paid. Taking
    // 6 from 4 then stops at 0 instead of -2.
    c->prices[1].paidCount = 4;
    Approach();
    ClearLog();
    bus->OnReduceAnyPaidCountBuildingTransactor(c, 6);
    EXPECT_EQ(c->prices[1].paidCount, 0) << "the first price with a paid count, down to 0";
    EXPECT_EQ(standIn->log, (std::vector<std::string>{"partly:0", "update:0/13,0/10", "beat"}));
    ClearLog();
    bus->OnReduceAnyPaidCountBuildingTransactor(c, 1);
    EXPECT_TRUE(standIn->log.empty()) << "nothing paid, nothing lowered";
}

TEST_F(BuildingTransactorTest, AnUndetectableSiteIgnoresThePlayerUntilItIsEnabled) {
    Transactor r = Record({Price(a, 5)});
    r.isInitiallyDetectable = false;
    // Asks for the sign from the start, so the empty log below shows that an undetectable site
    // holds it back until it is enabled.
    r.isInitiallyShowDotPole = true;
    // A template of its own selects the "spawnCustom" event; which template it is makes no
    // difference to the handler.
    r.resDotPolePrefab = vfx;
    Site s = Make(std::move(r));
    EXPECT_FALSE(s.CircleShown());
    EXPECT_FALSE(s.nearCollider->enabled());
    Give(a, 5);
    Enter();
    Step(20, 0.02f);
    EXPECT_TRUE(standIn->payments.empty());
    EXPECT_TRUE(standIn->log.empty());

    bus->OnEnableBuildingTransactorDetectable(s.transactor);
    EXPECT_TRUE(s.CircleShown());
    EXPECT_EQ(standIn->log, (std::vector<std::string>{"spawnCustom", "update:0/5", "show"}))
        << "shown at once, from its own template";
    // The player does not move here: enabling the collider around him is what starts the stay.
    StepUntilPayments(1, 0.5f);
    EXPECT_EQ(standIn->payments.size(), 1u) << "the player standing inside enters anew";
    Leave();
    EXPECT_EQ(standIn->log.back(), "hide");
}

TEST_F(BuildingTransactorTest, WithoutASignPositionNoSignIsShown) {
    // No builder is attached either, so a payment adds no "partly" line and the log stays empty
    // unless a sign event is raised.
    Make(Record({Price(a, 5)}), {.pole = false});
    Approach();
    Give(a, 1);
    Enter();
    StepUntilPayments(1, 0.5f);
    ASSERT_EQ(standIn->payments.size(), 1u);
    Leave();
    EXPECT_EQ(standIn->log, (std::vector<std::string>{}));
}

TEST_F(BuildingTransactorTest, PayingFrameByFrameWithFlightsAndItsSignAllocatesNothingOnceWarm) {
    // The price is too high to be completed here, and one unit per payment keeps the paid count
    // equal to the number of payments. A flight of 0.3 s spans 15 frames of 0.02 s, so many
    // overlap.
    Transactor r = Record({Price(a, 100000)});
    r.transferAccelerator = 0.1f;
    r.maxDesiredPayItemCount = 1;
    r.transferDuration = 0.3f;
    Site s = Make(std::move(r));
    Give(a, 100000);
    // The sign hears of every payment; this stand-in only reads what it is told.
    int signUpdates = 0, signPaid = 0;
    // Replaces the handler of StandIn, whose log strings would allocate by themselves.
    bus->OnUpdateResDotPole = [&](game::ResDotPoleComponent*, const game::ResDotPoleData& d) {
        ++signUpdates;
        signPaid = d.Counters.empty() ? -1 : d.Counters[0].CurrentCount;
    };
    bus->OnBeatResDotPole = [](game::ResDotPoleComponent*) {};
    // About 120 payments are recorded, far below 1000, so push_back does not grow the vector while
    // the heap is counted.
    standIn->payments.reserve(1000);
    Enter();
    // 1.2 s is four flight times, enough for the model pool to reach its working size before
    // counting starts.
    Step(60, 0.02f);
    const size_t before = standIn->payments.size();
    ASSERT_GT(PooledFree(model) + s.transactor->transferAnimations.size(), 10u) << "flights overlap";

    zx::test::HeapCounter heap;
    ::operator delete(::operator new(sizeof(int)));  // a direct call is never elided
    // One deliberate allocation shows that the counter sees operator new, so the total expected
    // after the measured frames is 1 and not 0.
    const size_t probe = heap.Count();
    Step(60, 0.02f);
    // Stopped before the checks, which may allocate themselves.
    heap.Stop();
    ASSERT_EQ(probe, 1u) << "the counter counts";
    EXPECT_EQ(heap.Count(), probe);
    EXPECT_EQ(standIn->payments.size(), before + 60) << "one payment and one flight per frame";
    EXPECT_GE(signUpdates, 60);
    EXPECT_EQ(signPaid, static_cast<int>(standIn->payments.size()));
}

}  // namespace
