#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Content.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityComponent.h"
#include "game/machines/ResTraderComponent.h"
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
    while (engine::Time::time() < 235.0f) {
        game.Frame();
        if (!game.Started()) continue;
        auto* shelf = MarketRecord<game::ResKeeperComponent>("CrateCorner", "CrateShelf");
        auto* stall = MarketRecord<game::ResTraderComponent>("CrateCorner", "TraderStall");
        if (!shelf || !stall) continue;
        mostCrates = std::max(mostCrates, game.Bus()->GetKeeperCurrentResCount(shelf, crate));
        served = served || game.Bus()->GetResTraderRemainingRequestItems(stall).empty();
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
        return out;
    };
    EXPECT_EQ(saved("market_crate_shelf"), (std::vector<std::string>{"crate:1", "money:3L"}))
        << "four crates stocked, three bought, each paid with a locked unit of money";
    EXPECT_EQ(saved("market_press_shelf"), (std::vector<std::string>{"crate:1"}))
        << "the bottle paid into the small press came out on its shelf";
}

}  // namespace
}  // namespace zx::test
