#include <gtest/gtest.h>

#include "engine/runtime/Runtime.h"
#include "game/resources/KeeperFixture.h"
#include "support/HeapCounter.h"

using namespace keepertest;

namespace {

struct Stall {
    game::ResTraderComponent* trader = nullptr;
    game::ResKeeperComponent* pile = nullptr;
    engine::GameObject* go = nullptr;
};

class ResTraderTest : public KeeperFixture {
protected:
    // A stall with its own pile whose reach (radius 1) sits at `at`.
    Stall MakeStall(std::vector<game::ResRuntime> requests, std::vector<game::ResRuntime> offers,
                    engine::Vector3 at = {}) {
        engine::GameObject& go = activeScene().CreateGameObject("Stall");
        go.transform().set_position(at);
        auto& holder = go.AddComponent<game::EntityComponent>();
        auto record = std::make_unique<game::ResTraderComponent>();
        record->collider = Trigger(go, "Reach", 1.0f, nullptr).GetComponent<game::ColliderTriggerProxy>();
        record->requestItems = std::move(requests);
        record->offerItems = std::move(offers);
        holder.components.emplace_back(std::make_unique<game::ResKeeperComponent>());
        holder.components.emplace_back(std::move(record));
        game::Entity* e = Initialize(holder);
        return {e->GetComponent<game::ResTraderComponent>(), e->GetComponent<game::ResKeeperComponent>(), &go};
    }
    // Counts the pile questions a trade asks, frame by frame.
    void CountAsks() {
        bus->DoesKeeperHaveItem = [this](game::ResKeeperComponent* k, game::ResItem* item, int n) {
            asks.push_back(engine::Time::frameCount());
            return game::ResKeeperSystem::DoesHaveItem(k, item, n);
        };
    }
    std::vector<std::uint64_t> asks;
    // Asked into a list that still holds an earlier answer, which the ask must replace.
    std::vector<game::ResCount> Remaining(game::ResTraderComponent* trader) {
        std::vector<game::ResCount> out{{money, 7}};
        bus->GetResTraderRemainingRequestItems(trader, out);
        return out;
    }
};

TEST_F(ResTraderTest, TakesRequestsFromTheEndBackwardsAndPaysALockedUnitPerUnitReceived) {
    Shelf shelf = MakeShelf({.targets = {glass, paper}, .pile = true});
    bus->OnIncreaseKeeperItems(shelf.keeper, {{glass, 2}, {paper, 5}}, false);
    Stall stall = MakeStall({{glass, 3}, {paper, 2}}, {{money, 3}, {diamond, 10}}, {1.5f, 0.0f, 0.0f});
    CountAsks();
    const std::uint64_t first = engine::Time::frameCount();
    Step(1, 0.02f);
    const std::vector<std::uint64_t> entryAsks = asks;

    // Paper first (the last request), then glass; the offer of money runs out on the second
    // glass unit, which the next offer pays.
    EXPECT_EQ(Stacks(shelf.keeper), (std::vector<std::string>{"paper:3", "money:3L", "diamond:1L"}));
    EXPECT_EQ(Stacks(stall.pile), (std::vector<std::string>{"paper:2L", "glass:2L"}));
    EXPECT_FALSE(bus->DoesKeeperHaveItem(stall.pile, glass, 1)) << "received units are locked";
    EXPECT_EQ(Remaining(stall.trader), (std::vector<game::ResCount>{{glass, 1}}));
    ASSERT_EQ(stall.trader->remainingOfferItems.size(), 1u);
    EXPECT_EQ(stall.trader->remainingOfferItems[0].count, 9);
    EXPECT_EQ(stall.trader->requestItems[0].count, 3) << "the authored lists stay as they were";
    // The entry trade asks both requests; the first repeat comes in the same frame (the cooldown
    // starts at 0) and asks the one left.
    EXPECT_EQ(entryAsks, (std::vector<std::uint64_t>{first, first, first}));

    // A refilled shelf serves the trader standing at it at the next repeat, 2 s later.
    bus->OnIncreaseKeeperItem(shelf.keeper, glass, 4, false);
    Step(98, 0.02f);
    EXPECT_EQ(Stock(shelf.keeper, glass), 4);
    Step(4, 0.02f);
    EXPECT_EQ(Stock(shelf.keeper, glass), 3);
    EXPECT_TRUE(stall.trader->remainingRequestItems.empty());
    EXPECT_EQ(Stacks(shelf.keeper), (std::vector<std::string>{"paper:3", "money:3L", "diamond:2L", "glass:3"}));
    Step(30, 0.02f);
    EXPECT_EQ(Models(shelf.pile), 3u + 3u + 2u + 3u) << "one model per unit, the paid ones flown in";
}

TEST_F(ResTraderTest, ATraderWithoutOffersTakesWithoutPayingAndIgnoresPilesOnceServed) {
    Shelf shelf = MakeShelf({.targets = {glass}, .at = {10, 0, 0}});
    bus->OnIncreaseKeeperItem(shelf.keeper, glass, 5, false);
    Stall stall = MakeStall({{glass, 2}}, {});
    Step(1, 0.02f);
    stall.go->transform().set_position({10.0f, 0.0f, 0.0f});
    Step(1, 0.02f);
    EXPECT_EQ(Stacks(shelf.keeper), (std::vector<std::string>{"glass:3"}));
    EXPECT_EQ(Stacks(stall.pile), (std::vector<std::string>{"glass:2L"}));
    EXPECT_EQ(stall.trader->tradingKeepers.size(), 1u);

    // Leaving lets the pile go; with nothing left to request, a pile entering is not held.
    stall.go->transform().set_position({});
    Step(1, 0.02f);
    EXPECT_TRUE(stall.trader->tradingKeepers.empty());
    stall.go->transform().set_position({10.0f, 0.0f, 0.0f});
    Step(1, 0.02f);
    EXPECT_TRUE(stall.trader->tradingKeepers.empty());

    // Set up again (a pooled customer reused), it starts from its authored lists.
    bus->OnUninitializeEntity(stall.trader->owner());
    bus->OnInitializeEntity(stall.trader->owner());
    EXPECT_EQ(Remaining(stall.trader), (std::vector<game::ResCount>{{glass, 2}}));
}

TEST_F(ResTraderTest, APileThatLeavesPlayInsideTheTriggerIsLetGo) {
    Shelf pooled = MakeShelf({.targets = {glass}, .at = {0.0f, 0.0f, 0.5f}});
    Shelf gone = MakeShelf({.targets = {glass}, .at = {0.0f, 0.0f, -0.5f}});
    Stall stall = MakeStall({{glass, 2}}, {{money, 2}}, {1.5f, 0.0f, 0.0f});
    Step(1, 0.02f);
    ASSERT_EQ(stall.trader->tradingKeepers.size(), 2u);
    // Leaving play sends no exit: one pile goes back to its pool with stock on it, the other is
    // taken out of play and its object destroyed. Neither is traded with again.
    bus->OnIncreaseKeeperItem(pooled.keeper, glass, 3, false);
    bus->OnUninitializeEntity(pooled.keeper->owner());
    bus->OnUninitializeEntity(gone.keeper->owner());
    engine::DestroyImmediate(*gone.go);
    Step(110, 0.02f);
    EXPECT_TRUE(stall.trader->tradingKeepers.empty());
    EXPECT_EQ(Stock(pooled.keeper, glass), 3);
    EXPECT_EQ(Remaining(stall.trader), (std::vector<game::ResCount>{{glass, 2}}));
}

}  // namespace

