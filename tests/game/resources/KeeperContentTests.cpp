/*
 * Spawns prefabs from the shipped content folder and runs them under the systems of the keeper
 * fixture, so a wrong setting in the content shows up as a failure. Spawn and SpawnGroup place an
 * instance first and initialize its entities afterwards. The tests credit the hero over the bus,
 * put him on a counter, step the clock in frames of 0.02 s and compare the stocks on both sides.
 * GetPlayer answers from the probe, so the probe has to be given the spawned hero.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "engine/scene/Content.h"
#include "game/machines/ResConverterComponent.h"
#include "game/resources/KeeperFixture.h"

using namespace keepertest;

namespace {

class KeeperContentTest : public KeeperFixture {
protected:
    // The content root is set before the fixture starts, so that loads find the shipped folder.
    // The tear-down goes the other way round: the systems are gone before the assets are dropped.
    void SetUp() override {
        engine::Content::Reset();
        engine::Content::SetRoot(std::filesystem::path(ZX_SOURCE_DIR) / "content");
        KeeperFixture::SetUp();
    }
    void TearDown() override {
        KeeperFixture::TearDown();
        engine::Content::Reset();
    }
    // The root object of the prefab must hold the entity component, as the lookup is dereferenced
    // unchecked. The position is set before initialization, so whatever is set up then sees the
    // final place.
    game::Entity* Spawn(const std::string& prefab, engine::Vector3 at = {}) {
        engine::GameObject& go = engine::Instantiate(engine::Content::Prefab(prefab));
        go.transform().set_position(at);
        return Initialize(*go.GetComponent<game::EntityComponent>());
    }
    // A prefab of several entities, each child one set up; by child name.
    std::map<std::string, game::Entity*> SpawnGroup(const std::string& prefab, engine::Vector3 at = {}) {
        engine::GameObject& go = engine::Instantiate(engine::Content::Prefab(prefab));
        go.transform().set_position(at);
        std::map<std::string, game::Entity*> out;
        // Only direct children are visited, and those without an entity component are left out.
        // Asking the resulting map for a missing name with [] gives a null entity, not an error.
        for (const auto& child : go.transform().children())
            if (auto* holder = child->GetComponent<game::EntityComponent>())
                out[child->name()] = Initialize(*holder);
        return out;
    }
    game::Entity* SpawnHero(engine::Vector3 at) {
        game::Entity* hero = Spawn("Player", at);
        probe->player = hero->GetComponent<game::PlayerComponent>();
        return hero;
    }
    // Hides the inherited Item that the fixture uses for its own test items; this one loads a
    // shipped asset by its id.
    static game::ResItem* Item(const char* id) { return &engine::Content::Load<game::ResItem>(std::string("items/") + id); }
    static std::vector<std::string> Stacks(game::Entity* e) {
        return KeeperFixture::Stacks(e->GetComponent<game::ResKeeperComponent>());
    }
    // Needs a keeper with a trigger. The trader's tray has none, so its proxy would be null here.
    static engine::Vector3 CounterOf(game::Entity* e) {
        return e->GetComponent<game::ResKeeperComponent>()->colliderProxy->transform().position();
    }
};

// Every shipped pile takes something, and its models fly in along a path from where they come
// instead of jumping there.
TEST_F(KeeperContentTest, EveryShippedShelfTargetsAnItemAndFliesItsModelsIn) {
    std::vector<std::pair<std::string, game::Entity*>> piles{{"ScrapyardShelf", Spawn("world/ScrapyardShelf")}};
    for (const char* group : {"world/MarketPressLine", "world/MarketCrateShelf"})
        for (auto [name, e] : SpawnGroup(group))
            if (e->GetComponent<game::ResKeeperComponent>()) piles.emplace_back(name, e);
    ASSERT_EQ(piles.size(), 4u) << "one in the Scrapyard; two shelves and the trader's tray in the Market";
    std::set<std::string> ids;
    for (auto [name, e] : piles) {
        SCOPED_TRACE(name);
        auto* keeper = e->GetComponent<game::ResKeeperComponent>();
        auto* pile = e->GetComponent<game::ResDropDisplayerComponent>();
        ASSERT_NE(pile, nullptr);
        EXPECT_EQ(keeper->isSaveable, keeper->colliderProxy != nullptr) << "shelves keep their stock, the tray not";
        // Reads as "if saveable, then the id is new". The insert runs only for saveable piles, so
        // the tray's id never enters the set.
        EXPECT_TRUE(!keeper->isSaveable || ids.insert(keeper->id).second) << "ids are unique: " << keeper->id;
        EXPECT_TRUE(!keeper->colliderProxy || !keeper->targetItems.empty()) << "a counter that takes nothing";
        EXPECT_NE(keeper->resItemList, nullptr);
        ASSERT_TRUE(pile->slotter);
        // Progress runs from 0 to 1, while the extra height is above 0 halfway and back at 0 at
        // the end, so a model rises on its way and still ends on its slot.
        EXPECT_FLOAT_EQ(pile->defaultPosAnimationCurve.Evaluate(0.0f), 0.0f);
        EXPECT_FLOAT_EQ(pile->defaultPosAnimationCurve.Evaluate(1.0f), 1.0f);
        EXPECT_FLOAT_EQ(pile->defaultPosAnimationCurveExtraY.Evaluate(1.0f), 0.0f);
        EXPECT_GT(pile->defaultPosAnimationCurveExtraY.Evaluate(0.5f), 0.0f);
    }
}

TEST_F(KeeperContentTest, TheScrapyardShelfStoresTheBottlesTheHeroBrings) {
    game::Entity* shelf = Spawn("world/ScrapyardShelf", {6.0f, 0.0f, -3.0f});
    // About 18 units from the shelf, the hero is out of its reach while he is given his items; the
    // transfer can start only once he is put on the trigger.
    game::Entity* hero = Spawn("Player", {0.0f, 0.0f, -20.0f});
    probe->player = hero->GetComponent<game::PlayerComponent>();
    auto* carried = hero->GetComponent<game::ResCollectorComponent>();
    auto& bottle = engine::Content::Load<game::ResItem>("items/trash_bottle");
    auto& money = engine::Content::Load<game::ResItem>("items/money");
    bus->OnIncreaseCollectorItem(carried, &bottle, 3);
    bus->OnIncreaseCollectorItem(carried, &money, 10);
    auto* keeper = shelf->GetComponent<game::ResKeeperComponent>();
    hero->transform->set_position(keeper->colliderProxy->transform().position());
    // 100 frames of 0.02 s make 2 s of game time, in which all three bottles have to change hands.
    Step(100, 0.02f);
    EXPECT_EQ(bus->GetKeeperCurrentResCount(keeper, &bottle), 3);
    EXPECT_EQ(bus->GetCollectorResCount(carried, &bottle), 0);
    EXPECT_EQ(bus->GetCollectorResCount(carried, &money), 10) << "the shelf takes only what it targets";
    EXPECT_EQ(shelf->GetComponent<game::ResDropDisplayerComponent>()->currentModels.size(), 3u);
}

TEST_F(KeeperContentTest, TheMarketPressFillsItsShelfAndTheTraderBuysCratesFromTheOtherForLockedMoney) {
    auto line = SpawnGroup("world/MarketPressLine", {2.0f, 0.0f, -8.0f});
    auto corner = SpawnGroup("world/MarketCrateShelf", {-2.0f, 0.0f, 9.0f});
    game::Entity* hero = SpawnHero({0.0f, 0.0f, -30.0f});
    game::ResItem* crate = Item("crate");

    // Each pressed bottle becomes a crate on the press's shelf, none waits in the press.
    auto* press = line["SmallPress"]->GetComponent<game::ResConverterComponent>();
    for (int i = 0; i < 3; ++i) press->fromProcessor->IncreaseUnconvertedCount({{Item("trash_bottle"), 1}});
    Step(200, 0.02f);
    EXPECT_EQ(Stacks(line["PressShelf"]), (std::vector<std::string>{"crate:3"}));
    EXPECT_TRUE(press->toProcessor->GetConverted().empty());

    // The hero stocks the crate shelf; the stall behind it buys as the crates arrive.
    auto* carried = hero->GetComponent<game::ResCollectorComponent>();
    bus->OnIncreaseCollectorItem(carried, crate, 8);
    hero->transform->set_position(CounterOf(corner["CrateShelf"]));
    Step(150, 0.02f);
    // After 3 s at the counter the hero leaves, so the 6 s that follow run with nobody standing
    // there.
    hero->transform->set_position({0.0f, 0.0f, -30.0f});
    Step(300, 0.02f);
    EXPECT_EQ(bus->GetCollectorResCount(carried, crate), 0);
    EXPECT_EQ(Stacks(corner["CrateShelf"]), (std::vector<std::string>{"crate:5", "money:3L"}))
        << "3 crates bought, each paid with a locked unit of money";
    EXPECT_EQ(Stacks(corner["TraderStall"]), (std::vector<std::string>{"crate:3L"}));
    auto* trader = corner["TraderStall"]->GetComponent<game::ResTraderComponent>();
    std::vector<game::ResCount> remaining;
    // The stall holds 3 crates and nothing remains of its request, so buying has ended although 5
    // crates still lie on the shelf.
    bus->GetResTraderRemainingRequestItems(trader, remaining);
    EXPECT_TRUE(remaining.empty());
}

}  // namespace
