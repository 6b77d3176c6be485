#include <gtest/gtest.h>

#include <algorithm>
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
#include "game/save/SaveData.h"
#include "game/framework/EntityManager.h"
#include "game/framework/MasterSystem.h"
#include "game/host/GameManager.h"
#include "game/resources/DynamicResDrop.h"
#include "game/resources/ResDropComponent.h"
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

// Before the annex the hero stops on the crate breaker, which switches his splitter on; on his
// way through the annex he passes two crates, which break, their pieces becoming drops, and the
// annex's save holds them broken.
TEST(DemoTour, TheHeroBreaksTheAnnexCratesWithTheCrateBreaker) {
    ShippedGame game(FreshDataDir("zx_e2e_tour_crates"), "content/demo/touches.json");
    // The host whose bus carries the subscription: each start has a new bus, which may take the
    // old one's address, so the host is held by a handle that knows when it is gone.
    engine::Ref<game::GameManager> subscribed;
    std::vector<std::string> bubbles;
    bool sawCrates = false;
    int broken = 0, dynamicDrops = 0;
    while (engine::Time::time() < 34.0f) {
        game.Frame();
        if (!game.Started() || !SceneLoaded("Annex")) continue;
        if (subscribed.get() != game.Host()) {
            subscribed = game.Host();
            game.Bus()->OnShowResCountUIInfoBubble += [&bubbles](engine::Sprite*, const std::string& text, engine::Color,
                                                          engine::Transform*) { bubbles.push_back(text); };
        }
        int now = 0;
        for (const char* name : {"BreakableCrate1", "BreakableCrate2"})
            if (game::SplitObjComponent* crate = AnnexCrate(name)) {
                sawCrates = true;
                now += crate->isSplit ? 1 : 0;
            }
        broken = std::max(broken, now);
        int drops = 0;
        game.Host()->MasterSystem()->entityManager->Foreach<game::ResDropComponentGroup>(
            [&drops](game::ResDropComponentGroup& g) { drops += g.entity->sceneObject->GetComponent<game::DynamicResDrop>() ? 1 : 0; });
        dynamicDrops = std::max(dynamicDrops, drops);
    }
    EXPECT_TRUE(sawCrates);
    EXPECT_EQ(broken, 2);
    EXPECT_TRUE(bubbles.empty()) << "an active splitter of the crates' level shows no bubble";
    EXPECT_GE(dynamicDrops, 4) << "pieces became drops in their place";
    ASSERT_NE(game.Save(), nullptr);
    std::vector<std::string> saved;
    for (const auto& o : game.Save()->GetMapGroupData(std::string("annex")).SplitObjs())
        saved.push_back(std::to_string(o.ID()) + (o.IsSplit() ? ":broken" : ":standing"));
    EXPECT_EQ(saved, (std::vector<std::string>{"1:broken", "2:broken", "3:standing"}));
}

}  // namespace
}  // namespace zx::test
