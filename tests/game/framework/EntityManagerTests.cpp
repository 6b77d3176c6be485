/*
 * Drives the entity manager mostly through the event bus: raising OnInitializeEntity places an
 * entity in a group of each chunk whose required records it has, and OnUninitializeEntity frees
 * those groups for reuse. The fixture builds the definition first, then the bus, then the manager,
 * because the manager sizes its chunks from the definition and hooks its handlers into the bus it
 * is given. Tests then compare the order of notifications, the chunk contents and the in-play
 * state of entities, including entities or managers destroyed while the other side is still alive.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/framework/EntityComponent.h"
#include "game/framework/EntityManager.h"
#include "game/framework/GameEvent.h"
#include "tests/game/framework/Holders.h"
#include "tests/game/framework/TestRecords.h"

using namespace fwtest;

namespace {

class EntityManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        InitTestDefinition();
        bus = std::make_unique<game::GameEvent>();
        manager = std::make_unique<game::EntityManager>(*bus);
    }
    // Records every notification of every chunk and of the bus, in order.
    void Listen() {
        // Each handler captures its slot by value, so it keeps its own number after the loop has
        // moved on. An entity in slots 0 and 2 gives setup0, setup2, after0, after2, entity.
        for (int slot = 0; slot < manager->groupNumbers; ++slot) {
            game::ComponentChunk& chunk = manager->ChunkOf(slot);
            chunk.OnSetupComponent += [this, slot](game::ComponentGroup*) { log.push_back("setup" + std::to_string(slot)); };
            chunk.OnAfterSetupComponent += [this, slot](game::ComponentGroup*) { log.push_back("after" + std::to_string(slot)); };
        }
        bus->OnSetupEntity += [this](game::Entity*) { log.push_back("entity"); };
    }

    // Members are destroyed in reverse order of declaration, so the manager goes while the bus and
    // the objects carrying the entities still exist.
    Holders holders;
    std::unique_ptr<game::GameEvent> bus;
    std::unique_ptr<game::EntityManager> manager;
    std::vector<std::string> log;
};

TEST_F(EntityManagerTest, BuildsOneChunkPerSlotAndTheComponentToChunkMap) {
    ASSERT_EQ(manager->componentChunks.size(), 5u);
    EXPECT_EQ(manager->ChunkOf<AlphaComponentGroup>().groupSlotID, 2);
    EXPECT_TRUE(manager->ChunkOf(1).groupKind().type == typeid(AlphaBetaGroup));
    // Alpha (id 0) is needed by AlphaBeta (slot 1) and Alpha (slot 2); Gamma (id 2) by slot 0.
    EXPECT_EQ(manager->componentToChunks[0], (std::vector<int>{1, 2}));
    // Beta has id 1 and is needed by AlphaBeta (slot 1) and by its own group (slot 3). The lists
    // are in ascending slot order, which the set-up order relies on.
    EXPECT_EQ(manager->componentToChunks[1], (std::vector<int>{1, 3}));
    EXPECT_EQ(manager->componentToChunks[2], (std::vector<int>{0}));
    // The derived class has its own id 3 and leads to slot 4 alone, not to the slots of its base
    // class.
    EXPECT_EQ(manager->componentToChunks[3], (std::vector<int>{4}));
    // A new bus leaves these two fields unset, so finding them set shows that constructing the
    // manager was enough to connect it.
    EXPECT_TRUE(bus->OnInitializeEntity);
    EXPECT_TRUE(bus->OnUninitializeEntity);
}

TEST_F(EntityManagerTest, SetUpNotificationsRunInSlotOrder) {
    Listen();
    // Record order is Alpha, Beta, Gamma; slot order is Gamma 0, AlphaBeta 1, Alpha 2, Beta 3.
    game::Entity& e = holders.Entity("abc", AlphaComponent{}, BetaComponent{}, GammaComponent{});
    bus->OnInitializeEntity(&e);
    // The set-up pass covers all matching slots before the first after notification, so an after
    // handler can count on the entity's other groups being set up. The bus event comes last.
    EXPECT_EQ(log, (std::vector<std::string>{"setup0", "setup1", "setup2", "setup3", "after0", "after1", "after2",
                                             "after3", "entity"}));
    EXPECT_EQ(manager->GetEntityNumbers<AlphaBetaGroup>(), 1);
    // Matching goes by exact component id: a plain BetaComponent has id 1, while this group asks
    // for id 3.
    EXPECT_EQ(manager->GetEntityNumbers<BetaComponentGroup_Special>(), 0);
}

TEST_F(EntityManagerTest, AnEntityWithoutRecordsOnlyRaisesOnSetupEntity) {
    Listen();
    game::Entity& e = holders.Entity("bare");
    bus->OnInitializeEntity(&e);
    // With no records no chunk matches, yet listeners on the bus must still hear of the entity.
    EXPECT_EQ(log, std::vector<std::string>{"entity"});
}

TEST_F(EntityManagerTest, UninitialisingFreesGroupsForTheNextEntity) {
    game::Entity& first = holders.Entity("first", AlphaComponent{}, BetaComponent{});
    game::Entity& second = holders.Entity("second", AlphaComponent{});
    bus->OnInitializeEntity(&first);
    // The address is kept to show below that the same group object is handed to the second entity.
    game::ComponentGroup* alphaGroup = manager->ChunkOf<AlphaComponentGroup>().GroupAt(0);
    bus->OnUninitializeEntity(&first);
    EXPECT_EQ(manager->GetEntityNumbers<AlphaComponentGroup>(), 0);
    EXPECT_EQ(manager->GetEntityNumbers<AlphaBetaGroup>(), 0);
    EXPECT_EQ(manager->GetFirst<AlphaComponentGroup>(), nullptr);

    bus->OnInitializeEntity(&second);
    // A count of 1 means the freed group was taken again; a newly built one would have made it 2.
    EXPECT_EQ(manager->ChunkOf<AlphaComponentGroup>().GroupCount(), 1u);
    EXPECT_EQ(alphaGroup->entity, &second);
    EXPECT_EQ(manager->GetFirst<AlphaComponentGroup>(), &second);
    // A pooled entity comes back into play through the same cycle.
    bus->OnInitializeEntity(&first);
    // The second entity still occupies the reused group, so the first now needs another one.
    // AlphaBeta counts 1 because the second entity has no BetaComponent.
    EXPECT_EQ(manager->GetEntityNumbers<AlphaComponentGroup>(), 2);
    EXPECT_EQ(manager->GetEntityNumbers<AlphaBetaGroup>(), 1);
}

TEST_F(EntityManagerTest, SecondInitialisationOrRemovalIsIgnored) {
    game::Entity& a = holders.Entity("a", AlphaComponent{});
    game::Entity& b = holders.Entity("b", AlphaComponent{});
    bus->OnInitializeEntity(&a);
    // Where assertions are on, the statement runs and dies in a child process, so this process
    // keeps its state. With NDEBUG it runs right here, and the count below then shows that the
    // repeated call changed nothing.
    EXPECT_DEBUG_DEATH(bus->OnInitializeEntity(&a), "initialised twice");
    EXPECT_EQ(manager->GetEntityNumbers<AlphaComponentGroup>(), 1);

    bus->OnUninitializeEntity(&a);
    EXPECT_DEBUG_DEATH(bus->OnUninitializeEntity(&a), "not in play");
    // The removed entity held group 0. Were the index listed twice, the next two entities would
    // both be given that group.
    EXPECT_EQ(manager->ChunkOf<AlphaComponentGroup>().bannedIndex, std::vector<int>{0});

    // With the free index listed once, two new entities cannot end up sharing one group.
    bus->OnInitializeEntity(&a);
    bus->OnInitializeEntity(&b);
    // groupIds is indexed by slot, and 2 is the slot of AlphaComponentGroup.
    EXPECT_NE(a.groupIds[2], b.groupIds[2]);
    EXPECT_EQ(manager->GetEntityNumbers<AlphaComponentGroup>(), 2);
}

TEST_F(EntityManagerTest, AThrowingHandlerEndsTheSetUpAndTheNextOneStillWorks) {
    Listen();
    bool thrown = false;
    // Added after the handlers from Listen, so setup2 is already logged when this one throws. The
    // flag limits it to a single throw.
    manager->ChunkOf<AlphaComponentGroup>().OnSetupComponent += [&](game::ComponentGroup*) {
        if (!thrown) {
            thrown = true;
            throw std::runtime_error("handler");
        }
    };
    game::Entity& a = holders.Entity("a", AlphaComponent{}, GammaComponent{});
    EXPECT_THROW(bus->OnInitializeEntity(&a), std::runtime_error);
    // Slot 0 and slot 2 were set up, then the exception left the bus call, so neither an after
    // notification nor the entity event was raised.
    EXPECT_EQ(log, (std::vector<std::string>{"setup0", "setup2"}));

    log.clear();
    game::Entity& b = holders.Entity("b", GammaComponent{});
    bus->OnInitializeEntity(&b);
    // The second entity sits in slot 0 alone. A leftover from the broken set-up would show here as
    // an entry for slot 2.
    EXPECT_EQ(log, (std::vector<std::string>{"setup0", "after0", "entity"}));
}

TEST_F(EntityManagerTest, AnEntityInitialisedFromASetUpHandlerGetsItsOwnNotifications) {
    game::Entity& inner = holders.Entity("inner", GammaComponent{});
    game::Entity& outer = holders.Entity("outer", AlphaComponent{}, BetaComponent{});
    // The inner entity has no AlphaComponent, so initialising it does not enter this handler
    // again.
    manager->ChunkOf<AlphaComponentGroup>().OnSetupComponent += [&](game::ComponentGroup*) {
        bus->OnInitializeEntity(&inner);
    };
    std::vector<game::Entity*> setUp;
    bus->OnSetupEntity += [&](game::Entity* e) { setUp.push_back(e); };
    bus->OnInitializeEntity(&outer);
    // The nested set-up runs to its end inside the outer one, so the inner entity is reported
    // first. Both being listed once shows that the two calls do not mix up their pending
    // notifications.
    EXPECT_EQ(setUp, (std::vector<game::Entity*>{&inner, &outer}));
    // Slot 3 of the outer entity comes after slot 2, where the nested call happened.
    EXPECT_EQ(manager->GetEntityNumbers<BetaComponentGroup>(), 1);
    EXPECT_EQ(manager->GetEntityNumbers<GammaComponentGroup>(), 1);
}

TEST_F(EntityManagerTest, QueriesGoThroughTheSlotOfTheGroupClass) {
    game::Entity& a = holders.Entity("a", AlphaComponent{});
    game::Entity& b = holders.Entity("b", AlphaComponent{});
    b.transform->set_position({3, 0, 0});
    bus->OnInitializeEntity(&a);
    bus->OnInitializeEntity(&b);
    int count = 0;
    manager->Foreach<AlphaComponentGroup>([&](AlphaComponentGroup&) { ++count; });
    // The trailing argument is passed on to the callback. Two groups add 10 each to the 2 counted
    // before, giving 22.
    manager->Foreach<AlphaComponentGroup>([&](AlphaComponentGroup&, float dt) { count += static_cast<int>(dt); }, 10.0f);
    // The callback returns false, which ends the walk after the first group: 22 becomes 23, where
    // a full walk would give 24.
    manager->ForeachIf<AlphaComponentGroup>([&](AlphaComponentGroup&) { return ++count < 0; });
    EXPECT_EQ(count, 23);
    // The distances from x = 2 are 2 for the entity left at the default position and 1 for the one
    // at x = 3.
    EXPECT_EQ(manager->GetClosestEntityToPoint<AlphaComponentGroup>({2, 0, 0}), &b);
    // The second entity is exactly 3 away, so the radius is inclusive.
    EXPECT_EQ(manager->GetEntitiesCloseToPoint<AlphaComponentGroup>({0, 0, 0}, 3.0f),
              (std::vector<game::Entity*>{&a, &b}));
}

TEST_F(EntityManagerTest, OnDestroyEmptiesTheChunks) {
    game::Entity& a = holders.Entity("a", AlphaComponent{});
    bus->OnInitializeEntity(&a);
    manager->OnDestroy();
    // The groups themselves are gone here, unlike after a removal, which keeps them for reuse.
    for (const auto& chunk : manager->componentChunks) EXPECT_EQ(chunk->GroupCount(), 0u);
    EXPECT_FALSE(a.inPlay());
}

// At exit the runtime destroys every scene object, entities in play included, and later
// destructors still raise bus events whose handlers walk the chunks.
TEST_F(EntityManagerTest, AnEntityDestroyedInPlayLeavesItsGroupsBeforeItsRecordsGo) {
    game::Entity& kept = holders.Entity("kept", AlphaComponent{});
    // Owned by the test and not by the holders, so that it can be destroyed while the manager is
    // still running.
    auto doomed = std::make_unique<engine::GameObject>("doomed");
    auto& holder = doomed->AddComponent<game::EntityComponent>();
    holder.components.emplace_back(std::make_unique<AlphaComponent>());
    holder.components.emplace_back(std::make_unique<BetaComponent>());
    bus->OnInitializeEntity(holder.ToEntity());
    bus->OnInitializeEntity(&kept);
    // No OnUninitializeEntity is raised first: destruction alone has to take the entity out of
    // slots 1, 2 and 3.
    doomed.reset();

    std::vector<game::Entity*> walked;
    // The destroyed entity was initialised first, so its freed group comes before the kept one.
    // The walk has to pass over it and not hand out a dangling entity pointer.
    manager->Foreach<AlphaComponentGroup>([&](AlphaComponentGroup& g) { walked.push_back(g.entity); });
    EXPECT_EQ(walked, std::vector<game::Entity*>{&kept});
    EXPECT_EQ(manager->GetEntityNumbers<AlphaBetaGroup>(), 0);
    EXPECT_EQ(manager->GetEntityNumbers<BetaComponentGroup>(), 0);
    // Its groups are free for the next entity.
    game::Entity& next = holders.Entity("next", AlphaComponent{}, BetaComponent{});
    bus->OnInitializeEntity(&next);
    // Still one group, so the one freed by the destruction was reused.
    EXPECT_EQ(manager->ChunkOf<AlphaBetaGroup>().GroupCount(), 1u);
    EXPECT_EQ(manager->GetFirst<AlphaBetaGroup>(), &next);
}

TEST_F(EntityManagerTest, EntitiesOutlivingTheirManagerAreOutOfPlay) {
    auto holder = std::make_unique<engine::GameObject>("late");
    auto& component = holder->AddComponent<game::EntityComponent>();
    component.components.emplace_back(std::make_unique<AlphaComponent>());
    game::Entity* entity = component.ToEntity();
    bus->OnInitializeEntity(entity);
    // In play through no group at all.
    game::Entity& bare = holders.Entity("bare");
    bus->OnInitializeEntity(&bare);
    // Being in play is therefore not derived from group membership.
    EXPECT_TRUE(bare.inPlay());
    // The manager has to reset the bare entity as well, although no chunk leads to it.
    manager.reset();
    EXPECT_FALSE(entity->inPlay());
    EXPECT_FALSE(bare.inPlay());
    // Its destruction does not reach the freed manager (the sanitizer build checks).
    holder.reset();
}

}  // namespace
