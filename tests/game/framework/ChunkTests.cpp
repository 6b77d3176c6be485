/*
 * Exercises a component chunk: which entities it accepts, how it hands out and reuses groups, what
 * its walks visit while the chunk changes under them, and how it answers distance queries. The
 * fixture makes entities through a shared set of holders, and most tests add them to one chunk of
 * Alpha groups. Adding binds an entity to a group and writes the group's index into the entity;
 * removing switches the group off and leaves its index to be reused. Walks go by index and not by
 * order of arrival, so the expected lists follow the groups' positions.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "game/framework/ComponentChunk.h"
#include "tests/game/framework/Holders.h"
#include "tests/game/framework/TestRecords.h"

using namespace fwtest;

namespace {

class ChunkTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test definition is set up before the chunk is made. The 2 passed to the chunk is the
        // slot in an entity's groupIds where it writes the group index, which is why the tests
        // read groupIds[2].
        InitTestDefinition();
        chunk = std::make_unique<game::ComponentChunk>(std::make_unique<AlphaComponentGroup>(), 2);
    }
    // Makes an entity with an Alpha component but does not add it to the chunk, so a test decides
    // when it joins. The value identifies it in the walks.
    game::Entity& Alpha(std::string name, int value = 0, engine::Vector3 at = {}) {
        AlphaComponent a;
        a.value = value;
        game::Entity& e = holders.Entity(std::move(name), a);
        e.transform->set_position(at);
        return e;
    }
    std::vector<int> Walk() {
        std::vector<int> seen;
        chunk->Iterate<AlphaComponentGroup>([&](AlphaComponentGroup& g) { seen.push_back(g.data1->value); });
        return seen;
    }

    Holders holders;
    // Declared after holders and so destroyed before them, while the entities its groups point to
    // still exist.
    std::unique_ptr<game::ComponentChunk> chunk;
};

TEST_F(ChunkTest, JoinsOnlyEntitiesCarryingEveryBit) {
    game::ComponentChunk both(std::make_unique<AlphaBetaGroup>(), 1);
    game::Entity& a = holders.Entity("a", AlphaComponent{});
    game::Entity& ab = holders.Entity("ab", AlphaComponent{}, BetaComponent{});
    // An entity lacking one component is refused with null, not with an exception. ab has both
    // bits of the mask 0b11 and gets index 0, written to slot 1, the number this chunk was built
    // with.
    EXPECT_EQ(both.AddEntity(a), nullptr);
    auto* g = static_cast<AlphaBetaGroup*>(both.AddEntity(ab));
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->entity, &ab);
    EXPECT_EQ(g->data1, ab.GetComponent<AlphaComponent>());
    EXPECT_EQ(g->data2, ab.GetComponent<BetaComponent>());
    EXPECT_EQ(ab.groupIds[1], 0);
    EXPECT_EQ(both.GetBitset(), std::vector<std::uint64_t>{0b11});
    // A chunk ignores the removal of an entity it could not hold.
    both.RemoveEntity(a);
    EXPECT_EQ(both.GetEntityNumbers(), 1);
}

TEST_F(ChunkTest, FreedGroupsAreReusedLastInFirstOut) {
    std::vector<game::Entity*> entities;
    for (int i = 0; i < 6; ++i) {
        entities.push_back(&Alpha("e" + std::to_string(i), i));
        chunk->AddEntity(*entities.back());
    }
    // Indices 2 and 5 are freed in that order, so 5 goes out first and then 2. The count of live
    // entities drops to 4, while GroupCount stays at 6 because freed groups keep their place.
    chunk->RemoveEntity(*entities[2]);
    chunk->RemoveEntity(*entities[5]);
    EXPECT_EQ(chunk->GetEntityNumbers(), 4);
    // A freed group keeps its entity until it is reused.
    EXPECT_EQ(chunk->GroupAt(5)->entity, entities[5]);
    EXPECT_FALSE(chunk->GroupAt(5)->isActivated);

    game::Entity& first = Alpha("first", 50);
    game::Entity& second = Alpha("second", 20);
    auto* g1 = static_cast<AlphaComponentGroup*>(chunk->AddEntity(first));
    auto* g2 = static_cast<AlphaComponentGroup*>(chunk->AddEntity(second));
    EXPECT_EQ(first.groupIds[2], 5);
    EXPECT_EQ(second.groupIds[2], 2);
    EXPECT_EQ(g1, chunk->GroupAt(5));
    EXPECT_EQ(g1->data1->value, 50);
    EXPECT_EQ(g2->entity, &second);
    EXPECT_TRUE(g2->isActivated);
    EXPECT_EQ(chunk->GroupCount(), 6u);
    EXPECT_EQ(Walk(), (std::vector<int>{0, 1, 20, 3, 4, 50}));
}

TEST_F(ChunkTest, GroupsKeepTheirAddressesAndOrderAcrossStorageGrowth) {
    // Enough groups to need several blocks of storage; groups handed out early stay put.
    std::vector<game::Entity*> entities;
    std::vector<game::ComponentGroup*> handed;
    std::vector<int> expected;
    for (int i = 0; i < 100; ++i) {
        entities.push_back(&Alpha("e" + std::to_string(i), i));
        handed.push_back(chunk->AddEntity(*entities.back()));
        expected.push_back(i);
    }
    for (std::size_t i = 0; i < handed.size(); ++i) {
        // Growth has to add storage without moving groups, since a pointer returned early by
        // AddEntity must remain valid.
        ASSERT_EQ(chunk->GroupAt(i), handed[i]) << i;
        EXPECT_EQ(static_cast<AlphaComponentGroup*>(handed[i])->data1->value, static_cast<int>(i));
    }
    EXPECT_EQ(Walk(), expected);
    EXPECT_THROW(chunk->GroupAt(100), std::out_of_range);

    // Freed groups on both sides of block borders are skipped, then reused last in, first out.
    for (int i : {15, 16, 47, 48, 99}) chunk->RemoveEntity(*entities[static_cast<std::size_t>(i)]);
    std::erase_if(expected, [](int v) { return v == 15 || v == 16 || v == 47 || v == 48 || v == 99; });
    EXPECT_EQ(Walk(), expected);
    game::Entity& late = Alpha("late", 1000);
    // Index 99 was freed last and so comes back first, followed by 48. Five removals and two
    // additions leave 97 entities; the three groups still free count towards GroupCount.
    EXPECT_EQ(chunk->AddEntity(late), handed[99]);
    EXPECT_EQ(late.groupIds[2], 99);
    EXPECT_EQ(chunk->AddEntity(Alpha("later", 1001)), handed[48]);
    EXPECT_EQ(chunk->GetEntityNumbers(), 97);
    EXPECT_EQ(chunk->GroupCount(), 100u);
}

TEST_F(ChunkTest, ADestroyedChunkStartsOverEmpty) {
    game::Entity& a = Alpha("a", 1);
    game::Entity& b = Alpha("b", 2);
    chunk->AddEntity(a);
    chunk->AddEntity(b);
    chunk->RemoveEntity(a);
    // At this point one group is live and one is free; both go, along with the free index, which
    // would otherwise name a group that no longer exists.
    chunk->OnDestroy();
    EXPECT_EQ(chunk->GroupCount(), 0u);
    EXPECT_TRUE(chunk->bannedIndex.empty());
    EXPECT_EQ(chunk->GetEntityNumbers(), 0);
    // The freed index went with its group: the next entity gets a new one.
    game::Entity& c = Alpha("c", 3);
    ASSERT_NE(chunk->AddEntity(c), nullptr);
    EXPECT_EQ(c.groupIds[2], 0);
    EXPECT_EQ(Walk(), std::vector<int>{3});
}

// A visit that destroys the chunk ends every kind of walk there, on a full first page and with
// no group freed before, so that nothing reads the released storage.
TEST_F(ChunkTest, AWalkEndsWhereAVisitDestroysTheChunk) {
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        chunk->OnDestroy();
        // Twenty entities go past the first page of 16, so a walk that missed the destruction
        // would have more groups and a further page to go on to.
        for (int i = 0; i < 20; ++i) chunk->AddEntity(Alpha("e" + std::to_string(i), i));
        std::vector<int> seen;
        auto visit = [&](AlphaComponentGroup& g) {
            seen.push_back(g.data1->value);
            if (g.data1->value == 2) chunk->OnDestroy();
        };
        if (round == 0) chunk->Iterate<AlphaComponentGroup>(visit);
        if (round == 1) chunk->Iterate<AlphaComponentGroup>([&](AlphaComponentGroup& g, float) { visit(g); }, 0.0f);
        if (round == 2)
            chunk->IterateIf<AlphaComponentGroup>([&](AlphaComponentGroup& g) {
                visit(g);
                // Returning true asks the walk to go on, so ending after 2 is due to the
                // destruction and not to the predicate.
                return true;
            });
        EXPECT_EQ(seen, (std::vector<int>{0, 1, 2}));
        EXPECT_EQ(chunk->GroupCount(), 0u);
    }
}

TEST_F(ChunkTest, WalksAndAppendsDuringTheWalk) {
    chunk->AddEntity(Alpha("a", 1));
    chunk->AddEntity(Alpha("b", 2));
    game::Entity& late = Alpha("late", 3);

    std::vector<int> fixed;
    // A walk without a time argument settles its end when it starts: late joins at index 2 during
    // the visit to 1, but is not visited.
    chunk->Iterate<AlphaComponentGroup>([&](AlphaComponentGroup& g) {
        fixed.push_back(g.data1->value);
        if (g.data1->value == 1) chunk->AddEntity(late);
    });
    EXPECT_EQ(fixed, (std::vector<int>{1, 2}));

    std::vector<int> reread;
    std::vector<float> times;
    // The walk with a time argument also takes in groups appended while it runs. late is now in
    // the chunk and the entity appended during the visit to 1 gets index 3, so there are four
    // visits, each with dt 0.25.
    chunk->Iterate<AlphaComponentGroup>(
        [&](AlphaComponentGroup& g, float dt) {
            reread.push_back(g.data1->value);
            times.push_back(dt);
            if (g.data1->value == 1) chunk->AddEntity(Alpha("appended", 4));
        },
        0.25f);
    EXPECT_EQ(reread, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(times, (std::vector<float>(4, 0.25f)));
}

TEST_F(ChunkTest, AGroupFreedDuringTheWalkIsSkipped) {
    game::Entity& a = Alpha("a", 1);
    game::Entity& b = Alpha("b", 2);
    game::Entity& c = Alpha("c", 3);
    for (game::Entity* e : {&a, &b, &c}) chunk->AddEntity(*e);
    std::vector<int> seen;
    chunk->Iterate<AlphaComponentGroup>([&](AlphaComponentGroup& g) {
        seen.push_back(g.data1->value);
        if (g.data1->value == 1) chunk->RemoveEntity(c);
    });
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));

    std::vector<int> appendedWalk;
    chunk->Iterate<AlphaComponentGroup>(
        [&](AlphaComponentGroup& g, float) {
            appendedWalk.push_back(g.data1->value);
            // The free index 2 is just ahead of b at index 1, so the walk reaches the new entity;
            // reuse of a lower index would have put it behind the walk.
            if (g.data1->value == 2) chunk->AddEntity(Alpha("tail", 9));
        },
        0.0f);
    // The group of c was reused for the new entity, which sits after b.
    EXPECT_EQ(appendedWalk, (std::vector<int>{1, 2, 9}));
}

// With no group freed the walks read no activation flag; a group freed during the walk must
// still be skipped, and groups appended at a page's end are still reached.
TEST_F(ChunkTest, EveryWalkSkipsAGroupFreedDuringItAndReachesGroupsAppendedPastAPage) {
    std::vector<game::Entity*> entities;
    for (int i = 0; i < 16; ++i) entities.push_back(&Alpha("e" + std::to_string(i), i));
    for (game::Entity* e : entities) chunk->AddEntity(*e);
    game::Entity& appended = Alpha("appended", 100);

    std::vector<int> timed;
    chunk->Iterate<AlphaComponentGroup>(
        [&](AlphaComponentGroup& g, float) {
            timed.push_back(g.data1->value);
            // The first page holds 16 groups; this one starts the second.
            if (g.data1->value == 0) chunk->AddEntity(appended);
            // Index 3 is freed while the walk stands at 1, so the walk has to notice the change
            // midway. The appended entity took index 16 before that, and so does not land in the
            // freed place.
            if (g.data1->value == 1) chunk->RemoveEntity(*entities[3]);
        },
        0.0f);
    std::vector<int> expected;
    for (int i = 0; i < 16; ++i)
        if (i != 3) expected.push_back(i);
    expected.push_back(100);
    EXPECT_EQ(timed, expected);

    chunk->AddEntity(*entities[3]);  // reuses the freed group: none is freed again
    ASSERT_TRUE(chunk->bannedIndex.empty());
    std::vector<int> until;
    chunk->IterateIf<AlphaComponentGroup>([&](AlphaComponentGroup& g) {
        until.push_back(g.data1->value);
        if (g.data1->value == 1) chunk->RemoveEntity(*entities[2]);
        // The visit to 4 returns false and is still recorded, since the result is read after the
        // visit.
        return g.data1->value != 4;
    });
    EXPECT_EQ(until, (std::vector<int>{0, 1, 3, 4}));
}

TEST_F(ChunkTest, IterateIfStopsAtTheFirstFalse) {
    for (int i = 1; i <= 4; ++i) chunk->AddEntity(Alpha("e", i));
    std::vector<int> seen;
    chunk->IterateIf<AlphaComponentGroup>([&](AlphaComponentGroup& g) {
        seen.push_back(g.data1->value);
        return g.data1->value < 2;
    });
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
}

TEST_F(ChunkTest, WalkingWithAnotherGroupClassFails) {
    chunk->AddEntity(Alpha("a"));
    // The group class asked for must match the one the chunk was built with. The visitor is empty,
    // so the exception comes from the chunk itself.
    EXPECT_THROW(chunk->Iterate<BetaComponentGroup>([](BetaComponentGroup&) {}), std::logic_error);
}

TEST_F(ChunkTest, DistanceQueriesAndTieBreaks) {
    game::Entity& far = Alpha("far", 0, {5, 0, 0});
    game::Entity& tieLow = Alpha("tieLow", 0, {0, 2, 0});
    game::Entity& tieHigh = Alpha("tieHigh", 0, {0, -2, 0});
    game::Entity& onPoint = Alpha("onPoint", 0, {1, 1, 1});
    for (game::Entity* e : {&far, &tieLow, &tieHigh}) chunk->AddEntity(*e);

    // tieLow and tieHigh are both 2 units away, and the lower index wins. The radius is inclusive:
    // 2.0 finds both, 1.99 finds none.
    EXPECT_EQ(chunk->GetClosestEntityToPoint({0, 0, 0}), &tieLow);
    EXPECT_EQ(chunk->GetEntityCloseToPoint({0, 0, 0}, 2.0f), (std::vector<game::Entity*>{&tieLow, &tieHigh}));
    EXPECT_EQ(chunk->GetEntityCloseToPoint({0, 0, 0}, 1.99f), std::vector<game::Entity*>{});
    chunk->RemoveEntity(tieLow);
    EXPECT_EQ(chunk->GetClosestEntityToPoint({0, 0, 0}), &tieHigh);

    chunk->AddEntity(onPoint);  // reuses index 1
    // The entity lies exactly on the point, so distance 0 passes a radius of 0.
    EXPECT_EQ(chunk->GetEntityCloseToPoint({1, 1, 1}, 0.0f), std::vector<game::Entity*>{&onPoint});
    EXPECT_EQ(chunk->GetFirstEntity(), &far);
}

TEST_F(ChunkTest, AChunkWithEveryGroupFreedAnswersNothing) {
    game::Entity& a = Alpha("a", 1, {1, 0, 0});
    chunk->AddEntity(a);
    // A freed group keeps its entity pointer, and this entity stands exactly on the point queried
    // below, so a query that ignored activation would find it.
    chunk->RemoveEntity(a);
    int visits = 0;
    chunk->Iterate<AlphaComponentGroup>([&](AlphaComponentGroup&) { ++visits; });
    chunk->Iterate<AlphaComponentGroup>([&](AlphaComponentGroup&, float) { ++visits; }, 0.1f);
    chunk->IterateIf<AlphaComponentGroup>([&](AlphaComponentGroup&) { return ++visits > 0; });
    EXPECT_EQ(visits, 0);
    EXPECT_EQ(chunk->GetFirstEntity(), nullptr);
    EXPECT_EQ(chunk->GetClosestEntityToPoint({1, 0, 0}), nullptr);
    EXPECT_TRUE(chunk->GetEntityCloseToPoint({1, 0, 0}, 10.0f).empty());
    EXPECT_EQ(chunk->GetEntityNumbers(), 0);
}

}  // namespace
