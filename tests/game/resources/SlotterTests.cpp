/*
 * Checks how layouts place their slots, hand them out and bend them. Slots are child transforms
 * that hold one model each. A slot counts as free when it is available, has no model under it and
 * still exists, and compaction, vacancy and reservation rely on that. The bending tests use column
 * layouts whose slots move when the bend force changes, at once or through a timed routine.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"
#include "game/resources/Bender.h"
#include "game/resources/BenderAB.h"
#include "game/resources/Slotter.h"
#include "support/EngineFixture.h"

using engine::Vector3;
using game::Bender;
using game::BenderAB;
using game::Slotter;
using game::SlotterSlotMode;

namespace {

// Compares by component within 0.0001, since positions and rotations come out of float arithmetic.
void ExpectNear(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

class SlotterTest : public zx::test::EngineFixture {
protected:
    void SetUp() override { Boot([](engine::Scene&) {}); }

    // The flag is set after the component is added but before the first frame, which is when the
    // layout creates its slots. With false the layout comes back empty.
    template <class T = Slotter>
    T& Make(bool createAtStart = true) {
        engine::GameObject& go = activeScene().CreateGameObject("Layout");
        T& s = go.AddComponent<T>();
        s.createSlotsAtStart = createAtStart;
        Step(1);
        return s;
    }
    engine::Transform* Model() { return &activeScene().CreateGameObject("Model").transform(); }
};

// Rows hold 10 slots along x, a layer has 5 rows along z, and the spacing is 0.25. Slot 49 is
// column 9 of row 4, at x 2.25 and z 1.0; slot 50 opens the next layer at y 0.25.
TEST_F(SlotterTest, BoxLayersFillAlongXThenZAndStackUpwards) {
    Slotter& s = Make();
    ASSERT_EQ(s.Slots().size(), 10u);
    s.SetMaxCountAndCreateEnoughSlots(51);
    ASSERT_EQ(s.Slots().size(), 51u);
    ExpectNear(s.Slots()[9].Transform->localPosition(), {2.25f, 0, 0});
    ExpectNear(s.Slots()[10].Transform->localPosition(), {0, 0, 0.25f});
    ExpectNear(s.Slots()[49].Transform->localPosition(), {2.25f, 0, 1.0f});
    ExpectNear(s.Slots()[50].Transform->localPosition(), {0, 0.25f, 0});
    EXPECT_EQ(s.Slots()[50].Transform->gameObject().name(), "Slot_50");
    EXPECT_EQ(s.Slots()[50].Transform->parent(), &s.transform());
}

TEST_F(SlotterTest, SphereShellsRunFromTopToBottomAndGrowOutwards) {
    Slotter& s = Make(false);
    s.slotMode = engine::Poly<SlotterSlotMode::SlotMode>(std::make_unique<SlotterSlotMode::SlotMode_Sphere>());
    // The new mode gets its parent transform before any slot is created through it.
    s.slotMode->Init(&s.transform());
    s.SetMaxCountAndCreateEnoughSlots(17);
    ExpectNear(s.Slots()[0].Transform->localPosition(), {0, 0.15f, 0});
    ExpectNear(s.Slots()[5].Transform->localPosition(), {0, -0.15f, 0});
    // The first shell has 6 slots at radius 0.15, the second 10 at 0.30, and slot 16 opens the
    // third at 0.45.
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(s.Slots()[i].Transform->localPosition().magnitude(), 0.15f, 1e-4f);
    for (int i = 6; i < 16; ++i) EXPECT_NEAR(s.Slots()[i].Transform->localPosition().magnitude(), 0.30f, 1e-4f);
    EXPECT_NEAR(s.Slots()[16].Transform->localPosition().magnitude(), 0.45f, 1e-4f);
    // Off the axis a slot faces outwards.
    const engine::Transform* side = s.Slots()[2].Transform.get();
    ExpectNear(side->localRotation() * Vector3::forward(), side->localPosition().normalized());
}

TEST_F(SlotterTest, CompactionMovesModelsDownPastReservedSlots) {
    Slotter& s = Make(false);
    s.SetMaxCountAndCreateEnoughSlots(6);
    auto& slots = s.Slots();
    engine::Transform *m0 = Model(), *m3 = Model(), *m5 = Model();
    s.InsertToSlot(m0, slots[0], true);
    // Unavailable although it is empty, so compaction must neither fill it nor free it.
    slots[2].IsAvailable = false;  // reserved
    s.InsertToSlot(m3, slots[3], true);
    s.InsertToSlot(m5, slots[5], true);
    // Changed after the insertion to show that moving a model resets its local position but keeps
    // its scale.
    m5->set_localScale({2, 2, 2});
    // Works from the front: the model in slot 3 goes to slot 1, slot 2 is passed over, and the
    // model in slot 5 goes to slot 3, which has just become empty.
    s.CompactSlots();
    EXPECT_EQ(m0->parent(), slots[0].Transform);
    EXPECT_EQ(m3->parent(), slots[1].Transform);
    EXPECT_EQ(m5->parent(), slots[3].Transform);
    ExpectNear(m5->localPosition(), Vector3::zero());
    ExpectNear(m5->localScale(), {2, 2, 2});
    EXPECT_FALSE(slots[2].IsAvailable);
    EXPECT_EQ(slots[2].Transform->childCount(), 0);
    EXPECT_TRUE(slots[4].IsFree());
    EXPECT_TRUE(slots[5].IsFree());
    // Slots 0, 1 and 3 hold models and 2 is reserved, so 4 is the first free one.
    EXPECT_EQ(&s.ReserveSlot(), &slots[4]);
}

TEST_F(SlotterTest, VacancyAndReservationGrowTheLayoutByOneSlot) {
    Slotter& full = Make();
    for (int i = 0; i < 10; ++i) full.ReserveAndInsertToSlot(Model(), true);
    // A plain insertion fails on a full layout and does not grow it, while asking for a vacant
    // slot does.
    EXPECT_FALSE(full.TryInsertToSlot(Model(), true));
    // Keeps the transform and not the slot itself, because the list of slots can grow between
    // calls.
    engine::Transform* vacant = full.GetVacantSlot().Transform.get();
    EXPECT_EQ(full.Slots().size(), 11u);
    EXPECT_EQ(vacant, full.Slots()[10].Transform);
    EXPECT_EQ(full.GetVacantSlot().Transform, vacant) << "a vacancy is not reserved";

    full.ReleaseSlot(full.Slots()[3].Transform.get());
    // A release alone does not free the slot; its model has to leave as well.
    EXPECT_FALSE(full.Slots()[3].IsFree()) << "released while its model is still its child";
    full.ReleaseSlot(Model());  // not a slot: nothing changes
    EXPECT_TRUE(full.Slots()[10].IsFree());

    // On an empty layout both calls end with 11 slots, but a vacancy is answered with the last one
    // and a reservation with the first.
    Slotter& empty = Make(false);
    EXPECT_TRUE(empty.Slots().empty());
    engine::Transform* first = empty.GetVacantSlot().Transform.get();
    EXPECT_EQ(first, empty.Slots().back().Transform);
    EXPECT_EQ(empty.Slots().size(), 11u);
    Slotter& empty2 = Make(false);
    engine::Transform* reserved = empty2.ReserveSlot().Transform.get();
    EXPECT_EQ(reserved, empty2.Slots().front().Transform);
    EXPECT_EQ(empty2.Slots().size(), 11u);
    EXPECT_FALSE(empty2.Slots().front().IsAvailable);
}

TEST_F(SlotterTest, ADestroyedSlotHoldsNothingAndCompactionAndVacancyPassIt) {
    Slotter& s = Make();
    engine::Transform* first = Model();
    engine::Transform* third = Model();
    s.InsertToSlot(first, s.Slots()[0], true);
    s.InsertToSlot(third, s.Slots()[2], true);
    // Destroys the slot's object but leaves its entry in the list, so the indices of the others do
    // not shift.
    engine::DestroyImmediate(s.Slots()[1].Transform->gameObject());
    EXPECT_FALSE(s.Slots()[1].IsFree());
    s.CompactSlots();
    EXPECT_EQ(third->parent(), s.Slots()[2].Transform.get()) << "not moved into the destroyed slot";
    // Slots 0 and 2 hold models and 1 is destroyed, so 3 is the first vacancy.
    EXPECT_EQ(s.GetVacantSlot().Transform.get(), s.Slots()[3].Transform.get());
    s.DeleteSlots();
    EXPECT_TRUE(s.Slots().empty());
}

TEST_F(SlotterTest, BenderColumnsBendByCurveAndSignRule) {
    Bender& b = Make<Bender>();
    ASSERT_EQ(b.Slots().size(), 10u);
    b.maxRowCount = 4;
    // The ten slots were laid out before the row count changed, so they are dropped and built
    // again.
    b.DeleteSlots();
    b.SetMaxCount(6);
    // With 4 slots to a column, slot 5 is the second one in the second column: one step of 0.25 up
    // and one back.
    ExpectNear(b.Slots()[5]->localPosition(), {0, 0.25f, -0.25f});
    // A curve fixed at 1 makes the bend the same at any height, so the numbers below follow from
    // the force alone.
    b.bendCurve = engine::AnimationCurve::Constant(0, 1, 1);
    b.bendPosZType = Bender::NumberType::Minus;
    b.SetBendForce(2.0f);
    // bend 2: y offset 2 x -0.2, z offset -|2 x 1|, tilt 60 degrees about x.
    ExpectNear(b.Slots()[5]->localPosition(), {0, 0.25f - 0.4f, -0.25f - 2.0f});
    EXPECT_NEAR(b.Slots()[5]->localEulerAngles().x, 60.0f, 1e-3f);
    // 2 x -1 is -2, and the Plus rule turns it into 2.
    EXPECT_FLOAT_EQ(Bender::CalculateBendPos(2, -1.0f, 1.0f, 0.5f, Bender::NumberType::Plus), 2.0f);
}

TEST_F(SlotterTest, BendRoutineStartsOnceUntilStopped) {
    BenderAB& b = Make<BenderAB>();
    b.bendCurve = engine::AnimationCurve::Constant(0, 1, 1);
    b.bendToADuration = 0.5f;
    b.bendToAElastic = engine::AnimationCurve::EaseInOut(0, 0, 1, 4);
    b.bendForce = 1.0f;
    b.SetBendForceToA();
    // Five frames of 0.05 s are 0.25 s, half of the bend's duration, so the force is still on its
    // way to 4.
    Step(5, 0.05f);
    const float mid = b.BendForce();
    EXPECT_GT(mid, 1.0f);
    EXPECT_LT(mid, 4.0f);
    b.SetBendForceToA();  // still held: no second routine
    // Another second takes the routine past its end, and the force stays at 4, the curve's last
    // value.
    Step(20, 0.05f);
    EXPECT_NEAR(b.BendForce(), 4.0f, 1e-3f);
    b.StopBendForceToA();
    // From 0, any growth after the next call shows that a new routine is running.
    b.bendForce = 0;
    b.SetBendForceToA();
    Step(1, 0.05f);
    EXPECT_GT(b.BendForce(), 0.0f) << "after a stop the routine starts again";
    EXPECT_LT(b.BendForce(), 1.0f);
}

}  // namespace
