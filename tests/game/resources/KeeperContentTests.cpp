#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/scene/Content.h"
#include "game/resources/KeeperFixture.h"

using namespace keepertest;

namespace {

class KeeperContentTest : public KeeperFixture {
protected:
    void SetUp() override {
        engine::Content::Reset();
        engine::Content::SetRoot(std::filesystem::path(ZX_SOURCE_DIR) / "content");
        KeeperFixture::SetUp();
    }
    void TearDown() override {
        KeeperFixture::TearDown();
        engine::Content::Reset();
    }
    game::Entity* Spawn(const std::string& prefab, engine::Vector3 at = {}) {
        engine::GameObject& go = engine::Instantiate(engine::Content::Prefab(prefab));
        go.transform().set_position(at);
        return Initialize(*go.GetComponent<game::EntityComponent>());
    }
};

// Every shipped pile takes something, and its models fly in along a path from where they come
// instead of jumping there.
TEST_F(KeeperContentTest, EveryShippedShelfTargetsAnItemAndFliesItsModelsIn) {
    for (const char* prefab : {"world/ScrapyardShelf"}) {
        SCOPED_TRACE(prefab);
        game::Entity* e = Spawn(prefab);
        auto* keeper = e->GetComponent<game::ResKeeperComponent>();
        auto* pile = e->GetComponent<game::ResDropDisplayerComponent>();
        ASSERT_NE(keeper, nullptr);
        ASSERT_NE(pile, nullptr);
        EXPECT_TRUE(keeper->isSaveable);
        EXPECT_FALSE(keeper->id.empty());
        EXPECT_TRUE(!keeper->colliderProxy || !keeper->targetItems.empty()) << "a counter that takes nothing";
        EXPECT_NE(keeper->resItemList, nullptr);
        ASSERT_TRUE(pile->slotter);
        EXPECT_FLOAT_EQ(pile->defaultPosAnimationCurve.Evaluate(0.0f), 0.0f);
        EXPECT_FLOAT_EQ(pile->defaultPosAnimationCurve.Evaluate(1.0f), 1.0f);
        EXPECT_FLOAT_EQ(pile->defaultPosAnimationCurveExtraY.Evaluate(1.0f), 0.0f);
        EXPECT_GT(pile->defaultPosAnimationCurveExtraY.Evaluate(0.5f), 0.0f);
    }
}

TEST_F(KeeperContentTest, TheScrapyardShelfStoresTheBottlesTheHeroBrings) {
    game::Entity* shelf = Spawn("world/ScrapyardShelf", {6.0f, 0.0f, -3.0f});
    game::Entity* hero = Spawn("Player", {0.0f, 0.0f, -20.0f});
    probe->player = hero->GetComponent<game::PlayerComponent>();
    auto* carried = hero->GetComponent<game::ResCollectorComponent>();
    auto& bottle = engine::Content::Load<game::ResItem>("items/trash_bottle");
    auto& money = engine::Content::Load<game::ResItem>("items/money");
    bus->OnIncreaseCollectorItem(carried, &bottle, 3);
    bus->OnIncreaseCollectorItem(carried, &money, 10);
    auto* keeper = shelf->GetComponent<game::ResKeeperComponent>();
    hero->transform->set_position(keeper->colliderProxy->transform().position());
    Step(100, 0.02f);
    EXPECT_EQ(bus->GetKeeperCurrentResCount(keeper, &bottle), 3);
    EXPECT_EQ(bus->GetCollectorResCount(carried, &bottle), 0);
    EXPECT_EQ(bus->GetCollectorResCount(carried, &money), 10) << "the shelf takes only what it targets";
    EXPECT_EQ(shelf->GetComponent<game::ResDropDisplayerComponent>()->currentModels.size(), 3u);
}

}  // namespace
