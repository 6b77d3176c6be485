/*
 * Checks what a collector takes in, refuses, pays out and saves. Items arrive in two ways: a drop
 * that enters the trigger is tested against the weight and capacity limits and then flies in,
 * while a credit sent over the bus skips those limits. Both end up in the same entries, from which
 * payments, queries and saving work. Tests with drops place one, move it and run frames for it to
 * enter, fly or be refused. The feature log and the probe record what the collector told others.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/game/resources/ResFixture.h"

namespace restest {
namespace {

using game::ResCount;
using Mode = game::ResCollectorClasses::ResSaveMode;

// Turns each callback into one line of text, so a test can compare the order, the values and the
// absence of calls at once. The collector owns the feature, but the vector belongs to the test.
class FeatureLog : public game::ResCollectorFeatures::Feature {
public:
    explicit FeatureLog(std::vector<std::string>* out) : log(out) {}
    std::vector<std::string>* log;
    void Setup() override { log->push_back("setup"); }
    void OnCheckOverMaxWeight(bool over, int w, game::ResDropComponent*) override {
        // The flag is written as 0 or 1: "weight 1 2" says that an item of weight 2 was over the
        // limit.
        log->push_back("weight " + std::to_string(over) + " " + std::to_string(w));
    }
    void OnCheckOverCapacity(bool over, int c, game::ResDropComponent*) override {
        log->push_back("capacity " + std::to_string(over) + " " + std::to_string(c));
    }
    void OnIncreased(game::ResItem* item, int n, int use) override {
        log->push_back("+" + item->id + " " + std::to_string(n) + " use " + std::to_string(use));
    }
    void OnDecreased(game::ResItem* item, int n, int use) override {
        log->push_back("-" + item->id + " " + std::to_string(n) + " use " + std::to_string(use));
    }
    void OnCurrentMaxCapacityChanged(int use, int limit) override {
        // Use comes before the limit, so "limit 0/25" is an empty collector with room for 25.
        log->push_back("limit " + std::to_string(use) + "/" + std::to_string(limit));
    }
};

class ResCollectorTest : public ResFixture {
protected:
    engine::Vector3 DropPos(const game::ResDropComponent* d) { return d->owner()->transform->position(); }
};

TEST_F(ResCollectorTest, ADropInsideTheMagnetIsTakenFliesToThePlayerAndIsCredited) {
    game::ResCollectorComponent* c = MakePlayer({0, 0, 0});
    game::ResDropComponent* drop = MakeDrop(bottle, {6, 0, 0}, 3);
    // Three frames out of reach show that the later credit comes from entering the trigger, not
    // from the drop being in the scene.
    Frames(3);
    EXPECT_EQ(Count(c, bottle), 0);

    drop->owner()->transform->set_position({1.5f, 0, 0});
    Frames(1);
    EXPECT_EQ(Count(c, bottle), 3);
    EXPECT_TRUE(drop->isCollected);
    // With its collider off, the drop cannot enter a trigger again while it flies.
    EXPECT_FALSE(drop->collider->enabled());
    EXPECT_EQ(probe->popUps, (std::vector<std::string>{"NEW ITEM BOTTLE"}));
    ASSERT_FALSE(probe->panels.empty());
    EXPECT_EQ(probe->panels.back(), std::make_pair(bottle, 3));

    // The flight ends on the player and the drop goes back out of play.
    Frames(4);
    // By now the drop has come closer than the 1.5 units it started from; it needs the further
    // frames to arrive and leave play.
    EXPECT_LT(engine::Vector3::Distance(DropPos(drop), {0, 0, 0}), 1.0f);
    Frames(20);
    EXPECT_FALSE(drop->owner()->inPlay());
    EXPECT_FALSE(drop->owner()->sceneObject->activeSelf());
    EXPECT_LT(engine::Vector3::Distance(DropPos(drop), {0, 0, 0}), 1e-3f);
    // The credit was made on entering, so the landing must not add the 3 units again.
    EXPECT_EQ(Count(c, bottle), 3);

    // A second credit of an existing entry shows the ordinary pop-up.
    bus->OnIncreaseCollectorItem(c, bottle, 2);
    // The pop-up shows the 2 units of this credit, not the new total of 5.
    EXPECT_EQ(probe->popUps.back(), "+2");
}

TEST_F(ResCollectorTest, ATooHeavyDropIsRefusedUntilTheLimitRisesAndItEntersAgain) {
    game::ResCollectorComponent* c = MakePlayer();
    std::vector<std::string> log;
    // The feature is added after the player was initialized, so Setup is not called on it and the
    // log compared below has no "setup" line.
    c->features.emplace_back(std::make_unique<FeatureLog>(&log));
    game::ResDropComponent* drop = MakeDrop(tyre, {1, 0, 0});
    Frames(2);
    EXPECT_EQ(Count(c, tyre), 0);
    EXPECT_TRUE(drop->owner()->inPlay());
    // The capacity test is not made for an item that is too heavy.
    EXPECT_EQ(log, (std::vector<std::string>{"weight 1 2"}));

    // The base limit is 1 and the tyre weighs 2, so an increment of 1 is just enough: 2 is not
    // above 2.
    bus->OnAddResCollectorMaxWeightIncrement(c, 7, 1);
    Frames(3);
    EXPECT_EQ(Count(c, tyre), 0) << "still inside: only entering counts";

    // One frame outside is needed for the trigger to see the drop leave, so that the next move
    // counts as entering.
    drop->owner()->transform->set_position({8, 0, 0});
    Frames(1);
    drop->owner()->transform->set_position({1, 0, 0});
    Frames(1);
    EXPECT_EQ(Count(c, tyre), 1);
    // One tyre uses 2 units of capacity.
    EXPECT_EQ(log.back(), "+tyre 1 use 2");

    // The same key replaces its earlier increment, and removing it restores the base.
    bus->OnAddResCollectorMaxWeightIncrement(c, 7, 5);
    // 1 + 5 = 6. Had the earlier increment of 1 under key 7 been kept as well, the limit would be
    // 7.
    EXPECT_EQ(c->maxWeightFormula.CurrentValue(), 6);
    bus->OnRemoveResCollectorMaxWeightIncrement(c, 7);
    EXPECT_EQ(c->maxWeightFormula.CurrentValue(), 1);
}

TEST_F(ResCollectorTest, CapacityMayBeOverfilledByTheToleranceOnly) {
    game::ResCollectorComponent* c = MakePlayer();
    // Raises the weight limit to 6, so that weight does not stop the tyre and the capacity test
    // alone decides.
    bus->OnAddResCollectorMaxWeightIncrement(c, 1, 5);
    bus->OnIncreaseCollectorItem(c, bottle, 20);  // credits ignore the limits
    bus->OnIncreaseCollectorItem(c, money, 500);  // saved items take no room
    // The base capacity is 20 and a bottle uses 1 unit, so 20 bottles leave 0.
    EXPECT_EQ(bus->GetRemainingCapacity(c), 0);

    game::ResDropComponent* tyreDrop = MakeDrop(tyre, {9, 0, 0});
    EXPECT_TRUE(bus->IsCollectableByResCollector(c, tyreDrop)) << "22 is not above 20 + 2";
    tyreDrop->owner()->transform->set_position({1, 0, 0});
    Frames(1);
    EXPECT_EQ(Count(c, tyre), 1);
    // 20 bottles and a tyre use 22 of 20. The remaining room may be negative and is not cut off at
    // 0.
    EXPECT_EQ(bus->GetRemainingCapacity(c), -2);

    // One more bottle would make 23, which is above 20 + 2, so it is refused.
    game::ResDropComponent* bottleDrop = MakeDrop(bottle, {-1, 0, 0});
    Frames(2);
    EXPECT_EQ(Count(c, bottle), 20);
    EXPECT_TRUE(bottleDrop->owner()->inPlay());

    // More room from a keyed increment lets the refused drop in once it enters again.
    bus->OnAddResCollectorMaxCapacityIncrement(c, 3, 1);
    // The limit is now 21 with 22 in use. Another bottle makes 23, which is not above 21 + 2, so
    // it fits.
    EXPECT_EQ(bus->GetRemainingCapacity(c), -1);
    bottleDrop->owner()->transform->set_position({-9, 0, 0});
    Frames(1);
    bottleDrop->owner()->transform->set_position({-1, 0, 0});
    Frames(1);
    EXPECT_EQ(Count(c, bottle), 21);

    // An inactive collector ignores drops without testing them.
    bus->OnDeactivateResCollector(c);
    // Money takes no room, so the overfilled capacity cannot be what keeps this drop in play.
    game::ResDropComponent* ignored = MakeDrop(money, {0.5f, 0, 0});
    Frames(2);
    EXPECT_TRUE(ignored->owner()->inPlay());
    bus->OnActivateResCollector(c);
}

TEST_F(ResCollectorTest, PaymentsClampAndQueriesAnswerFromTheEntries) {
    game::ResCollectorComponent* c = MakePlayer();
    std::vector<std::string> log;
    c->features.emplace_back(std::make_unique<FeatureLog>(&log));
    // Entries without an item or with a count of 0 are skipped, which leaves bottle and money.
    bus->OnIncreaseCollectorItems(c, {{bottle, 3}, {money, 10}, {nullptr, 4}, {diamond, 0}});
    ASSERT_EQ(c->currentItems.size(), 2u);

    // Asks for 5 with 3 held: the entry stops at 0, yet the feature and the quest are told the 5
    // that were asked for.
    bus->OnDecreaseCollectorItem(c, bottle, 5);
    EXPECT_EQ(Count(c, bottle), 0);
    EXPECT_EQ(c->currentItems.size(), 2u) << "a spent item keeps its entry";
    EXPECT_EQ(log.back(), "-bottle 5 use 0");
    EXPECT_EQ(probe->questDecreases.back(), std::make_pair(bottle, 5));
    // The log length stands for "nobody was told", as a payment that took effect would add a line.
    const size_t told = log.size();
    bus->OnDecreaseCollectorItem(c, bottle, 1);  // at 0: ignored
    bus->OnDecreaseCollectorItem(c, tyre, 1);    // never held: ignored
    EXPECT_EQ(log.size(), told);

    // Having 0 of an item is true even for one that was never held.
    EXPECT_TRUE(bus->DoesCollectorHaveItem(c, {tyre, 0}));
    EXPECT_FALSE(bus->DoesCollectorHaveItem(c, {tyre, 1}));
    EXPECT_TRUE(bus->DoesCollectorHaveItem(c, {money, 10}));
    EXPECT_FALSE(bus->DoesCollectorHaveItem(c, {money, 11}));
    EXPECT_TRUE(bus->DoesCollectorHaveItems(c, {}));
    EXPECT_TRUE(bus->DoesCollectorHaveItems(c, {{money, 6}, {money, 6}})) << "tested separately, not summed";
    EXPECT_FALSE(bus->DoesCollectorHaveItems(c, {{money, 6}, {bottle, 1}}));

    diamond->resValues.emplace_back(money, 12);
    bus->OnIncreaseCollectorItem(c, diamond, 3);
    // A diamond is worth 12 money, which covers 10, and the answer carries the 10 that were asked
    // for, not the 3 diamonds held. For 13 nothing is found, although three diamonds are worth 36
    // together: one unit has to cover the value.
    EXPECT_EQ(bus->GetCollectorResItemWithValue(c, {money, 10}), ResCount(diamond, 10));
    EXPECT_EQ(bus->GetCollectorResItemWithValue(c, {money, 13}), ResCount());
    EXPECT_EQ(bus->GetCollectorAllResCounts(c),
              (std::vector<ResCount>{{bottle, 0}, {money, 10}, {diamond, 3}}));
    EXPECT_EQ(bus->GetPlayerResCollector(), c);

    bus->OnAddResCollectorMaxCapacityIncrement(c, 9, 5);
    // 20 + 5 = 25 for the limit. The use is 0 because the bottles are spent and neither money nor
    // diamonds take room.
    EXPECT_EQ(log.back(), "limit 0/25");
}

TEST_F(ResCollectorTest, TheSpecialPopUpShowsWheneverACreditCreatesTheEntry) {
    game::ResCollectorComponent* c = MakePlayer();
    // Bottle keeps the mode it has, so the two wordings in the expected list tell the two modes
    // apart.
    diamond->specialPopUp = game::SpecialPopUpMode::Always;
    bus->OnIncreaseCollectorItem(c, bottle, 1);
    bus->OnIncreaseCollectorItem(c, bottle, 4);
    bus->OnIncreaseCollectorItem(c, diamond, 2);
    bus->OnIncreaseCollectorItem(c, money, 7);  // no special pop-up: the ordinary one
    // The reset removes the diamond entry, so the next credit creates it anew and shows the
    // special pop-up a second time.
    bus->OnResetResCollectorResRuntime(c);
    bus->OnIncreaseCollectorItem(c, diamond, 1);
    EXPECT_EQ(probe->popUps,
              (std::vector<std::string>{"NEW ITEM BOTTLE", "+4", "YOU GOT DIAMOND", "+7", "YOU GOT DIAMOND"}));
}

TEST_F(ResCollectorTest, CarriedItemsSurviveAReloadAsTheSaveSettingsSay) {
    game::ResCollectorComponent* c = MakePlayer();
    // Mode None keeps the tyre out of the save while still giving it a row of its own, unlike the
    // bottle, which has no row.
    c->resSaveSettings.push_back({tyre, Mode::None});
    bus->OnIncreaseCollectorItems(c, {{bottle, 4}, {money, 250}, {diamond, 6}, {tyre, 1}});
    bus->OnDecreaseCollectorItem(c, diamond, 6);  // a spent item is still written, at 0
    // 20 - 4 bottles = 16. Without its row the tyre would use 2 more and leave 14.
    EXPECT_EQ(bus->GetRemainingCapacity(c), 16) << "the tyre has a row and takes no room";

    Reload();
    // Bottle and tyre are missing from the list, the first for want of a row and the second
    // because of its mode.
    ASSERT_EQ(save->Res().size(), 2u);
    EXPECT_EQ(save->Res()[0].ID(), "money");
    EXPECT_EQ(save->Res()[1].ID(), "diamond");
    EXPECT_EQ(save->Res()[1].Count(), 0);

    game::ResCollectorComponent* again = MakePlayer();
    // The saved counts are back as soon as the player is made. The panels follow only when the
    // game starts, and the diamond at 0 gets none.
    EXPECT_EQ(again->currentItems.size(), 2u);
    EXPECT_EQ(Count(again, money), 250);
    EXPECT_EQ(Count(again, bottle), 0);
    master->StartGame();
    EXPECT_EQ(probe->panels, (std::vector<std::pair<game::ResItem*, int>>{{money, 250}}));

    // Without a player collector the saved list is left as it was.
    probe->player = nullptr;
    // The collector now holds 251, but GetPlayer answers null, so saving finds no collector to
    // read and the 250 stay.
    bus->OnIncreaseCollectorItem(again, money, 1);
    master->Save(*save);
    EXPECT_EQ(save->Res()[0].Count(), 250);
}

TEST_F(ResCollectorTest, AMapGroupWinRemovesThePerStageItemsAndKeepsTheForeverItems) {
    game::ResCollectorComponent* c = MakePlayer();
    c->resSaveSettings.push_back({tyre, Mode::None});
    bus->OnIncreaseCollectorItems(c, {{money, 40}, {diamond, 5}, {bottle, 2}, {tyre, 1}});
    bus->OnResetResCollectorResRuntime(c);
    // The bottles have no save setting and survive the reset, while the tyre with mode None is
    // removed along with the diamonds.
    EXPECT_EQ(bus->GetCollectorAllResCounts(c), (std::vector<ResCount>{{money, 40}, {bottle, 2}}));

    Reload();
    game::ResCollectorComponent* again = MakePlayer();
    // The bottles that outlived the reset are lost here, because they were never written to the
    // save.
    EXPECT_EQ(bus->GetCollectorAllResCounts(again), (std::vector<ResCount>{{money, 40}}));
}

TEST_F(ResCollectorTest, TheTriggerFollowsItsKeyedScaleAndBoxSettings) {
    game::ResCollectorComponent* c = MakePlayer();
    engine::Transform& magnet = c->collider->transform();
    magnet.set_localScale({2, 2, 2});
    // The live scale and the recorded base are set to the same value, so the results below can be
    // read against a base of 2.
    c->baseColliderScale = {2, 2, 2};
    bus->OnAddResCollectorColliderScaleIncrement(c, 1, 0.0f);
    EXPECT_NEAR(magnet.localScale().x, 2.0002f, 1e-5f);
    bus->OnAddResCollectorColliderScaleIncrement(c, 2, 0.5f);
    // 2 * (1 + 0.5) = 3. The small excess that showed with an increment of 0 is not added on top,
    // as 3.0002 would miss the tolerance.
    EXPECT_NEAR(magnet.localScale().y, 3.0f, 1e-5f);
    bus->OnRemoveResCollectorColliderScaleIncrement(c, 2);
    EXPECT_NEAR(magnet.localScale().z, 2.0002f, 1e-5f);

    // The sphere trigger is not a box: nothing changes.
    bus->OnSetResCollectorCollider(c, {1, 1, 1}, {3, 3, 3});
    // The cast is unchecked and relies on the fixture's trigger being a sphere.
    EXPECT_EQ(static_cast<engine::SphereCollider*>(c->collider->Collider())->radius, 2.0f);
}

TEST_F(ResCollectorTest, ADelayedCreditArrivesThroughTheInvokerAgainstTheStateAtThatTime) {
    game::ResCollectorComponent* c = MakePlayer();
    bus->OnIncreaseCollectorItemWithDelay(c, money, 5, 0.05f);
    // The two checks bracket the delay of 0.05 s: it has not passed after two frames and has after
    // four.
    Frames(2);
    EXPECT_EQ(Count(c, money), 0);
    Frames(2);
    EXPECT_EQ(Count(c, money), 5);

    game::ResDropComponent* drop = MakeDrop(bottle, {9, 0, 0});
    drop->resCollectorIncreaseDelay = 0.1f;
    Frames(1);
    drop->owner()->transform->set_position({1, 0, 0});
    Frames(1);
    // Only the count waits for the delay; the drop is marked as collected in the frame in which it
    // enters.
    EXPECT_TRUE(drop->isCollected);
    EXPECT_EQ(Count(c, bottle), 0);
    Frames(8);
    EXPECT_EQ(Count(c, bottle), 1);
}

// A pooled drop is back in the pool before its delayed credit comes, and may be taken again for
// its next use in the meantime. The credit is of the drop as it was collected, not of the record
// in its next life; without a drop to fly in from, the stack is told of a plain increase.
TEST_F(ResCollectorTest, ADelayedCreditIsOfTheDropAsCollectedEvenWhenItsPooledEntityIsReused) {
    game::ResCollectorComponent* c = MakePlayer();
    std::vector<game::ResDropComponent*> flownIn;
    std::vector<std::pair<game::ResItem*, int>> plain;
    // The two callbacks tell the cases apart: one is given the drop that flew in, the other just
    // an item and a count.
    c->OnIncreasedByResDrop = [&](game::ResDropComponent* d) { flownIn.push_back(d); };
    c->OnIncreased = [&](game::ResItem* item, int n) { plain.emplace_back(item, n); };
    game::EntityComponent& prefab = DropHolder(engine::SceneManager::TemplateScene(), bottle, {});
    game::ResDropComponent* authored = nullptr;
    ASSERT_TRUE(prefab.TryGetComponentRaw(authored));
    // The delay is set on the prefab before a drop is made from it, so the spawned drops carry it.
    // It has to outlast the 15 frames below, in which the drop lands, is collected and returns to
    // its pool.
    authored->resCollectorIncreaseDelay = 0.5f;

    struct Case {
        const char* name;
        bool reuse;
    };
    for (const Case& k : {Case{"back in the pool", false}, Case{"taken again", true}}) {
        SCOPED_TRACE(k.name);
        flownIn.clear();
        plain.clear();
        // The collector is shared by both cases, so the count is compared with its value at the
        // start of each one.
        const int bottles = Count(c, bottle);
        game::ResDropComponent* drop = bus->OnDropRes(&prefab, {1, 3, 0}, {1, 0, 0});
        ASSERT_NE(drop, nullptr);
        drop->animationDrop.duration = 0.04f;
        Frames(15);  // landed, collected, flown in and returned to its pool
        ASSERT_TRUE(drop->isCollected);
        ASSERT_FALSE(drop->owner()->inPlay());
        // The drop has already left play, but its credit is still pending.
        EXPECT_EQ(Count(c, bottle), bottles);
        if (k.reuse) {
            // Dropped 30 units away, the second use stays out of the collector's reach, so a
            // change in the counts can only come from the first one.
            game::ResDropComponent* again = bus->OnDropRes(&prefab, {30, 0, 0}, {30, 0, 0});
            // Proves that the pool handed out the same entity; with another one the case would
            // test nothing.
            ASSERT_EQ(again, drop);
            // What the next life carries is its own.
            again->item = tyre;
            again->itemCount = 2;
        }
        Frames(20);
        // The pending credit adds the 1 bottle that was collected, not the 2 tyres the same record
        // holds by then.
        EXPECT_EQ(Count(c, bottle), bottles + 1);
        EXPECT_EQ(Count(c, tyre), 0);
        if (k.reuse) {
            EXPECT_TRUE(flownIn.empty());
            EXPECT_EQ(plain, (std::vector<std::pair<game::ResItem*, int>>{{bottle, 1}}));
        } else {
            // The drop was not used again, so the callback for flown-in drops still gets it.
            EXPECT_EQ(flownIn, std::vector<game::ResDropComponent*>{drop});
        }
    }
}

}  // namespace
}  // namespace restest
