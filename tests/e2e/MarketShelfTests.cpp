#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Content.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityComponent.h"
#include "game/framework/EntityManager.h"
#include "game/framework/MasterSystem.h"
#include "game/host/GameManager.h"
#include "game/machines/CharacterBrainComponent_Customer.h"
#include "game/machines/CharacterBrainState_Customer.h"
#include "game/machines/ResTraderComponent.h"
#include "game/world/player/PlayerEnterTriggerDetector.h"
#include "game/resources/ResCollectorComponent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "game/resources/ResItem.h"
#include "game/resources/ResKeeperComponent.h"
#include "game/save/SaveData.h"
#include "support/ShippedGame.h"

namespace zx::test {
namespace {

// The record of `T` on the entity at `path` below the Market's root `root`, or null.
template <class T>
T* MarketRecord(const char* root, const char* path) {
    engine::Scene* market = engine::SceneManager::GetSceneByName("Market");
    if (!market) return nullptr;
    for (const auto& r : market->roots()) {
        if (r->name() != root) continue;
        engine::Transform* t = r->transform().Find(path);
        auto* holder = t ? t->gameObject().GetComponent<game::EntityComponent>() : nullptr;
        T* record = nullptr;
        if (holder && holder->owner()) holder->owner()->TryGetComponent(record);
        return record;
    }
    return nullptr;
}

// In the Market the tour pays a bottle into the small press, whose crate lands on its own shelf,
// hands crates over at the crate shelf, where the stall behind it buys three for locked money while
// the hero goes on, and the save written at the Market's clear holds what both shelves then have.
TEST(DemoTour, TheHeroStocksTheMarketShelfTheStallBuysFromItAndTheSaveKeepsTheStock) {
    ShippedGame game(FreshDataDir("zx_e2e_tour_shelf"), "content/demo/touches.json");
    game::ResItem* crate = &engine::Content::Load<game::ResItem>("items/crate");
    int mostCrates = 0;
    bool served = false;
    std::vector<game::ResCount> remaining;
    while (engine::Time::time() < 235.0f) {
        game.Frame();
        if (!game.Started()) continue;
        auto* shelf = MarketRecord<game::ResKeeperComponent>("CrateCorner", "CrateShelf");
        auto* stall = MarketRecord<game::ResTraderComponent>("CrateCorner", "TraderStall");
        if (!shelf || !stall) continue;
        mostCrates = std::max(mostCrates, game.Bus()->GetKeeperCurrentResCount(shelf, crate));
        game.Bus()->GetResTraderRemainingRequestItems(stall, remaining);
        served = served || remaining.empty();
    }
    EXPECT_GE(mostCrates, 1) << "the hero stocked the shelf";
    EXPECT_TRUE(served) << "the stall bought all it asks for";

    ASSERT_NE(game.Save(), nullptr);
    EXPECT_EQ(game.Save()->CurrentMapGroupID().value_or(""), "g1") << "the tour went on to the wrap";
    const auto& keepers = game.Save()->GetMapGroupData(std::string("g2")).ResKeepers();
    auto saved = [&keepers](const char* id) {
        std::vector<std::string> out;
        for (const auto& k : keepers)
            if (k.ID() == id)
                for (const auto& item : k.CurrentItems())
                    out.push_back(item.ID() + ":" + std::to_string(item.Count()) + (item.IsLocked() ? "L" : ""));
        // A pile lists its items in the order they first came; whether the stall's money came
        // before the last crate depends on when the hero walks up, so the stock is compared as a set.
        std::sort(out.begin(), out.end());
        return out;
    };
    EXPECT_EQ(saved("market_crate_shelf"), (std::vector<std::string>{"money:3L"}))
        << "four crates stocked, three bought by the stall, each paid with a locked unit of money, and the "
           "fourth by a customer";
    EXPECT_TRUE(saved("market_press_shelf").empty())
        << "the bottle paid into the small press came out on its shelf, and a customer bought it";
}

// Customers come once the hero has stocked the shelves, each buys a crate, walks to the cashier
// and pays there; the cashier's money waits in its output area,
// where the hero stands after the Market's clear, and flies to him.
TEST(DemoTour, CustomersBuyFromTheShelvesAndPayAtTheCashierWhoseMoneyTheHeroCollects) {
    ShippedGame game(FreshDataDir("zx_e2e_tour_customers"), "content/demo/touches.json");
    std::vector<game::Entity*> customers;
    std::vector<float> arrivals;
    std::vector<engine::NavMeshObstacle*> obstacles;
    int paying = 0, moneyBefore = -1, moneyAfter = -1, insideObstacle = 0;
    float rungAt = -1.0f;
    engine::Ref<game::PlayerEnterTriggerDetector> bell;
    while (engine::Time::time() < 229.95f) {
        game.Frame();
        if (!game.Started() || !engine::SceneManager::GetSceneByName("Market")) continue;
        game::GameEvent& bus = *game.Bus();
        if (!bell)
            for (const auto& r : engine::SceneManager::GetSceneByName("Market")->roots())
                if (r->name() == "ShopBell" && (bell = r->GetComponent<game::PlayerEnterTriggerDetector>()))
                    bell->onPlayerDetected.AddListener([&rungAt] {
                        if (rungAt < 0.0f) rungAt = engine::Time::time();
                    });
        if (obstacles.empty())
            for (const auto& r : engine::SceneManager::GetSceneByName("Market")->roots())
                r->GetComponentsInChildren(obstacles);
        game.Host()->MasterSystem()->entityManager->Foreach<game::CharacterBrainComponentGroup_Customer>(
            [&](game::CharacterBrainComponentGroup_Customer& g) {
                const engine::Vector3 p = g.entity->transform->position();
                for (const engine::NavMeshObstacle* o : obstacles) {
                    const engine::Vector3 c = o->transform().TransformPoint(o->center);
                    const engine::Vector3 h = engine::Vector3::Scale(o->size, o->transform().lossyScale()) * 0.5f;
                    if (std::fabs(p.x - c.x) < std::fabs(h.x) && std::fabs(p.z - c.z) < std::fabs(h.z)) ++insideObstacle;
                }
                if (std::find(customers.begin(), customers.end(), g.entity) == customers.end()) {
                    customers.push_back(g.entity);
                    arrivals.push_back(engine::Time::time());
                }
                auto* at = dynamic_cast<game::CharacterBrainState_Customer::State_GoToCashier*>(g.data1->currentState.get());
                if (at && at->isAtCashier && at->waitCooldown <= 0.0f) ++paying;
            });
        if (engine::Time::time() < 223.45f) moneyBefore = Carried(bus, "money");
        moneyAfter = Carried(bus, "money");
    }
    // The bell by the crate shelf brings the first shopper in from the street as the hero comes to
    // stock it, before the first wave; she buys what the press put out. Then one customer for each
    // sub-wave, sized by the one crate on the shelf: the first finds nothing left, the second buys it.
    ASSERT_GT(rungAt, 0.0f) << "the hero came to the crate shelf";
    ASSERT_EQ(customers.size(), 3u);
    EXPECT_NEAR(arrivals[0], rungAt, 0.05f) << "in the frame the bell rang";
    EXPECT_GT(arrivals[1] - arrivals[0], 1.0f) << "the first wave came later";
    EXPECT_EQ(paying, 2) << "each shopper who found a crate paid once at the cashier";
    EXPECT_GE(obstacles.size(), 6u);
    EXPECT_EQ(insideObstacle, 0) << "no customer ever stood inside a shelf, the booth, the press, the stall or the desk";
    EXPECT_EQ(moneyAfter - moneyBefore, 8) << "two crates at 4 money, converted by the cashier and collected";
}

}  // namespace
}  // namespace zx::test
