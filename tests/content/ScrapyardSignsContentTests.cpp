// Two signs of the shipped yard: the grinder's lamp, which starts flashing on the first bottle the
// grinder turns into money once the hero has come near it, and the number above the upgrade gate.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Content.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityComponent.h"
#include "game/host/GEInvoker_ConvertedItemChecker.h"
#include "game/machines/ResConverterComponent.h"
#include "game/resources/ResItem.h"
#include "game/ui/UIAnimators.h"
#include "support/ShippedGame.h"

namespace zx::test {
namespace {

// Searches the top-level objects of the yard, not their children, and the first with a matching
// name wins. Null covers both a scene that isn't found and a name that isn't there, so callers
// check it before use. The scene keeps ownership of the object.
engine::GameObject* YardRoot(const char* name) {
    engine::Scene* yard = engine::SceneManager::GetSceneByName("Scrapyard");
    if (!yard) return nullptr;
    for (const auto& r : yard->roots())
        if (r->name() == name) return r.get();
    return nullptr;
}

TEST(ScrapyardSignsContent, TheGrinderLampFlashesFromTheFirstBottleGroundOnTheTour) {
    ShippedGame game(FreshDataDir("zx_content_grinder_lamp"), "content/demo/touches.json");
    ASSERT_TRUE(game.RunUntilStarted());
    game.Frame();
    engine::GameObject* lampObject = YardRoot("GrinderLamp");
    engine::GameObject* grinderObject = YardRoot("Grinder");
    ASSERT_TRUE(lampObject && grinderObject);
    // The lamp may go away during the run, so the loop tests this handle. The animator, checker
    // and sprite are raw pointers to its components and may be read only while the handle still
    // holds.
    engine::Ref<engine::GameObject> lamp(lampObject);
    auto* animator = lampObject->GetComponent<game::SRColorLoopAnimator>();
    auto* checker = lampObject->GetComponent<game::GEInvoker_ConvertedItemChecker>();
    auto* sprite = lampObject->GetComponent<engine::SpriteRenderer>();
    ASSERT_TRUE(animator && checker && sprite);
    game::ResConverterComponent* grinder = nullptr;
    ASSERT_TRUE(grinderObject->GetComponent<game::EntityComponent>()->owner()->TryGetComponent(grinder));
    const engine::Color idle = sprite->color;
    EXPECT_EQ(checker->resConverter, nullptr) << "it watches the grinder only once the hero came near";

    game::ResItem* bottle = &engine::Content::Load<game::ResItem>("items/trash_bottle");
    // Minus one stands for "not yet": the sign tells whether a moment has been recorded, and only
    // the first one is kept.
    float firstBottleAt = -1.0f, flashingFrom = -1.0f;
    bool watched = false;
    float lowest = 2.0f, highest = -1.0f;  // share of the way to the flash colour, once flashing
    while (lamp && engine::Time::time() < 40.0f) {
        // Subscribing before the frame runs catches a bottle ground in that very frame, and the
        // flag keeps later passes from adding a second handler.
        if (!watched && checker->resConverter) {
            watched = true;
            EXPECT_EQ(checker->resConverter, grinder);
            grinder->OnDoneConverting += [&firstBottleAt, bottle](const std::vector<game::ResCount>& consumed,
                                                                   const std::vector<game::ResCount>&) {
                for (const game::ResCount& c : consumed)
                    if (c.item == bottle && firstBottleAt < 0.0f) firstBottleAt = engine::Time::time();
            };
        }
        game.Frame();
        if (!lamp) break;
        const bool running = animator->corColorLoop && animator->corColorLoop.running();
        if (running && flashingFrom < 0.0f) flashingFrom = engine::Time::time();
        if (!running) {
            // This holds after a flash too: should the loop stop later on, the lamp must be back
            // at its idle colour.
            EXPECT_EQ(sprite->color, idle) << "still before the first bottle, at " << engine::Time::time();
            continue;
        }
        // Green alone measures the flash, so the idle and target colours must differ in it. With
        // idle 0.2 and target 0.8, a current 0.5 gives 0.3 / 0.6 = 0.5, halfway.
        const float k = (sprite->color.g - idle.g) / (animator->targetColor.g - idle.g);
        lowest = std::min(lowest, k);
        highest = std::max(highest, k);
    }
    ASSERT_TRUE(watched) << "the hero came near the grinder";
    // Without this check a run with no bottle and no flash would compare -1 with -1 below and
    // pass.
    ASSERT_GT(firstBottleAt, 0.0f) << "the grinder turned a bottle into money";
    EXPECT_FLOAT_EQ(flashingFrom, firstBottleAt) << "the lamp starts with the first bottle";
    EXPECT_LT(lowest, 0.1f);
    EXPECT_GT(highest, 0.9f);
}

TEST(ScrapyardSignsContent, TheUpgradeGateShowsTheLevelItAsksFor) {
    ShippedGame game(FreshDataDir("zx_content_gate_level"));
    ASSERT_TRUE(game.RunUntilStarted());
    engine::GameObject* sign = YardRoot("UpgradeGateLevel");
    ASSERT_NE(sign, nullptr);
    EXPECT_TRUE(sign->activeInHierarchy());
    engine::MaterialPropertyBlock block;
    sign->GetComponent<engine::Renderer>()->GetPropertyBlock(block);
    // The fallback of -1 differs from the expected level 1, so a sign whose number was not set
    // fails here.
    EXPECT_FLOAT_EQ(block.GetFloat(engine::Shader::PropertyToID("_Number"), -1.0f), 1.0f);
}

}  // namespace
}  // namespace zx::test
