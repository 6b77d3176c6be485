/*
 * Drives a BranchActivatorSystem through the event bus and checks what it does to branches, to
 * their entity holders and plain objects, and to the save data. A test builds an activator record
 * out of branches, turns it into an entity, raises the initialise event and then raises switching
 * or future-state events. The fixture loads the master system with the save data before an
 * activator is initialised, because the system takes the current group's list of records at load.
 * Saving goes through the master system, and the tests compare the saved branch ids with the
 * branches' flags and future states.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/framework/EntityComponent.h"
#include "game/framework/GameEvent.h"
#include "game/framework/MasterSystem.h"
#include "game/registry/ComponentRegistry.h"
#include "game/save/SaveData.h"
#include "game/world/maps/BranchActivatorComponent.h"
#include "game/world/maps/BranchActivatorSystem.h"
#include "support/EngineFixture.h"

namespace game {
namespace {

using Branch = BranchActivatorComponent::Branch;
using Future = BranchActivatorComponent::FutureActiveState;

class BranchActivatorTest : public zx::test::EngineFixture {
protected:
    void SetUp() override {
        ECSDefinition::InitVariables();
        registry::InitECSDefinition();
        scene = &Boot([](engine::Scene&) {});
        std::vector<std::unique_ptr<AGameSystem>> systems;
        systems.push_back(std::make_unique<BranchActivatorSystem>());
        master = std::make_unique<MasterSystem>(std::move(systems));
        // Borrowed from the master system, so it must not be used once TearDown has released that.
        bus = master->gameEvent.get();
        // The group has to be current before Load: the system keeps the record list of the group
        // it finds there, and later changes of the current group do not move it.
        saveData.SetCurrentMapGroupID("g0");
        master->Load(saveData);
    }
    void TearDown() override {
        // Undone in the reverse order of SetUp: the master system ends before the base fixture
        // tears down the engine it ran on.
        master->Destructor();
        master.reset();
        EngineFixture::TearDown();
    }

    // A branch with one entity holder (not converted yet) and one plain object.
    Branch MakeBranch(const std::string& id, bool initiallyActive) {
        Branch branch;
        branch.id = id;
        branch.isInitiallyActive = initiallyActive;
        engine::GameObject& holderObject = scene->CreateGameObject(id + "-entity");
        // Only the component is added and ToEntity is not called, so owner() stays null until the
        // system converts the holder.
        branch.ecs.emplace_back(&holderObject.AddComponent<EntityComponent>());
        engine::GameObject& go = scene->CreateGameObject(id + "-object");
        // The object starts in the opposite state to the branch. Switching the branch on at set-up
        // therefore has a visible effect, and an object still active under an initially inactive
        // branch shows that set-up did not touch it.
        go.SetActive(!initiallyActive);
        branch.gos.emplace_back(&go);
        return branch;
    }

    // The record is taken by value and moved into the entity. The caller's copy never sees what
    // the system changes, so tests must work on the returned reference.
    BranchActivatorComponent& MakeActivator(BranchActivatorComponent record) {
        auto& holder = scene->CreateGameObject("Activator-" + record.id).AddComponent<EntityComponent>();
        holder.components.emplace_back(std::make_unique<BranchActivatorComponent>(std::move(record)));
        Entity* entity = holder.ToEntity();
        return *entity->GetComponent<BranchActivatorComponent>();
    }
    // Kept apart from MakeActivator so that a test can attach listeners before the set-up switches
    // anything.
    void Initialize(BranchActivatorComponent& a) { bus->OnInitializeEntity(a.owner()); }
    // Runs the set-up a second time on the same component. Fields such as futureState carry over,
    // which lets a test tell restored values from those that merely persisted.
    void SetupAgain(BranchActivatorComponent& a) {
        master->entityManager->UninitializeEntity(a.owner());
        bus->OnInitializeEntity(a.owner());
    }
    // Counts the reactions of every branch of the activator.
    void CountReactions(BranchActivatorComponent& a) {
        for (Branch& b : a.branches) {
            // The id is copied into each listener, which then depends on neither the loop variable
            // nor the branch.
            const std::string id = b.id;
            b.onActivated.AddListener([this, id] { reactions.push_back(id + "+"); });
            b.onDeactivated.AddListener([this, id] { reactions.push_back(id + "-"); });
        }
    }
    static bool On(const Branch& b) {
        // The flag alone is not enough: the holder must have been converted, its entity be in play
        // and the plain object be active. The owner() test comes before inPlay() because an
        // unconverted holder has none.
        return b.isActivate && b.ecs[0]->owner() && b.ecs[0]->owner()->inPlay() && b.gos[0]->activeSelf();
    }
    // Leaves the holder out, since it may never have been converted; tests that care check it
    // separately.
    static bool Off(const Branch& b) { return !b.isActivate && !b.gos[0]->activeSelf(); }
    // Looks the group up on each call, so after a change of the current group it no longer reads
    // the earlier group's list.
    std::vector<SaveData::BranchActivatorData>& Records() { return saveData.GetCurrentMapGroupData().BranchActivators(); }

    engine::Scene* scene = nullptr;
    std::unique_ptr<MasterSystem> master;
    GameEvent* bus = nullptr;
    SaveData saveData;
    std::vector<std::string> reactions;
};

TEST_F(BranchActivatorTest, SetupSwitchesOnTheInitiallyActiveBranchesInOrder) {
    BranchActivatorComponent record;
    record.branches = {MakeBranch("a", true), MakeBranch("b", false), MakeBranch("c", true)};
    auto& activator = MakeActivator(record);
    CountReactions(activator);
    Initialize(activator);

    EXPECT_TRUE(On(activator.branches[0]));
    EXPECT_TRUE(On(activator.branches[2]));
    // An inactive branch is left as it was: its holder is not even converted.
    EXPECT_FALSE(activator.branches[1].isActivate);
    EXPECT_EQ(activator.branches[1].ecs[0]->owner(), nullptr);
    EXPECT_TRUE(activator.branches[1].gos[0]->activeSelf());
    // Reactions follow the order of the branch list. There is no "b-", because a branch that
    // starts inactive is not switched off at set-up.
    EXPECT_EQ(reactions, (std::vector<std::string>{"a+", "c+"}));
}

TEST_F(BranchActivatorTest, SwitchingIsIdempotentAndUnknownIdsAreIgnored) {
    BranchActivatorComponent record;
    record.branches = {MakeBranch("a", true), MakeBranch("b", false)};
    auto& activator = MakeActivator(record);
    CountReactions(activator);
    Initialize(activator);
    // The set-up has already raised "a+"; dropping it leaves only the reactions to the requests
    // below.
    reactions.clear();

    // "a" is already on and "b" already off, while "zz" matches no branch, so none of these five
    // requests may raise a reaction.
    bus->OnActivateBranch(&activator, "a");
    bus->OnDeactivateBranch(&activator, "b");
    bus->OnActivateBranch(&activator, "zz");
    bus->OnDeactivateBranch(&activator, "zz");
    bus->OnSetBranchFutureState(&activator, "zz", Future::Active);
    EXPECT_TRUE(reactions.empty());

    bus->OnDeactivateBranch(&activator, "a");
    const Branch& a = activator.branches[0];
    EXPECT_TRUE(Off(a));
    // Switching off deactivates the holder's object and takes its entity out of play, but the
    // entity remains: owner() is still there to be asked.
    EXPECT_FALSE(a.ecs[0]->gameObject().activeSelf());
    EXPECT_FALSE(a.ecs[0]->owner()->inPlay());

    // A repeated request adds no second "a-" to the list checked below.
    bus->OnDeactivateBranch(&activator, "a");
    bus->OnActivateBranch(&activator, "b");
    EXPECT_TRUE(On(activator.branches[1]));
    EXPECT_EQ(reactions, (std::vector<std::string>{"a-", "b+"}));
}

TEST_F(BranchActivatorTest, SwitchingOffSkipsHoldersThatWereNeverConverted) {
    BranchActivatorComponent record;
    record.branches = {MakeBranch("a", false)};
    auto& activator = MakeActivator(record);
    Initialize(activator);
    Branch& a = activator.branches[0];
    a.isActivate = true;  // as if switched on by an earlier life, before the holder existed

    bus->OnDeactivateBranch(&activator, "a");
    // Switching off must not convert a holder just to deactivate it. The holder's object stays
    // active, while the plain object, which needs no conversion, is still switched off.
    EXPECT_EQ(a.ecs[0]->owner(), nullptr);
    EXPECT_TRUE(a.ecs[0]->gameObject().activeSelf());
    EXPECT_FALSE(a.gos[0]->activeSelf());
}

TEST_F(BranchActivatorTest, SaveWritesTheFutureStateAndTheNextSetupRestoresIt) {
    BranchActivatorComponent record;
    record.isSaveable = true;
    record.id = "gate";
    // Each name gives the starting state and then the future state, where "Current" means that
    // none is set. The four together cover on and off, with and without a change to come.
    record.branches = {MakeBranch("onCurrent", true), MakeBranch("onDeactive", true), MakeBranch("offActive", false),
                       MakeBranch("offCurrent", false)};
    auto& activator = MakeActivator(record);
    Initialize(activator);
    bus->OnSetBranchFutureState(&activator, "onDeactive", Future::Deactive);
    bus->OnSetBranchFutureState(&activator, "offActive", Future::Active);
    // Nothing switches now.
    EXPECT_TRUE(activator.branches[1].isActivate);
    EXPECT_FALSE(activator.branches[2].isActivate);

    master->Save(saveData);
    ASSERT_EQ(Records().size(), 1u);
    EXPECT_EQ(Records()[0].ID(), "gate");
    // A future state wins over the present one: "onDeactive" is on but left out, "offActive" is
    // off but written. Without one, the present state decides, so "onCurrent" is in and
    // "offCurrent" is out.
    EXPECT_EQ(Records()[0].ActiveBranchesIDs(), (std::vector<std::string>{"onCurrent", "offActive"}));

    SetupAgain(activator);
    EXPECT_TRUE(activator.branches[0].isActivate);
    EXPECT_FALSE(activator.branches[1].isActivate);
    EXPECT_TRUE(activator.branches[2].isActivate);
    EXPECT_FALSE(activator.branches[3].isActivate);
    // The restore replaced the authored values; the future states outlive the set-up.
    EXPECT_FALSE(activator.branches[1].isInitiallyActive);
    EXPECT_TRUE(activator.branches[2].isInitiallyActive);
    EXPECT_EQ(activator.branches[1].futureState, Future::Deactive);

    // Saving again yields the same list, as the surviving future states now agree with what the
    // restore switched.
    master->Save(saveData);
    ASSERT_EQ(Records().size(), 1u);
    EXPECT_EQ(Records()[0].ActiveBranchesIDs(), (std::vector<std::string>{"onCurrent", "offActive"}));
}

TEST_F(BranchActivatorTest, OnlySaveableActivatorsRestoreAndWrite) {
    // Seeded by hand with the opposite of the authored values, so that a restore from it would
    // show as "b" on and "a" off.
    Records().emplace_back("plain", std::vector<std::string>{"b"});
    BranchActivatorComponent plain;
    plain.id = "plain";
    plain.branches = {MakeBranch("a", true), MakeBranch("b", false)};
    BranchActivatorComponent fresh;
    fresh.isSaveable = true;
    fresh.id = "fresh";
    fresh.branches = {MakeBranch("a", false), MakeBranch("b", true)};
    auto& p = MakeActivator(plain);
    auto& f = MakeActivator(fresh);
    Initialize(p);
    Initialize(f);

    // No record yet: the authored values hold. A record of a non-saveable activator is ignored.
    EXPECT_TRUE(p.branches[0].isActivate);
    EXPECT_FALSE(p.branches[1].isActivate);
    EXPECT_FALSE(f.branches[0].isActivate);
    EXPECT_TRUE(f.branches[1].isActivate);

    master->Save(saveData);
    ASSERT_EQ(Records().size(), 2u);
    // Still the seeded list, although this activator has "a" on: its save was skipped. The record
    // for "fresh" was added behind it.
    EXPECT_EQ(Records()[0].ActiveBranchesIDs(), (std::vector<std::string>{"b"}));
    EXPECT_EQ(Records()[1].ID(), "fresh");
    EXPECT_EQ(Records()[1].ActiveBranchesIDs(), (std::vector<std::string>{"b"}));
}

TEST_F(BranchActivatorTest, ActivatorsWithTheSameIdShareOneRecord) {
    BranchActivatorComponent first;
    first.isSaveable = true;
    first.id = "twin";
    first.branches = {MakeBranch("a", true), MakeBranch("b", false)};
    BranchActivatorComponent second = first;
    // The copy keeps the id and the saveable flag but gets branches of its own, so the twins share
    // no scene objects.
    second.branches = {MakeBranch("a", false), MakeBranch("b", true)};
    auto& one = MakeActivator(first);
    auto& two = MakeActivator(second);
    Initialize(one);
    Initialize(two);

    master->Save(saveData);
    ASSERT_EQ(Records().size(), 1u);
    // Walked in group order: the second activator's list is the one that stays.
    EXPECT_EQ(Records()[0].ActiveBranchesIDs(), (std::vector<std::string>{"b"}));

    // The first activator began with "a" on, but the shared record now holds the second one's
    // {"b"}, so its next set-up flips both branches.
    SetupAgain(one);
    EXPECT_FALSE(one.branches[0].isActivate);
    EXPECT_TRUE(one.branches[1].isActivate);
}

TEST_F(BranchActivatorTest, RecordsStayInTheGroupRecordTakenAtLoad) {
    BranchActivatorComponent record;
    record.isSaveable = true;
    record.id = "gate";
    record.branches = {MakeBranch("a", true), MakeBranch("b", false)};
    auto& activator = MakeActivator(record);
    Initialize(activator);
    master->Save(saveData);
    ASSERT_EQ(Records().size(), 1u);
    // Keeps the address of g0's list, which Records() no longer reaches once another group is
    // current.
    std::vector<SaveData::BranchActivatorData>* taken = &Records();

    // Moving on makes another group current before the last save: that save neither writes into
    // nor creates the entered group's record.
    saveData.SetCurrentMapGroupID("g1");
    bus->OnSetBranchFutureState(&activator, "b", Future::Active);
    master->Save(saveData);
    ASSERT_EQ(saveData.MapGroups().size(), 1u);
    EXPECT_EQ(saveData.MapGroups().front().ID(), std::optional<std::string>("g0"));
    ASSERT_EQ(taken->size(), 1u);
    // The existing "gate" record is rewritten, not joined by a second one: "a" is in because it is
    // on, "b" because of its future state.
    EXPECT_EQ((*taken)[0].ActiveBranchesIDs(), (std::vector<std::string>{"a", "b"}));

    // Re-entering the same group deletes its record while the system still holds it: set-ups
    // and saves keep using the held record, and the tree has no record of the group.
    saveData.SetCurrentMapGroupID("g0");
    saveData.DeleteMapGroup("g0");
    SetupAgain(activator);
    // "b" was authored as off, so being on proves that the set-up read {"a", "b"} from the held
    // list.
    EXPECT_TRUE(activator.branches[1].isActivate);
    bus->OnSetBranchFutureState(&activator, "a", Future::Deactive);
    master->Save(saveData);
    EXPECT_TRUE(saveData.MapGroups().empty());
    EXPECT_EQ((*taken)[0].ActiveBranchesIDs(), std::vector<std::string>{"b"});
}

}  // namespace
}  // namespace game