namespace {

TEST_F(ResTraderTest, WaitingTradersAndAPlayerWithNothingToGiveAllocateNothingPerFrame) {
    MakePlayer();
    Shelf counter = MakeShelf({.targets = {glass}, .at = {0, 0, 0}});
    Shelf stock = MakeShelf({.targets = {paper}, .trigger = false, .at = {10, 0, 0}});
    stock.go->AddComponent<engine::SphereCollider>().isTrigger = true;
    bus->OnIncreaseKeeperItem(stock.keeper, paper, 3, true);
    Stall stall = MakeStall({{paper, 5}}, {{money, 5}}, {11.0f, 0.0f, 0.0f});
    Give(money, 3);
    MoveTo({});
    probe->calm.reserve(16);
    Step(300, 0.02f);  // warm: the trader's first trades and the first "LOW"
    ASSERT_EQ(stall.trader->tradingKeepers.size(), 1u);
    const size_t shown = probe->calm.size();

    zx::test::HeapCounter heap;
    ::operator delete(::operator new(sizeof(int)));  // a direct call is never elided
    const size_t probeCount = heap.Count();
    Step(300, 0.02f);
    heap.Stop();
    ASSERT_EQ(probeCount, 1u) << "the counter counts";
    EXPECT_EQ(heap.Count(), probeCount);
    EXPECT_GT(probe->calm.size(), shown) << "the player kept being told LOW";
    EXPECT_TRUE(counter.keeper->isTransacting);
}

}  // namespace

namespace {

// The overlap of a pile already in the reach began before the trader was set up (a scene's first
// fixed step can come before its entities' set-up): no enter reaches the trader any more.
TEST_F(ResTraderTest, APileAlreadyInTheReachAtSetUpIsServed) {
    Shelf shelf = MakeShelf({.targets = {glass}, .pile = true});
    bus->OnIncreaseKeeperItem(shelf.keeper, glass, 2, false);
    engine::GameObject& go = activeScene().CreateGameObject("Stall");
    go.transform().set_position({1.5f, 0.0f, 0.0f});
    auto& holder = go.AddComponent<game::EntityComponent>();
    auto record = std::make_unique<game::ResTraderComponent>();
    record->collider = Trigger(go, "Reach", 1.0f, nullptr).GetComponent<game::ColliderTriggerProxy>();
    record->requestItems = {{glass, 1}};
    holder.components.emplace_back(std::make_unique<game::ResKeeperComponent>());
    holder.components.emplace_back(std::move(record));
    Step(1, 0.02f);
    game::Entity* e = Initialize(holder);
    Step(2, 0.02f);
    EXPECT_EQ(Stock(shelf.keeper, glass), 1);
    EXPECT_TRUE(e->GetComponent<game::ResTraderComponent>()->remainingRequestItems.empty());
    ASSERT_EQ(e->GetComponent<game::ResTraderComponent>()->tradingKeepers.size(), 1u) << "counted once";
}

}  // namespace
