#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityComponent.h"
#include "game/framework/GameEvent.h"
#include "game/machines/SplitObjComponent.h"
#include "support/ShippedGame.h"

namespace zx::test {
namespace {

game::SplitObjComponent* AnnexCrate(const char* name) {
    engine::Scene* annex = engine::SceneManager::GetSceneByName("Annex");
    if (!annex) return nullptr;
    for (const auto& r : annex->roots()) {
        if (r->name() != name) continue;
        auto* holder = r->GetComponent<game::EntityComponent>();
        game::SplitObjComponent* record = nullptr;
        if (holder && holder->owner()) holder->owner()->TryGetComponent(record);
        return record;
    }
    return nullptr;
}

// On its way through the annex the hero passes two crates; his splitter is off, so each tells him
// it is breakable and stays standing.
TEST(DemoTour, TheHeroPassesTheAnnexCratesWhichTellHimTheyAreBreakable) {
    ShippedGame game(FreshDataDir("zx_e2e_tour_crates"), "content/demo/touches.json");
    game::GameEvent* subscribed = nullptr;
    std::vector<std::string> bubbles;
    bool sawCrates = false, anyBroken = false;
    while (engine::Time::time() < 33.0f) {
        game.Frame();
        if (!game.Started() || !SceneLoaded("Annex")) continue;
        game::GameEvent* bus = game.Bus();
        if (bus != subscribed) {
            subscribed = bus;
            bus->OnShowResCountUIInfoBubble += [&bubbles](engine::Sprite*, const std::string& text, engine::Color,
                                                          engine::Transform*) { bubbles.push_back(text); };
        }
        for (const char* name : {"BreakableCrate1", "BreakableCrate2"})
            if (game::SplitObjComponent* crate = AnnexCrate(name)) {
                sawCrates = true;
                anyBroken = anyBroken || crate->isSplit;
            }
    }
    EXPECT_TRUE(sawCrates);
    EXPECT_FALSE(anyBroken);
    EXPECT_EQ(bubbles, (std::vector<std::string>{"BREAKABLE", "BREAKABLE"}));
}

}  // namespace
}  // namespace zx::test
