/*
 * Sends add and remove requests over the game's event bus and checks where the stacked item models
 * end up: in a slot, in flight, growing in place or out of play. The fixture builds two items and
 * two displayers, and the tests step time in fixed slices, then read currentModels,
 * currentAnimations and the slots. The transfer and drop animations are also run alone, by calling
 * their update methods directly. The later tests destroy models, slots or layouts in mid-move, so
 * that a stale entry or a slot left reserved shows up.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/framework/EntityComponent.h"
#include "game/framework/GameEvent.h"
#include "game/framework/MasterSystem.h"
#include "game/framework/PoolSystem.h"
#include "game/registry/ComponentRegistry.h"
#include "game/resources/ObjectDropAnimation.h"
#include "game/resources/ResDropComponent.h"
#include "game/resources/ResDropDisplayerComponent.h"
#include "game/resources/ResDropDisplayerSystem.h"
#include "game/resources/ResDropTransferAnimation.h"
#include "game/resources/ResItem.h"
#include "game/resources/Slotter.h"
#include "support/EngineFixture.h"
#include "support/TestAssets.h"

using engine::Vector3;
using game::Entity;
using game::ResDropDisplayerComponent;
using P = game::ResDropDisplayerParameters;

namespace {

// Both keys have slope 1, so the curve returns its input and progress equals elapsed time over
// duration. After 0.1 s of a 0.2 s growth the scale is therefore 0.5.
const engine::AnimationCurve kLinear{{0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}};
// Used for the extra height of a flight, it adds nothing, so the model moves in a straight line
// and its position can be worked out by hand.
const engine::AnimationCurve kZero = engine::AnimationCurve::Constant(0, 1, 0);

class ResDropDisplayerTest : public zx::test::EngineFixture, public zx::test::TestAssets {
protected:
    // The component definitions are set up before any holder is turned into an entity, and the
    // master exists before the displayers, because Displayer sends its initialize event through
    // bus. The closing step lets one frame pass before a test body starts.
    void SetUp() override {
        game::ECSDefinition::InitVariables();
        game::registry::InitECSDefinition();
        Boot([](engine::Scene&) {});
        std::vector<std::unique_ptr<game::AGameSystem>> systems;
        systems.push_back(std::make_unique<game::PoolSystem>());
        systems.push_back(std::make_unique<game::ResDropDisplayerSystem>());
        master = std::make_unique<game::MasterSystem>(std::move(systems));
        // A borrowed pointer into master, like the one handed to the driver below; both are good
        // only until TearDown resets master.
        bus = master->gameEvent.get();
        activeScene().CreateGameObject("Driver").AddComponent<zx::test::MasterDriver>().master = master.get();
        a = Item("a");
        b = Item("b");
        stack = Displayer("Stack", {0, 0, 0});
        pile = Displayer("Pile", {10, 0, 0});
        Step(1);
    }
    // The systems go first, while the engine and the scene are still up; only then does the base
    // class take those down.
    void TearDown() override {
        master.reset();
        EngineFixture::TearDown();
    }

    // A stackable item whose model carries a drop record (so that it may be handed to a pile).
    game::ResItem* Item(const char* id) {
        // The qualified name is needed: this method hides the inherited one, and a plain Item(id)
        // would call itself without end.
        game::ResItem* item = TestAssets::Item(id);
        engine::GameObject& go = engine::SceneManager::TemplateScene().CreateGameObject(std::string("Model_") + id);
        auto& holder = go.AddComponent<game::EntityComponent>();
        auto drop = std::make_unique<game::ResDropComponent>();
        drop->animationCollect.duration = 0.2f;
        drop->animationCollect.curvePos = kLinear;
        drop->animationCollect.curvePosExtraY = kZero;
        holder.components.emplace_back(std::move(drop));
        // The item merely points at the holder, which belongs to an object in the template scene.
        // That object has to stay alive as long as the item is displayed.
        item->displayModel = &holder;
        return item;
    }
    // Builds a displayer whose slots hang under a child object one unit above it, so the stack's
    // layout sits at (0, 1, 0) and the pile's at (10, 1, 0). The holder must carry its record
    // before ToEntity runs, and the slotter must be set before the initialize event is sent.
    ResDropDisplayerComponent* Displayer(const char* name, Vector3 pos) {
        engine::GameObject& go = activeScene().CreateGameObject(name);
        go.transform().set_position(pos);
        engine::GameObject& layout = activeScene().CreateGameObject("Layout", &go.transform());
        layout.transform().set_localPosition({0, 1, 0});
        auto& slotter = layout.AddComponent<game::Slotter>();
        slotter.maxCount = 4;
        auto& holder = go.AddComponent<game::EntityComponent>();
        auto record = std::make_unique<ResDropDisplayerComponent>();
        record->slotter = &slotter;
        holder.components.emplace_back(std::move(record));
        Entity* e = holder.ToEntity();
        bus->OnInitializeEntity(e);
        // The local record was moved from, so the component is looked up on the entity. This is
        // the pointer the events take and the tests inspect.
        return e->GetComponent<ResDropDisplayerComponent>();
    }
    // Dereferences the slotter without a check, so it may be called only while the layout object
    // is alive.
    game::Slotter& Layout(ResDropDisplayerComponent* d) { return *d->slotter.get(); }
    // Takes a snapshot in stacking order, oldest first. Tests keep it across a removal, because
    // currentModels no longer lists the removed models whose state they still want to check.
    std::vector<Entity*> Models(ResDropDisplayerComponent* d) {
        std::vector<Entity*> out;
        for (auto& m : d->currentModels) out.push_back(m.EntityModel());
        return out;
    }
    engine::Transform* SlotOf(ResDropDisplayerComponent* d, int i) {
        return Layout(d).Slots()[static_cast<size_t>(i)].Transform.get();
    }

    // Owns the systems and the event bus; the raw pointers below only refer to objects held
    // elsewhere.
    std::unique_ptr<game::MasterSystem> master;
    game::GameEvent* bus = nullptr;
    game::ResItem *a = nullptr, *b = nullptr;
    ResDropDisplayerComponent *stack = nullptr, *pile = nullptr;
};

// The stack becomes a, a, b, a in slots 0 to 3. Removing two of item a takes the newest first,
// m[3] and then m[1], and skips m[2] because it belongs to item b. The two left, m[0] and m[2],
// keep their order.
TEST_F(ResDropDisplayerTest, ModelsAddedAtOnceFillSlotsAndAreRemovedNewestFirstPerItem) {
    bus->OnAddToResDropDisplayer(stack, P::AddParameters(a, 2));
    bus->OnAddToResDropDisplayer(stack, P::AddParameters(b, 1));
    bus->OnAddToResDropDisplayer(stack, P::AddParameters(a, 1));
    const std::vector<Entity*> m = Models(stack);
    ASSERT_EQ(m.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(m[static_cast<size_t>(i)]->transform->parent(), SlotOf(stack, i));
        EXPECT_EQ(m[static_cast<size_t>(i)]->transform->localPosition(), Vector3::zero());
    }

    // With a null target layout the removed models have nowhere to go, so they leave play. The
    // model from slot 2 moves down to slot 1, which leaves slot 2 free.
    bus->OnRemoveFromResDropDisplayer(stack, P::RemoveParameters(a, 2, nullptr));
    EXPECT_EQ(Models(stack), (std::vector<Entity*>{m[0], m[2]}));
    EXPECT_FALSE(m[3]->inPlay());
    EXPECT_FALSE(m[1]->inPlay());
    EXPECT_FALSE(m[1]->sceneObject->activeSelf());
    EXPECT_EQ(m[2]->transform->parent(), SlotOf(stack, 1)) << "the layout is compacted";
    EXPECT_TRUE(Layout(stack).Slots()[2].IsFree());

    // A model of an item without the stack flag, or without a model, is never added.
    b->displayModelMode = game::DisplayModelModeTarget::ResKeeper;
    bus->OnAddToResDropDisplayer(stack, P::AddParameters(b, 1));
    EXPECT_EQ(stack->currentModels.size(), 2u);
}

// The delay is 0.1 s and the growth 0.2 s, in steps of 0.05 s. Two steps only use up the delay, so
// the scale stays zero; two more give 0.1 / 0.2 = 0.5. The last four run past the end, where the
// scale stops at 1 and the animation leaves the list. The model sits in its slot from the start.
TEST_F(ResDropDisplayerTest, GrowInPlaceWaitsItsDelayThenScalesByItsCurve) {
    bus->OnAddToResDropDisplayer(stack, P::AddParameters_ScaleAnimated(a, 1, 0.1f, 0.2f, kLinear));
    Entity* m = Models(stack)[0];
    EXPECT_EQ(m->transform->parent(), SlotOf(stack, 0));
    EXPECT_EQ(m->transform->localScale(), Vector3::zero());
    Step(2, 0.05f);
    EXPECT_EQ(m->transform->localScale(), Vector3::zero());
    Step(2, 0.05f);
    EXPECT_NEAR(m->transform->localScale().x, 0.5f, 1e-4f);
    Step(4, 0.05f);
    EXPECT_NEAR(m->transform->localScale().x, 1.0f, 1e-4f);
    EXPECT_TRUE(stack->currentAnimations.empty());
}

// A flying model has no parent until it lands, so its slot has to be reserved when the flight
// begins. Otherwise the second unit could be given the same slot as the first.
TEST_F(ResDropDisplayerTest, FlyInHoldsAReservedSlotAndLandsInIt) {
    engine::Transform& from = activeScene().CreateGameObject("From").transform();
    from.set_position({0, 5, 0});
    bus->OnAddToResDropDisplayer(stack, P::AddParameters_PosAnimated(a, 2, {&from}, 0.2f, kLinear, kZero));
    const std::vector<Entity*> m = Models(stack);
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m[0]->transform->parent(), nullptr);
    EXPECT_EQ(m[0]->transform->position(), Vector3(0, 5, 0));
    EXPECT_FALSE(Layout(stack).Slots()[0].IsFree()) << "reserved while the model is on its way";
    EXPECT_FALSE(Layout(stack).Slots()[1].IsFree());
    // Three steps are 0.15 s of a 0.2 s flight, three quarters of the way, so the height lies
    // strictly between the start at 5 and the layout at 1.
    Step(3, 0.05f);
    EXPECT_LT(m[0]->transform->position().y, 5.0f);
    EXPECT_GT(m[0]->transform->position().y, 1.0f);
    Step(6, 0.05f);
    EXPECT_EQ(m[0]->transform->parent(), SlotOf(stack, 0));
    EXPECT_EQ(m[1]->transform->parent(), SlotOf(stack, 1));
    EXPECT_TRUE(stack->currentAnimations.empty());
}

TEST_F(ResDropDisplayerTest, EachUnitOfAFlyInStartsOneDelayStepAfterThePreviousFromItsOwnPointOrTheFirst) {
    engine::Transform& first = activeScene().CreateGameObject("First").transform();
    first.set_position({0, 5, 0});
    engine::Transform& second = activeScene().CreateGameObject("Second").transform();
    second.set_position({4, 5, 0});
    // With this delay unit 0 starts at once, unit 1 after 0.05 s and unit 2 after 0.1 s. The 0.5 s
    // duration keeps all three in the air during the 0.15 s the loop covers, so a changed position
    // can only mean that the flight has begun.
    stack->defaultPosDelayPerItem = 0.05f;
    bus->OnAddToResDropDisplayer(stack, P::AddParameters_PosAnimated(a, 3, {&first, &second}, 0.5f, kLinear, kZero));
    const std::vector<Entity*> m = Models(stack);
    ASSERT_EQ(m.size(), 3u);
    const std::vector<Vector3> starts{{0, 5, 0}, {4, 5, 0}, {0, 5, 0}};
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(m[i]->transform->position(), starts[i]) << "unit " << i << " starts at its point, past the list at the first";

    // Unit i waits i steps of 0.05 s, then moves.
    for (int step = 1; step <= 3; ++step) {
        Step(1, 0.05f);
        for (size_t i = 0; i < 3; ++i) {
            const bool moved = m[i]->transform->position() != starts[i];
            // After step 1 only unit 0 has moved, after step 2 units 0 and 1, after step 3 all of
            // them. The step that uses up a unit's delay does not move it yet.
            EXPECT_EQ(moved, static_cast<int>(i) < step) << "unit " << i << " after step " << step;
        }
    }
}

// The removal has to end the flight together with the stack entry. A flight left in the list would
// later put the model into the stack's slot 1, although the pool may have given that model to
// another displayer by then.
TEST_F(ResDropDisplayerTest, AModelRemovedOrDespawnedInFlightIsNeverSlottedAfterwards) {
    engine::Transform& from = activeScene().CreateGameObject("From").transform();
    from.set_position({0, 5, 0});
    bus->OnAddToResDropDisplayer(stack, P::AddParameters(a, 1));
    bus->OnAddToResDropDisplayer(stack, P::AddParameters_PosAnimated(a, 1, {&from}, 0.2f, kLinear, kZero));
    Entity* flying = Models(stack)[1];
    Step(1, 0.05f);
    bus->OnRemoveFromResDropDisplayer(stack, P::RemoveParameters(a, 1, nullptr));
    EXPECT_TRUE(stack->currentAnimations.empty());
    EXPECT_TRUE(Layout(stack).Slots()[1].IsFree()) << "its reserved slot is free again";

    // The pool hands the same model out again; the old flight must not touch it.
    bus->OnAddToResDropDisplayer(pile, P::AddParameters(a, 1));
    // The rest of the test means something only if the pool really reuses this entity, hence the
    // assert. Ten steps are 0.5 s, well past the end of the old 0.2 s flight.
    ASSERT_EQ(Models(pile)[0], flying);
    Step(10, 0.05f);
    EXPECT_EQ(flying->transform->parent(), SlotOf(pile, 0));
    EXPECT_EQ(SlotOf(stack, 1)->childCount(), 0);

    // Despawning everything ends the flights of the stack's models as well.
    bus->OnAddToResDropDisplayer(stack, P::AddParameters_PosAnimated(a, 2, {&from}, 0.2f, kLinear, kZero));
    // At this point the stack holds one settled model and two in flight, so both a filled slot and
    // reserved ones have to come free.
    bus->OnDespawnAllFromResDropDisplayer(stack);
    EXPECT_TRUE(stack->currentModels.empty());
    EXPECT_TRUE(stack->currentAnimations.empty());
    for (const auto& s : Layout(stack).Slots()) EXPECT_TRUE(s.IsFree());
}

// The stack drops a removed model from its list at once but keeps the animation that carries it to
// the pile. The target slot is reserved from the start, and after landing the model is still in
// play, now as a child of that slot.
TEST_F(ResDropDisplayerTest, RemovedModelsFlyIntoTheTargetLayoutOrGrowThere) {
    bus->OnAddToResDropDisplayer(stack, P::AddParameters(a, 2));
    const std::vector<Entity*> m = Models(stack);
    bus->OnRemoveFromResDropDisplayer(stack, P::RemoveParameters(a, 1, &Layout(pile)));
    EXPECT_EQ(m[1]->transform->parent(), nullptr);
    EXPECT_FALSE(Layout(pile).Slots()[0].IsFree());
    Step(6, 0.05f);
    EXPECT_EQ(m[1]->transform->parent(), SlotOf(pile, 0));
    EXPECT_TRUE(m[1]->inPlay());

    // A grow-in-place removal puts the model in a slot of the target, not loose in the world.
    stack->defaultRemoveAnimation = game::ResDropDisplayerAnimation::AnimationEnum::Scale;
    stack->defaultScaleAnimationCurve = kLinear;
    stack->defaultScaleAnimationDelay = 0;
    stack->defaultScaleAnimationDuration = 0.2f;
    bus->OnRemoveFromResDropDisplayer(stack, P::RemoveParameters(a, 1, &Layout(pile)));
    // The first model already occupies slot 0 of the pile, so this one gets slot 1, and it starts
    // there at scale zero.
    EXPECT_EQ(m[0]->transform->parent(), SlotOf(pile, 1));
    EXPECT_EQ(m[0]->transform->localScale(), Vector3::zero());
    Step(6, 0.05f);
    EXPECT_NEAR(m[0]->transform->localScale().x, 1.0f, 1e-4f);
    EXPECT_TRUE(stack->currentModels.empty());
}

// A target overrides the layout's world position, and a null target restores the local pose it was
// built with, (0, 1, 0) under the displayer. A frame is stepped after each change before the pose
// is read. Nothing is stacked, so the vacant position is that of slot 0.
TEST_F(ResDropDisplayerTest, TheLayoutFollowsItsTargetAndReturnsToItsDefaultPose) {
    engine::Transform& target = activeScene().CreateGameObject("Hand").transform();
    target.set_position({3, 2, 1});
    bus->OnSetResDropDisplayerBenderPos(stack, &target);
    Step(1);
    EXPECT_EQ(Layout(stack).transform().position(), Vector3(3, 2, 1));
    bus->OnSetResDropDisplayerBenderPos(stack, nullptr);
    Step(1);
    EXPECT_EQ(Layout(stack).transform().localPosition(), Vector3(0, 1, 0));
    EXPECT_EQ(bus->GetResDropDisplayVacantCollectPos(stack), SlotOf(stack, 0));
}

// Needs no fixture, since the animation is advanced by hand. The flight goes from x = 0 to x = 4
// in 1 s after a 0.2 s delay, with a height curve that peaks halfway and a scale curve that
// follows progress.
TEST(ParabolaAnimationTest, FliesToItsEndPointAndFinishesOnce) {
    engine::GameObject go("Flying");
    go.transform().set_position({0, 0, 0});
    int finished = 0;
    const engine::AnimationCurve arc{{0, 0}, {0.5f, 1}, {1, 0}};
    game::ResDropTransferAnimation::ParabolaAnimation anim(go.transform(), {4, 0, 0}, 1.0f, kLinear, arc, kLinear,
                                                           [&](engine::Transform* model) {
                                                               EXPECT_EQ(model, &go.transform());
                                                               ++finished;
                                                           },
                                                           0.2f);
    // This update is longer than the delay, and the 0.05 s left over is not carried into the
    // flight: the next 0.5 s gives x = 4 * 0.5 = 2, not 2.2.
    anim.Update(0.25f);
    EXPECT_EQ(go.transform().position(), Vector3(0, 0, 0)) << "still waiting out its delay";
    anim.Update(0.5f);
    EXPECT_NEAR(go.transform().position().x, 2.0f, 1e-4f);
    EXPECT_GT(go.transform().position().y, 0.5f);
    EXPECT_NEAR(go.transform().localScale().x, 0.5f, 1e-4f);
    // Progress would reach 1.1 here. It stops at 1, and the landing callback runs in this update
    // and not again in the next one.
    anim.Update(0.6f);
    EXPECT_NEAR(go.transform().position().x, 4.0f, 1e-3f) << "progress is clamped to the end point";
    EXPECT_EQ(finished, 1);
    anim.Update(0.5f);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(anim.IsFinished());
}

// Targets destroyed in the middle of a move: the frame after reads nothing of them.

TEST_F(ResDropDisplayerTest, AFlightWhoseModelIsDestroyedMovesNothingAndStillLandsOnTime) {
    engine::GameObject& go = activeScene().CreateGameObject("Flying");
    std::vector<engine::Transform*> landed;
    game::ResDropTransferAnimation::ParabolaAnimation flight(
        go.transform(), {4, 0, 0}, 1.0f, kLinear, kZero, kLinear,
        [&](engine::Transform* model) { landed.push_back(model); }, 0.0f);
    flight.Update(0.5f);
    engine::DestroyImmediate(go);
    flight.Update(0.25f);
    EXPECT_TRUE(landed.empty()) << "a payment waiting for the landing still waits for its time";
    flight.Update(0.5f);
    EXPECT_EQ(landed, (std::vector<engine::Transform*>{nullptr})) << "landed once, told the model is gone";
    EXPECT_TRUE(flight.IsFinished());
}

// The end point is read afresh while the target lives: halfway to x = 4 gives 2, and three
// quarters of the way to x = 8 gives 6. Once the target is destroyed the last position seen, 8,
// stays the end point, so the item still arrives and the callback still runs.
TEST_F(ResDropDisplayerTest, DropPhasesSkipADestroyedModelAndACollectEndsWhereItsTargetWasLastSeen) {
    engine::Transform& item = activeScene().CreateGameObject("Item").transform();
    engine::GameObject& hand = activeScene().CreateGameObject("Hand");
    hand.transform().set_position({4, 0, 0});
    game::ObjectDropAnimation_Collect collect;
    collect.duration = 1.0f;
    collect.curvePos = kLinear;
    collect.curvePosExtraY = kZero;
    int done = 0;
    collect.Init(&item, {0, 0, 0}, &hand.transform(), nullptr, nullptr, 0.0f, [&] { ++done; });
    collect.OnUpdate(0.5f);
    EXPECT_NEAR(item.position().x, 2.0f, 1e-4f);
    hand.transform().set_position({8, 0, 0});
    collect.OnUpdate(0.25f);
    EXPECT_NEAR(item.position().x, 6.0f, 1e-4f) << "the flight follows its moving target";
    engine::DestroyImmediate(hand);
    collect.OnUpdate(0.25f);
    EXPECT_NEAR(item.position().x, 8.0f, 1e-4f);
    collect.OnUpdate(0.1f);
    EXPECT_EQ(done, 1);

    engine::GameObject& model = activeScene().CreateGameObject("Model", &item);
    game::ObjectDropAnimation_Idle idle;
    // The bobbing is applied to the child model, not to the item. Losing the child therefore
    // leaves the idle phase running.
    idle.Init(&item, item.position(), item.position(), &model.transform(), nullptr, nullptr, [] {});
    idle.OnUpdate(0.1f);
    EXPECT_NE(model.transform().localPosition(), Vector3::zero()) << "the model bobs";
    engine::DestroyImmediate(model);
    idle.OnUpdate(0.1f);
    EXPECT_FALSE(idle.IsDone);

    item.set_position({1, 2, 3});
    game::ObjectDropAnimation_Hide hide;
    hide.Init(&item, item.position(), item.position(), [] {});
    hide.OnUpdate(0.1f);
    // The item is destroyed last because the earlier phases in this test work on it too.
    engine::DestroyImmediate(item.gameObject());
    hide.OnUpdate(0.1f);
    EXPECT_EQ(hide.EndPos(), Vector3(1, 2, 3)) << "a hide without its item ends where it began";
}

TEST_F(ResDropDisplayerTest, AFlyInWhoseSlotOrLayoutIsDestroyedEndsWhereTheSlotWasWithoutSlottingTheModel) {
    bus->OnAddToResDropDisplayer(stack, P::AddParameters(a, 2));
    const std::vector<Entity*> m = Models(stack);
    // The newest model, m[1], flies towards slot 0 of the pile. Two steps leave it in mid-flight
    // when the slot is destroyed.
    bus->OnRemoveFromResDropDisplayer(stack, P::RemoveParameters(a, 1, &Layout(pile)));
    Step(2, 0.05f);
    // Taken before the slot is destroyed, as its transform cannot be read afterwards.
    const Vector3 slotPos = SlotOf(pile, 0)->position();
    engine::DestroyImmediate(SlotOf(pile, 0)->gameObject());
    Step(6, 0.05f);
    EXPECT_EQ(m[1]->transform->parent(), nullptr);
    EXPECT_NEAR((m[1]->transform->position() - slotPos).magnitude(), 0.0f, 1e-4f);
    EXPECT_TRUE(stack->currentAnimations.empty());
    // The dead slot counts as taken, so the search for a vacant one passes over it and gives slot
    // 1 to the next model.
    EXPECT_FALSE(Layout(pile).Slots()[0].IsFree()) << "a destroyed slot takes no model";
    EXPECT_EQ(Layout(pile).GetVacantSlot().Transform.get(), SlotOf(pile, 1));

    // The whole layout of the target goes while the next model is on its way.
    bus->OnRemoveFromResDropDisplayer(stack, P::RemoveParameters(a, 1, &Layout(pile)));
    Step(2, 0.05f);
    engine::DestroyImmediate(Layout(pile).gameObject());
    Step(6, 0.05f);
    EXPECT_EQ(m[0]->transform->parent(), nullptr);
    EXPECT_TRUE(stack->currentAnimations.empty());
}

// A model destroyed while it sits in the stack leaves no entry behind: neither a frame in between
// nor a removal at once reads it, and the removal takes the models still there.
class DestroyedStackedModelTest : public ResDropDisplayerTest, public ::testing::WithParamInterface<bool> {};

TEST_P(DestroyedStackedModelTest, LeavesNoEntryBehind) {
    const bool frameBetween = GetParam();
    bus->OnAddToResDropDisplayer(stack, P::AddParameters(a, 3));
    const std::vector<Entity*> m = Models(stack);
    ASSERT_EQ(m.size(), 3u);
    // From here on m[1] may not be read; the checks below compare or follow only m[0] and m[2].
    engine::DestroyImmediate(*m[1]->sceneObject);
    if (frameBetween) {
        Step(1, 0.05f);
        EXPECT_EQ(Models(stack), (std::vector<Entity*>{m[0], m[2]}));
    }
    // Asks for three although two are left; the request takes what is there. The newest, m[2],
    // gets slot 0 of the pile and m[0] gets slot 1.
    bus->OnRemoveFromResDropDisplayer(stack, P::RemoveParameters(a, 3, &Layout(pile)));
    EXPECT_TRUE(stack->currentModels.empty());
    Step(10, 0.05f);
    EXPECT_TRUE(stack->currentAnimations.empty());
    EXPECT_EQ(m[2]->transform->parent(), SlotOf(pile, 0)) << "the newest still there flies first";
    EXPECT_EQ(m[0]->transform->parent(), SlotOf(pile, 1));
}

INSTANTIATE_TEST_SUITE_P(Removal, DestroyedStackedModelTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "AfterAFrame" : "AtOnce"; });

// Only the flight still knows the model here, so the flight itself has to notice the loss and
// release the slot. Just 0.1 s of the 0.2 s have passed at the end, which shows that it does not
// wait for the landing time.
TEST_F(ResDropDisplayerTest, AModelDestroyedOnItsWayIsDroppedAndItsReservedSlotFreed) {
    engine::Transform& from = activeScene().CreateGameObject("From").transform();
    from.set_position({0, 5, 0});
    bus->OnAddToResDropDisplayer(stack, P::AddParameters_PosAnimated(a, 1, {&from}, 0.2f, kLinear, kZero));
    Entity* flying = Models(stack)[0];
    Step(1, 0.05f);
    ASSERT_FALSE(Layout(stack).Slots()[0].IsFree());
    stack->currentModels.clear();  // the stack no longer lists it, as after a removal elsewhere
    engine::DestroyImmediate(*flying->sceneObject);
    Step(1, 0.05f);
    EXPECT_TRUE(stack->currentAnimations.empty());
    EXPECT_TRUE(Layout(stack).Slots()[0].IsFree());
}

}  // namespace
