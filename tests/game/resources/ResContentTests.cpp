/*
 * Checks the shipped content folder: items, the item list, the player prefab and the drop
 * templates are loaded from disk and not built by the tests. The fixture points the content root
 * at that folder, and two helpers turn short ids into items and drop prefabs. The player tests
 * instantiate the prefab, initialise its entity, hand its player component to the probe, then
 * raise drop events on the bus and run frames until the pickups are done. Items are compared by
 * address, so loading one path twice must give the same object.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Transform.h"
#include "engine/scene/Content.h"
#include "game/resources/ResDropDisplayerComponent.h"
#include "game/resources/Slotter.h"
#include "tests/game/resources/ResFixture.h"

namespace restest {
namespace {

class ResContentTest : public ResFixture {
protected:
    void SetUp() override {
        // The root is set before the base set-up, so whatever that loads already comes from the
        // shipped folder. TearDown goes the other way round: the base fixture ends first, and only
        // then is the content reset.
        engine::Content::Reset();
        engine::Content::SetRoot(std::filesystem::path(ZX_SOURCE_DIR) / "content");
        ResFixture::SetUp();
    }
    void TearDown() override {
        ResFixture::TearDown();
        engine::Content::Reset();
    }
    static game::ResItem& Load(const std::string& id) { return engine::Content::Load<game::ResItem>("items/" + id); }
    static game::EntityComponent* Drop(const std::string& name) {
        return engine::Content::Prefab("drops/" + name).GetComponent<game::EntityComponent>();
    }
};

TEST_F(ResContentTest, TheShippedItemsKeepTheirSaveIdsAndTrashHasWeightAndCapacity) {
    EXPECT_EQ(Load("money").id, "money");
    EXPECT_EQ(Load("diamond").id, "diamond");
    auto& weightKey = engine::Content::Load<game::ResMeta>("items/meta_weight");
    auto& capacityKey = engine::Content::Load<game::ResMeta>("items/meta_capacity");
    for (const char* trash : {"trash_bottle", "trash_tyre"}) {
        EXPECT_GT(Load(trash).GetResMetaInt(&weightKey), 0) << trash;
        EXPECT_GT(Load(trash).GetResMetaInt(&capacityKey), 0) << trash;
        EXPECT_GT(Load(trash).GetResValue(&Load("money")), 0) << trash;
    }
    auto& list = engine::Content::Load<game::ResItemList>("items/all");
    game::ResItem* found = nullptr;
    for (const char* id : {"money", "diamond", "trash_bottle", "trash_tyre"}) {
        EXPECT_TRUE(list.TryGet(id, found)) << id;
        // The list must hold the very object that Load returns, not an equal copy, because an
        // item's address is what Count and the bus calls take to identify it.
        EXPECT_EQ(found, &Load(id));
    }
}

TEST_F(ResContentTest, TheShippedPlayerPicksUpLightTrashAndRefusesTheHeavyKind) {
    engine::GameObject& playerGo = engine::Instantiate(engine::Content::Prefab("Player"));
    game::Entity* player = Initialize(*playerGo.GetComponent<game::EntityComponent>());
    game::ResCollectorComponent* c = player->GetComponent<game::ResCollectorComponent>();
    ASSERT_NE(c, nullptr);
    ASSERT_TRUE(c->collider);
    probe->player = player->GetComponent<game::PlayerComponent>();

    // Both drops have the same heights and lie 1.5 to either side of the origin, so a different
    // outcome comes from the item and not from its distance.
    game::ResDropComponent* bottleDrop = bus->OnDropRes(Drop("trash_bottle"), {1.5f, 2, 0}, {1.5f, 0, 0});
    game::ResDropComponent* tyreDrop = bus->OnDropRes(Drop("trash_tyre"), {-1.5f, 2, 0}, {-1.5f, 0, 0});
    ASSERT_NE(bottleDrop, nullptr);
    ASSERT_NE(tyreDrop, nullptr);
    // 120 frames are 2.4 s at 0.02 s each: time for the drops to fall and for the bottle to be
    // taken.
    Frames(120);
    EXPECT_EQ(Count(c, &Load("trash_bottle")), 1);
    EXPECT_EQ(Count(c, &Load("trash_tyre")), 0);
    EXPECT_TRUE(tyreDrop->owner()->inPlay());
    // One bottle taken leaves 19, which fits a limit of 20 with one unit per bottle; the refused
    // tyre uses up nothing.
    EXPECT_EQ(bus->GetRemainingCapacity(c), 19);

    // Saved for ever: money survives the save, trash does not.
    bus->OnIncreaseCollectorItem(c, &Load("money"), 30);
    // The collector holds one bottle and 30 money here, yet a single record is expected.
    master->Save(*save);
    ASSERT_EQ(save->Res().size(), 1u);
    EXPECT_EQ(save->Res()[0].ID(), "money");

    // No frame runs between this drop and the check, so the flag is seen as the drop starts out.
    game::ResDropComponent* coin = bus->OnDropRes(Drop("money"), {0, 2, 4}, {0, 0, 4});
    ASSERT_NE(coin, nullptr);
    EXPECT_FALSE(coin->canBeCollected) << "machine output waits until its machine releases it";
}

// The hero's back shows the trash it carries; money goes to the counter, never onto the back.
TEST_F(ResContentTest, TheShippedPlayerCarriesPickedUpTrashOnItsBack) {
    engine::GameObject& playerGo = engine::Instantiate(engine::Content::Prefab("Player"));
    game::Entity* player = Initialize(*playerGo.GetComponent<game::EntityComponent>());
    game::ResCollectorComponent* c = player->GetComponent<game::ResCollectorComponent>();
    game::ResDropDisplayerComponent* stack = player->GetComponent<game::ResDropDisplayerComponent>();
    ASSERT_NE(stack, nullptr);
    ASSERT_TRUE(stack->slotter);
    probe->player = player->GetComponent<game::PlayerComponent>();
    Frames(1);

    for (float x : {1.0f, 1.5f, -1.0f}) bus->OnDropRes(Drop("trash_bottle"), {x, 2, 0}, {x, 0, 0});
    Frames(120);
    ASSERT_EQ(Count(c, &Load("trash_bottle")), 3);
    // Asserted rather than expected, because the loop below indexes the first three models.
    ASSERT_EQ(stack->currentModels.size(), 3u);
    const auto& slots = stack->slotter->Slots();
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(stack->currentModels[i].ResItem_, &Load("trash_bottle"));
        EXPECT_EQ(stack->currentModels[i].EntityModel()->transform->parent(), slots[i].Transform) << "landed in slot " << i;
    }
    // Models 0 to 2 fill slots 0 to 2, so the next item would go to slot 3, the first free one.
    EXPECT_EQ(c->GetCurrentCollectPos(), slots[3].Transform);

    bus->OnIncreaseCollectorItem(c, &Load("money"), 30);
    EXPECT_EQ(stack->currentModels.size(), 3u);
    // Spending takes models off the back at once, with no frame in between: 3 carried minus 2
    // spent leaves 1.
    bus->OnDecreaseCollectorItem(c, &Load("trash_bottle"), 2);
    EXPECT_EQ(stack->currentModels.size(), 1u);
}

// Every shipped item has a model to show, and the templates shown by machines never hide
// themselves while they wait for the player.
TEST_F(ResContentTest, TheShippedItemsHaveModelsAndTheDropTemplatesAreAuthored) {
    for (const char* id : {"money", "diamond", "trash_bottle", "trash_tyre"}) {
        game::EntityComponent* model = Load(id).DisplayModel();
        ASSERT_NE(model, nullptr) << id;
        game::ResDropComponent* record = nullptr;
        ASSERT_TRUE(model->TryGetComponentRaw(record)) << id << ": a model can be handed to a pile";
        EXPECT_FALSE(record->isInitiallyCanBeCollected) << id << ": a shown model is never picked up";
        EXPECT_EQ(record->item, nullptr) << id << ": a shown model is never a guide target";
    }
    for (const char* name : {"money", "trash_bottle", "trash_tyre"}) {
        game::ResDropComponent* drop = nullptr;
        ASSERT_TRUE(Drop(name)->TryGetComponentRaw(drop)) << name;
        EXPECT_FALSE(drop->animationIdle.isAutoHideAfterIdle) << name;
        EXPECT_EQ(drop->animationDrop.curveY.keys().size(), 2u) << name;
        EXPECT_FLOAT_EQ(drop->animationDrop.curveY.keys()[1].inTangent, 2.0f) << name << ": the fall speeds up";
        EXPECT_EQ(drop->animationIdle.posYCurve.keys().size(), 3u) << name;
        // At time 1 the collect curve has come down to half size, while the hide curve has shrunk
        // to nothing.
        EXPECT_FLOAT_EQ(drop->animationCollect.curveScale.Evaluate(1.0f), 0.5f) << name;
        EXPECT_FLOAT_EQ(drop->animationHide.curveScale.Evaluate(1.0f), 0.0f) << name;
    }
}

}  // namespace
}  // namespace restest
