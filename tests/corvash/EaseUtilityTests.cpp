/*
 * Checks that the forms of each easing curve agree with each other and with known values, and that
 * the 2D tween routines apply those curves to transforms over time. The pure curve tests need no
 * engine: a table ties each enum value to its free functions and its factory, and one loop
 * compares them. The tween tests boot a small scene, start a routine on a host behaviour and
 * advance it with fixed frame steps. Positions are then compared exactly, which works because the
 * step and the fractions used are exact in binary.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "corvash/CorAnimUtility2D.h"
#include "corvash/EaseUtility.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Scene.h"
#include "support/EngineFixture.h"

namespace corvash {
namespace {

using Ease = EaseUtility::Ease;
using EaseType = EaseUtility::EaseType;
using Param = EaseUtility::EaseParameter;

using ParamEval = float (*)(const Param&);
using FloatsEval = float (*)(float, float, float, float, float);
using Factory = Ease (*)(float, float, float, float);

// One row per curve. The agreement test demands bit-equal results from the columns, so a new curve
// must behave the same through its enum value, both function forms and its factory.
struct Curve {
    EaseType type;
    // The pointer type selects the overload: the Linear row names LinearEvaluate twice, and this
    // column takes the one with the parameter struct while the next takes the one with five
    // floats.
    ParamEval byParam;
    FloatsEval byFloats;
    Factory factory;
};

const std::vector<Curve>& Curves() {
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    static const std::vector<Curve> all = {
        {EaseType::Linear, &EaseUtility::LinearEvaluate, &EaseUtility::LinearEvaluate, &Ease::Linear},
        {EaseType::SineIn, &EaseUtility::SineInEvaluate, &EaseUtility::InSineEvaluate, &Ease::InSine},
        {EaseType::SineOut, &EaseUtility::SineOutEvaluate, &EaseUtility::OutSineEvaluate, &Ease::OutSine},
        {EaseType::Sine, &EaseUtility::SineEvaluate, &EaseUtility::InOutSineEvaluate, &Ease::InOutSine},
        {EaseType::QuadIn, &EaseUtility::QuadInEvaluate, &EaseUtility::InQuadEvaluate, &Ease::InQuad},
        {EaseType::QuadOut, &EaseUtility::QuadOutEvaluate, &EaseUtility::OutQuadEvaluate, &Ease::OutQuad},
        {EaseType::Quad, &EaseUtility::QuadEvaluate, &EaseUtility::InOutQuadEvaluate, &Ease::InOutQuad},
        {EaseType::ElasticIn, &EaseUtility::ElasticInEvaluate, &EaseUtility::InElasticEvaluate, &Ease::InElastic},
        {EaseType::ElasticOut, &EaseUtility::ElasticOutEvaluate, &EaseUtility::OutElasticEvaluate, &Ease::OutElastic},
        {EaseType::Elastic, &EaseUtility::ElasticEvaluate, &EaseUtility::InOutElasticEvaluate, &Ease::InOutElastic},
        {EaseType::BounceIn, &EaseUtility::BounceInEvaluate, &EaseUtility::InBounceEvaluate, &Ease::InBounce},
        {EaseType::BounceOut, &EaseUtility::BounceOutEvaluate, &EaseUtility::OutBounceEvaluate, &Ease::OutBounce},
        {EaseType::Bounce, &EaseUtility::BounceEvaluate, &EaseUtility::InOutBounceEvaluate, &Ease::InOutBounce},
    };
    return all;
}

TEST(EaseUtility, LinearHoldsItsEndValuesOutsideTheSpan) {
    // The arguments are start time, start value, end time and end value. Time 1 is halfway through
    // 0 to 2, so the value is 10 + 0.5 * 10 = 15.
    Ease e(0.0f, 10.0f, 2.0f, 20.0f, EaseType::Linear);
    EXPECT_FLOAT_EQ(e.Evaluate(-1.0f), 10.0f);
    EXPECT_FLOAT_EQ(e.Evaluate(1.0f), 15.0f);
    EXPECT_FLOAT_EQ(e.Evaluate(3.0f), 20.0f);
}

TEST(EaseUtility, EveryCurveAgreesAcrossItsFormsAndDependsOnlyOnNormalisedTime) {
    for (const Curve& c : Curves()) {
        SCOPED_TRACE(static_cast<int>(c.type));
        const Ease typed(2.0f, -3.0f, 4.0f, 7.0f, c.type);
        const Ease made = c.factory(2.0f, -3.0f, 4.0f, 7.0f);
        // The ends are compared exactly, not nearly: at or beyond either end each curve must give
        // the stored end value itself, without rounding left over from a sine or a power.
        EXPECT_EQ(typed.Evaluate(2.0f), -3.0f);
        EXPECT_EQ(typed.Evaluate(1.0f), -3.0f);
        EXPECT_EQ(typed.Evaluate(4.0f), 7.0f);
        EXPECT_EQ(typed.Evaluate(9.0f), 7.0f);
        for (float t : {0.05f, 0.2f, 0.37f, 0.5f, 0.63f, 0.8f, 0.95f}) {
            // Maps the normalised t onto the span 2 to 4, so t = 0.5 becomes time 3.
            const float now = 2.0f + 2.0f * t;
            const float v = typed.Evaluate(now);
            EXPECT_EQ(made.Evaluate(now), v);
            EXPECT_EQ(c.byParam(Param(2.0f, -3.0f, 4.0f, 7.0f, now)), v);
            EXPECT_EQ(c.byFloats(2.0f, -3.0f, 4.0f, 7.0f, now), v);
            // The same t on the spans 5 to 6 and 0 to 1 must give the same value. Adding 5 costs
            // some low bits of t, hence a tolerance here where the checks above are exact.
            EXPECT_NEAR(c.byFloats(5.0f, 0.0f, 6.0f, 1.0f, 5.0f + t), c.byFloats(0.0f, 0.0f, 1.0f, 1.0f, t), 1e-5f);
        }
    }
}

TEST(EaseUtility, KnownValues) {
    struct Case {
        EaseType type;
        float t;
        float expected;
    };
    // The in-out curves join two half-size copies. Quad at 0.25 is 2 * 0.25 * 0.25 = 0.125, and at
    // 0.75 it is 1 - 0.125 = 0.875. The in curves mirror the out curves: BounceIn at 0.5 is 1 -
    // 0.765625 = 0.234375, and Bounce at 0.25 is half of that.
    const Case cases[] = {
        {EaseType::Linear, 0.25f, 0.25f},      {EaseType::QuadIn, 0.5f, 0.25f},
        {EaseType::QuadOut, 0.5f, 0.75f},      {EaseType::Quad, 0.25f, 0.125f},
        {EaseType::Quad, 0.5f, 0.5f},          {EaseType::Quad, 0.75f, 0.875f},
        {EaseType::Sine, 0.5f, 0.5f},          {EaseType::SineIn, 0.5f, 0.29289322f},
        {EaseType::SineOut, 0.5f, 0.70710677f}, {EaseType::BounceOut, 0.5f, 0.765625f},
        {EaseType::BounceOut, 0.2f, 0.3025f},  {EaseType::BounceOut, 0.95f, 0.9845313f},
        {EaseType::BounceIn, 0.5f, 0.234375f}, {EaseType::Bounce, 0.5f, 0.5f},
        {EaseType::Bounce, 0.25f, 0.1171875f}, {EaseType::Elastic, 0.5f, 0.5f},
        {EaseType::ElasticOut, 0.1f, 1.25f},   {EaseType::ElasticIn, 0.9f, -0.25f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Ease(0.0f, 0.0f, 1.0f, 1.0f, c.type).Evaluate(c.t), c.expected, 1e-5f)
            << static_cast<int>(c.type) << " at " << c.t;
}

TEST(EaseUtility, ElasticOvershootsAndUndershoots) {
    float outMax = 0.0f, inMin = 0.0f;
    // Runs over 0.01 to 0.99 only, because the end points are held at 10 and 20 and could show no
    // overshoot.
    for (int i = 1; i < 100; ++i) {
        const float t = static_cast<float>(i) / 100.0f;
        outMax = std::max(outMax, EaseUtility::OutElasticEvaluate(0.0f, 10.0f, 1.0f, 20.0f, t));
        // Subtracting the start value 10 makes a negative result mean that the curve dipped below
        // its start.
        inMin = std::min(inMin, EaseUtility::InElasticEvaluate(0.0f, 10.0f, 1.0f, 20.0f, t) - 10.0f);
    }
    EXPECT_GT(outMax, 20.0f);
    EXPECT_LT(inMin, 0.0f);
}

TEST(EaseUtility, TypeOutsideTheEnumerationHasNoEvaluatorAndStaysAtTheStart) {
    // Without an evaluator the result is the start value 3, even in the middle of the span, and
    // nothing empty gets called.
    const Ease e(0.0f, 3.0f, 1.0f, 5.0f, static_cast<EaseType>(13));
    EXPECT_FALSE(e.OnEvaluate);
    EXPECT_EQ(e.Evaluate(0.5f), 3.0f);
    // A callable in place of the type receives the whole parameter set, and its result is returned
    // as it is: 0.25 * 2 = 0.5.
    const Ease custom(0.0f, 0.0f, 1.0f, 1.0f, [](const Param& p) { return p.timeNow * 2.0f; });
    EXPECT_EQ(custom.Evaluate(0.25f), 0.5f);
}

// An empty behaviour that serves only as the owner of the routines.
struct Host : engine::Behaviour {};

class CorAnimUtility2DTest : public zx::test::EngineFixture {
protected:
    static constexpr float kDt = 0.125f;  // exact in binary, so the elapsed times are exact

    void SetUp() override {
        Boot([this](engine::Scene& s) {
            host_ = &s.CreateGameObject("Host").AddComponent<Host>();
            auto& other = s.CreateGameObject("Other");
            other_ = &other.transform();
            // A depth other than 0 lets the tests see that a 2D move leaves z alone.
            other_->set_position({0.0f, 0.0f, 5.0f});
            auto& child = s.CreateGameObject("Child");
            // Under a parent at z 5 the child's local and world positions differ, so a mix-up of
            // the two spaces shows.
            child.transform().SetParent(other_, false);
            child_ = &child.transform();
        });
        Step(1, kDt);
    }
    // The scene owns these objects. The pointers are filled in while it boots.
    Host* host_ = nullptr;
    engine::Transform* other_ = nullptr;
    engine::Transform* child_ = nullptr;
};

TEST_F(CorAnimUtility2DTest, MovingToStepsUntilJustBeforeTheDurationAndKeepsZ) {
    // The routine takes its first step inside the call, which is why the position can be checked
    // before any frame has run.
    engine::RoutineHandle h =
        CorAnimUtility2D::MovingTo(*host_, {4.0f, 8.0f}, 0.5f, engine::RoutineHandle{}, EaseType::Linear, other_);
    EXPECT_EQ(other_->position(), engine::Vector3(0.0f, 0.0f, 5.0f)) << "first step at elapsed time 0";
    Step(1, kDt);
    EXPECT_EQ(other_->position(), engine::Vector3(1.0f, 2.0f, 5.0f));
    // Elapsed times 0.25 and 0.375 still move the object. At 0.5 the routine ends without writing,
    // so the object rests at three quarters of the way, (3, 6), and not at the target (4, 8).
    Step(4, kDt);
    EXPECT_EQ(other_->position(), engine::Vector3(3.0f, 6.0f, 5.0f)) << "the last step is at elapsed 0.375";
    EXPECT_FALSE(h.running());
}

TEST_F(CorAnimUtility2DTest, ZeroDurationLeavesTheObjectAndRestartStopsTheOldRoutine) {
    // With a duration of 0 even the first step at elapsed time 0 is no longer before the end, so
    // nothing is written.
    CorAnimUtility2D::MovingTo(*host_, {4.0f, 8.0f}, 0.0f, engine::RoutineHandle{}, EaseType::Linear, other_);
    Step(3, kDt);
    EXPECT_EQ(other_->position(), engine::Vector3(0.0f, 0.0f, 5.0f));

    engine::RoutineHandle first =
        CorAnimUtility2D::ScalingTo(*host_, {3.0f, 3.0f}, 1.0f, engine::RoutineHandle{}, EaseType::Linear, child_);
    // After two frames the first routine is at 0.25 of its second, so x has grown from 1 to 1.5.
    Step(2, kDt);
    const engine::Vector3 scale = child_->localScale();
    // Passing the old handle stops that routine first; otherwise both would write the same scale
    // each frame. The new one goes from 1.5 towards 1 and last writes at half time, which gives
    // 1.25.
    engine::RoutineHandle second =
        CorAnimUtility2D::ScalingTo(*host_, {1.0f, 1.0f}, 0.25f, first, EaseType::Linear, child_);
    EXPECT_FALSE(first.running());
    Step(4, kDt);
    EXPECT_FALSE(second.running());
    // The second routine starts from where the first one stopped, halfway after one step.
    EXPECT_FLOAT_EQ(child_->localScale().x, (scale.x + 1.0f) / 2.0f);
    EXPECT_EQ(child_->localScale().z, 1.0f);
}

TEST_F(CorAnimUtility2DTest, MovingLocallyToUsesTheLocalPositionAndTheHostsOwnByDefault) {
    child_->set_localPosition({1.0f, 1.0f, 2.0f});
    // One frame is half of 0.25 seconds and QuadIn turns 0.5 into 0.25, so x is 1 + 2 * 0.25 = 1.5
    // and y is 1 + 4 * 0.25 = 2. World z is the parent's 5 plus the local 2.
    CorAnimUtility2D::MovingLocallyTo(*host_, {3.0f, 5.0f}, 0.25f, engine::RoutineHandle{}, EaseType::QuadIn,
                                      child_);
    Step(1, kDt);
    EXPECT_EQ(child_->localPosition(), engine::Vector3(1.5f, 2.0f, 2.0f));
    EXPECT_EQ(child_->position(), engine::Vector3(1.5f, 2.0f, 7.0f));

    // No transform is passed, so the host's own one moves. Its last write is at half time, at x =
    // 1.
    CorAnimUtility2D::MovingTo(*host_, {2.0f, 0.0f}, 0.25f, engine::RoutineHandle{}, EaseType::Linear);
    Step(2, kDt);
    EXPECT_EQ(host_->transform().position(), engine::Vector3(1.0f, 0.0f, 0.0f));
}

TEST_F(CorAnimUtility2DTest, RoutineEndsWhenItsTransformIsDestroyed) {
    // This overload only creates the routine; Start gives it to the host. The host outlives the
    // child, so the routine has to end because its target is gone, not because its owner is.
    engine::RoutineHandle h =
        engine::Routines::Start(CorAnimUtility2D::MovingTo(*child_, {9.0f, 9.0f}, 5.0f, EaseType::Linear), host_);
    Step(1, kDt);
    engine::Destroy(child_->gameObject());
    // Only a few frames of the five seconds have passed, so the routine cannot have ended by
    // running out of time.
    Step(2, kDt);
    EXPECT_FALSE(h.running());
}

}  // namespace
}  // namespace corvash
