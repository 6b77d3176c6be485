/*
 * Runs bus events against a collector whose entity also has a displayer, and checks which model
 * sits in which slot. Credits and pick-ups add one model per unit, payments take models away, and
 * a game start rebuilds them from the saved counts. MakeCarrier has to run before the helpers that
 * read slots or models, because it sets the pointer they share. After a reload it has to run
 * again, since that pointer still refers to the entity of the earlier run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "game/resources/ResDropDisplayerComponent.h"
#include "game/resources/Slotter.h"
#include "tests/game/resources/ResFixture.h"

namespace restest {
namespace {

using engine::Vector3;
using game::Entity;
using game::ResDropDisplayerComponent;

const engine::AnimationCurve kLinear{{0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}};

// The collector's stack on the player's back: a layout one unit above the player and the
// displayer record beside the collector.
class CarriedStackTest : public ResFixture {
protected:
    void SetUp() override {
        ResFixture::SetUp();
        for (game::ResItem* item : {money, diamond, bottle, tyre}) GiveModel(item);
    }

    // Puts the model in the template scene and points the item at its holder. The drop component
    // on it carries the flight settings: 0.2 s along a straight line, because the extra height is
    // a constant 0.
    void GiveModel(game::ResItem* item) {
        engine::GameObject& go =
            engine::SceneManager::TemplateScene().CreateGameObject("Model_" + item->id);
        auto& holder = go.AddComponent<game::EntityComponent>();
        auto drop = std::make_unique<game::ResDropComponent>();
        drop->animationCollect.duration = 0.2f;
        drop->animationCollect.curvePos = kLinear;
        drop->animationCollect.curvePosExtraY = engine::AnimationCurve::Constant(0.0f, 1.0f, 0.0f);
        holder.components.emplace_back(std::move(drop));
        item->displayModel = &holder;
    }

    // Adds the layout and the displayer through the callback that MakePlayer takes, so the
    // displayer sits on the same entity as the collector. The layout is a child of the player, so
    // the slots move with it.
    game::ResCollectorComponent* MakeCarrier() {
        game::ResCollectorComponent* c = MakePlayer({}, [](engine::GameObject& go, game::EntityComponent& holder) {
            engine::GameObject& layout = go.scene()->CreateGameObject("Stack", &go.transform());
            layout.transform().set_localPosition({0, 1, 0});
            auto& slotter = layout.AddComponent<game::Slotter>();
            // The pick-up and payment tests show three models at most, so four slots leave a
            // vacant one to aim at.
            slotter.maxCount = 4;
            // This local hides the fixture's field of the same name, which is set only below, from
            // the finished entity.
            auto stack = std::make_unique<ResDropDisplayerComponent>();
            stack->slotter = &slotter;
            stack->defaultScaleAnimationDelay = 0.0f;
            stack->defaultScaleAnimationDuration = 0.1f;
            stack->defaultScaleAnimationCurve = kLinear;
            holder.components.emplace_back(std::move(stack));
        });
        stack = c->owner()->GetComponent<ResDropDisplayerComponent>();
        Frames(1);  // the layout makes its slots at its start
        return c;
    }

    engine::Transform* SlotOf(int i) { return stack->slotter->Slots()[static_cast<size_t>(i)].Transform.get(); }
    std::vector<Entity*> Models() {
        std::vector<Entity*> out;
        for (const auto& m : stack->currentModels) out.push_back(m.EntityModel());
        return out;
    }
    std::vector<game::ResItem*> ModelItems() {
        std::vector<game::ResItem*> out;
        for (const auto& m : stack->currentModels) out.push_back(m.ResItem_);
        return out;
    }

    ResDropDisplayerComponent* stack = nullptr;
};

TEST_F(CarriedStackTest, PickedUpUnitsFlyOntoTheBackFromTheDropAndTheDropHeadsForTheNextSlot) {
    game::ResCollectorComponent* c = MakeCarrier();
    EXPECT_EQ(c->GetCurrentCollectPos(), SlotOf(0)) << "the next drop goes to the first vacant slot";

    game::ResDropComponent* drop = MakeDrop(bottle, {6, 0, 0}, 2);
    Frames(1);
    // Made 6 units away, the drop is out of reach for a frame; moving it to 1.5 makes it enter the
    // collector's trigger.
    drop->owner()->transform->set_position({1.5f, 0, 0});
    Frames(1);
    ASSERT_EQ(Count(c, bottle), 2);
    // These pointers are kept from before the landing, so the checks after the flights follow the
    // same two models.
    const std::vector<Entity*> m = Models();
    ASSERT_EQ(m.size(), 2u) << "one model per unit of the drop";
    EXPECT_EQ(ModelItems(), (std::vector<game::ResItem*>{bottle, bottle}));
    EXPECT_EQ(m[1]->transform->position(), Vector3(1.5f, 0, 0)) << "the second unit waits at the drop";
    EXPECT_NE(m[0]->transform->position(), Vector3(1.5f, 0, 0)) << "the first one is already on its way";
    EXPECT_FALSE(stack->slotter->Slots()[1].IsFree()) << "both slots are held while the units fly";
    EXPECT_EQ(drop->animationCollect.endPosTransform, SlotOf(2)) << "the drop itself flies to the next slot";

    Frames(20);
    EXPECT_EQ(m[0]->transform->parent(), SlotOf(0));
    EXPECT_EQ(m[1]->transform->parent(), SlotOf(1));
    EXPECT_EQ(c->GetCurrentCollectPos(), SlotOf(2));
    EXPECT_FALSE(drop->owner()->inPlay());
}

TEST_F(CarriedStackTest, CreditsGrowInPlaceAndPaymentsLeaveNewestFirstOrFlyToTheGivenLayout) {
    game::ResCollectorComponent* c = MakeCarrier();
    bus->OnIncreaseCollectorItem(c, bottle, 2);
    bus->OnIncreaseCollectorItem(c, tyre, 1);
    std::vector<Entity*> m = Models();
    ASSERT_EQ(m.size(), 3u);
    EXPECT_EQ(m[2]->transform->parent(), SlotOf(2));
    EXPECT_EQ(m[2]->transform->localScale(), Vector3::zero()) << "a credit grows in its slot";
    Frames(10);
    EXPECT_NEAR(m[2]->transform->localScale().x, 1.0f, 1e-4f);

    // The stack is bottle, bottle, tyre. The bottle nearest the top is at index 1, so m[1] goes
    // and the tyre moves from slot 2 down to slot 1.
    bus->OnDecreaseCollectorItem(c, bottle, 1);
    EXPECT_EQ(Models(), (std::vector<Entity*>{m[0], m[2]})) << "the newest bottle goes";
    EXPECT_FALSE(m[1]->inPlay());
    EXPECT_EQ(m[2]->transform->parent(), SlotOf(1)) << "the stack closes the gap";
    EXPECT_EQ(c->GetCurrentCollectPos(), SlotOf(2)) << "payment flights start at the top of the stack";

    engine::GameObject& pileObject = activeScene().CreateGameObject("Pile");
    pileObject.transform().set_position({5, 0, 0});
    auto& pile = pileObject.AddComponent<game::Slotter>();
    bus->OnDecreaseCollectorItemWithSlotter(c, bottle, 1, &pile);
    // The model leaves the list at once, while it is still in flight. Unlike m[1] it stays in
    // play, since it now belongs on the pile.
    EXPECT_EQ(Models(), (std::vector<Entity*>{m[2]}));
    EXPECT_FALSE(pile.Slots()[0].IsFree()) << "the model flies into a slot held for it";
    Frames(20);
    EXPECT_EQ(m[0]->transform->parent(), pile.Slots()[0].Transform);
    EXPECT_TRUE(m[0]->inPlay());

    // A decrease of an item with nothing left removes no model.
    bus->OnDecreaseCollectorItem(c, bottle, 1);
    EXPECT_EQ(Models(), (std::vector<Entity*>{m[2]}));
}

TEST_F(CarriedStackTest, TheLoadedInventoryIsRebuiltOnTheBackAtOnceWhenTheGameStarts) {
    game::ResCollectorComponent* c = MakeCarrier();
    bus->OnIncreaseCollectorItems(c, {{money, 2}, {diamond, 1}, {bottle, 3}});
    // Leaves money 2, diamond 0 and bottle 3, so the reload covers a saved stock, a spent one and
    // an item that is not saved.
    bus->OnDecreaseCollectorItem(c, diamond, 1);

    Reload();
    MakeCarrier();
    EXPECT_TRUE(stack->currentModels.empty()) << "nothing is shown before the game starts";
    master->StartGame();
    EXPECT_EQ(ModelItems(), (std::vector<game::ResItem*>{money, money}))
        << "saved entries with units, in order; the spent diamond and the unsaved bottles show nothing";
    const std::vector<Entity*> m = Models();
    for (size_t i = 0; i < m.size(); ++i) {
        // No frame has run since the game started, so a model that was still flying or growing
        // would fail here.
        EXPECT_EQ(m[i]->transform->parent(), SlotOf(static_cast<int>(i)));
        EXPECT_EQ(m[i]->transform->localScale(), Vector3::one()) << "without animation";
    }
    EXPECT_TRUE(stack->currentAnimations.empty());
}

TEST_F(CarriedStackTest, WithoutAStackDropsFlyToTheCollectPoint) {
    game::ResCollectorComponent* c = MakePlayer();
    // With no displayer on the entity the collect position is the collector's own transform, and a
    // credit still has to count.
    EXPECT_EQ(c->GetCurrentCollectPos(), c->owner()->transform);
    bus->OnIncreaseCollectorItem(c, bottle, 1);
    EXPECT_EQ(Count(c, bottle), 1);
}

}  // namespace
}  // namespace restest
