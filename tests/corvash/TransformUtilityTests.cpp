/*
 * Checks helpers that work on live engine objects: moving and turning transforms, finding the
 * edges of a box, and writing animator parameters. The scene tests create their objects in the
 * callback given to Boot, keep a pointer, and act on it after Boot returns. Later steps in a test
 * often start from the values earlier ones left, so their order matters. The random parameter test
 * needs no scene and seeds the generator itself.
 */
#include <gtest/gtest.h>

#include <set>

#include "corvash/BoxCollider2DUtility.h"
#include "corvash/GameplayUtilityClass.h"
#include "corvash/TransformUtility.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "support/EngineFixture.h"

namespace corvash {
namespace {

using engine::Vector2;
using engine::Vector3;

// A failed check is reported at the lines of this helper, so the text passed in is what tells
// which step went wrong. The tolerance is applied to each component on its own.
void ExpectNear(Vector3 got, Vector3 want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 1e-4f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-4f) << what;
    EXPECT_NEAR(got.z, want.z, 1e-4f) << what;
}

class EngineUtilityFixture : public zx::test::EngineFixture {};

TEST_F(EngineUtilityFixture, TransformUtilityChangesOneComponentAndKeepsTheOthers) {
    engine::Transform* child = nullptr;
    Boot([&](engine::Scene& s) {
        auto& parent = s.CreateGameObject("Parent");
        // The offset makes world and local x differ by 10, so a helper that works in the wrong
        // space gives a wrong number. The parent is neither turned nor scaled, which keeps the
        // other axes equal in both spaces.
        parent.transform().set_position({10.0f, 0.0f, 0.0f});
        child = &s.CreateGameObject("Child").transform();
        child->SetParent(&parent.transform(), false);
    });
    engine::Transform& t = *child;
    t.set_localPosition({1.0f, 2.0f, 3.0f});

    TransformUtility::SetPosY(t, 5.0f);
    ExpectNear(t.position(), {11.0f, 5.0f, 3.0f}, "SetPosY");
    // World x 0 under a parent at 10 means local x -10, while y and z keep their values.
    TransformUtility::SetPosX(t, 0.0f);
    ExpectNear(t.localPosition(), {-10.0f, 5.0f, 3.0f}, "SetPosX works in world space");
    TransformUtility::SetLocalPosX(t, 1.0f);
    TransformUtility::SetLocalPosZ(t, -3.0f);
    ExpectNear(t.localPosition(), {1.0f, 5.0f, -3.0f}, "SetLocalPos");
    // World and local steps are mixed on purpose: from local (1, 5, -3) the world x goes from 11
    // to 13, y from 5 to 6 and z from -3 to -2.
    TransformUtility::IncrementPosX(t, 2.0f);
    TransformUtility::IncrementLocalPosY(t, 1.0f);
    TransformUtility::IncrementPosZ(t, 1.0f);
    ExpectNear(t.position(), {13.0f, 6.0f, -2.0f}, "Increment");

    t.set_localEulerAngles({0.0f, 0.0f, 45.0f});
    // The 90 degrees are added to the 45 already there. Setting y afterwards must leave this 135
    // in place.
    TransformUtility::IncrementLocalEulerZ(t, 90.0f);
    ExpectNear(t.localEulerAngles(), {0.0f, 0.0f, 135.0f}, "IncrementLocalEulerZ");
    TransformUtility::SetLocalEulerY(t, 30.0f);
    ExpectNear(t.localEulerAngles(), {0.0f, 30.0f, 135.0f}, "SetLocalEulerY");
}

TEST_F(EngineUtilityFixture, Look2DAndGetAngle) {
    engine::Transform* t = nullptr;
    Boot([&](engine::Scene& s) { t = &s.CreateGameObject("Looker").transform(); });
    // The position has to be set first, because the look direction is measured from it.
    t->set_position({1.0f, 1.0f, 0.0f});
    // The target lies straight up, at 90 degrees. The last argument is taken off that angle, so
    // the result is 0 and no rotation remains. It suits an object whose picture points up instead
    // of right.
    TransformUtility::Look2D(*t, {1.0f, 4.0f}, 90.0f);
    EXPECT_NEAR(engine::Quaternion::Angle(t->rotation(), engine::Quaternion::identity()), 0.0f, 1e-3f);
    TransformUtility::Look2D(*t, {0.0f, 1.0f}, 0.0f);
    ExpectNear(t->right(), {-1.0f, 0.0f, 0.0f}, "x axis points at the target");
    EXPECT_NEAR(TransformUtility::GetAngle({0.0f, 0.0f}, {1.0f, 1.0f}), 45.0f, 1e-4f);
    // The angle belongs to the direction from the first point to the second, here (-1, 0), so
    // swapping the arguments turns it by half a circle.
    EXPECT_NEAR(TransformUtility::GetAngle({1.0f, 0.0f}, {0.0f, 0.0f}), 180.0f, 1e-4f);
}

TEST_F(EngineUtilityFixture, BoxEdgesUsePositionSizeAndLocalScale) {
    engine::BoxCollider* box = nullptr;
    engine::BoxCollider* scaled = nullptr;
    Boot([&](engine::Scene& s) {
        box = &s.CreateGameObject("Box").AddComponent<engine::BoxCollider>();
        box->size = {4.0f, 2.0f, 1.0f};
        auto& go = s.CreateGameObject("Scaled");
        go.transform().set_position({1.0f, 1.0f, 7.0f});
        // The size 4 by 2 scaled by 2 and 3 is 8 by 6. Half of that around (1, 1) puts the right
        // edge at 5, the left at -3, the top at 4 and the bottom at -2.
        go.transform().set_localScale({2.0f, 3.0f, 1.0f});
        scaled = &go.AddComponent<engine::BoxCollider>();
        scaled->size = {4.0f, 2.0f, 1.0f};
        scaled->center = {9.0f, 9.0f, 9.0f};  // the offset is not used
    });
    EXPECT_EQ(BoxCollider2DUtility::GetRightPos(*box), Vector2(2.0f, 0.0f));
    EXPECT_EQ(BoxCollider2DUtility::GetTopPos(*box), Vector2(0.0f, 1.0f));
    EXPECT_EQ(BoxCollider2DUtility::GetLeftPos(*box), Vector2(-2.0f, 0.0f));
    EXPECT_EQ(BoxCollider2DUtility::GetBottomPos(*box), Vector2(0.0f, -1.0f));
    EXPECT_EQ(BoxCollider2DUtility::GetTopRightPos(*scaled), Vector2(5.0f, 4.0f));
    EXPECT_EQ(BoxCollider2DUtility::GetTopLeftPos(*scaled), Vector2(-3.0f, 4.0f));
    EXPECT_EQ(BoxCollider2DUtility::GetBottomLeftPos(*scaled), Vector2(-3.0f, -2.0f));
    EXPECT_EQ(BoxCollider2DUtility::GetBottomRightPos(*scaled), Vector2(5.0f, -2.0f));
    EXPECT_EQ(BoxCollider2DUtility::GetScaledSize(*scaled), Vector2(8.0f, 6.0f));
}

// Builds a controller with one parameter of each kind and gives it to an animator in a fresh
// scene. The animator receives only the address, so the controller is a member that lasts for the
// whole test body.
class AnimatorParameterTest : public zx::test::EngineFixture {
protected:
    void SetUp() override {
        using Type = engine::AnimatorControllerParameterType;
        for (auto [name, type] : {std::pair{"speed", Type::Float}, {"count", Type::Int}, {"happy", Type::Bool},
                                  {"jump", Type::Trigger}}) {
            engine::AnimatorControllerParameter p;
            p.name = name;
            p.type = type;
            controller_.parameters.push_back(p);
        }
        // The parameter list is filled before this call, and the call is made before an animator
        // gets the controller.
        controller_.OnLoaded();
        Boot([this](engine::Scene& s) {
            animator_ = &s.CreateGameObject("Animated").AddComponent<engine::Animator>();
            animator_->runtimeAnimatorController = &controller_;
        });
    }
    engine::AnimatorController controller_;
    engine::Animator* animator_ = nullptr;
};

TEST_F(AnimatorParameterTest, StaticParametersSetTheirKind) {
    using P = GameplayUtilityClass::AnimatorParameterStatic;
    // The type of the second argument picks the kind, and leaving it out makes a trigger. Writing
    // 7.0f for 7 would therefore turn count into a Float parameter.
    P speed("speed", 2.5f), count("count", 7), happy("happy", true), jump("jump");
    EXPECT_EQ(speed.Type(), P::DataType::Float);
    EXPECT_EQ(count.Type(), P::DataType::Int);
    EXPECT_EQ(happy.Type(), P::DataType::Bool);
    EXPECT_EQ(jump.Type(), P::DataType::Trigger);

    // Run before Init on purpose: the write has no effect and reports nothing, so a forgotten Init
    // shows up only as a value that never changes.
    speed.SetParam(*animator_);
    EXPECT_EQ(animator_->GetFloat("speed"), 0.0f) << "without Init the hash names no parameter";

    for (P* p : {&speed, &count, &happy, &jump}) {
        p->Init();
        EXPECT_EQ(p->hash, engine::Animator::StringToHash(p->ParamName()));
        p->SetParam(*animator_);
    }
    EXPECT_EQ(animator_->GetFloat("speed"), 2.5f);
    EXPECT_EQ(animator_->GetInteger("count"), 7);
    EXPECT_TRUE(animator_->GetBool("happy"));
    // A trigger that has been set and not yet used up reads as true through GetBool.
    EXPECT_TRUE(animator_->GetBool("jump"));
}

TEST_F(AnimatorParameterTest, TrySetParamOnlyForItsSetterName) {
    GameplayUtilityClass::AnimatorParameterStatic count("count", 3);
    count.setterName = "OnCount";
    count.Init();
    // The name is compared first, and on a mismatch nothing is written. The return value tells
    // whether the parameter was set.
    EXPECT_FALSE(count.TrySetParam(*animator_, "OnOther"));
    EXPECT_EQ(animator_->GetInteger("count"), 0);
    EXPECT_TRUE(count.TrySetParam(*animator_, "OnCount"));
    EXPECT_EQ(animator_->GetInteger("count"), 3);
}

TEST(AnimatorParameterRandom, DrawsFromItsRangeOrList) {
    using R = GameplayUtilityClass::AnimatorParameterRandom;
    // A fixed seed gives the same draws in each run, so the limits on random results below do not
    // fail now and then.
    engine::Random::InitState(12345);

    // Passing a list does not switch the mode: the parameter still draws from its range until List
    // is chosen, as is done for the second one below.
    R between("count", std::vector<int>{});
    EXPECT_EQ(between.Type(), R::DataType::Float) << "the kind stays the default until authored";
    EXPECT_EQ(between.numberRandomMode, R::NumberRandomMode::Between);
    // The same pair style means different things per kind: the int range leaves out its upper end,
    // so {2, 5} gives 2, 3 and 4, while the float checks accept both ends.
    between.intRandomBetween = {2, 5};
    between.floatRandomBetween = {-1.0f, 1.0f};
    std::set<int> ints;
    for (int i = 0; i < 300; ++i) {
        ints.insert(between.IntValue());
        const float f = between.FloatValue();
        EXPECT_GE(f, -1.0f);
        EXPECT_LE(f, 1.0f);
    }
    EXPECT_EQ(ints, (std::set<int>{2, 3, 4})) << "y is excluded";

    R list("speed", std::vector<float>{0.5f, 1.5f});
    list.numberRandomMode = R::NumberRandomMode::List;
    // The mode is shared by both kinds, so after List is set the int values also come from their
    // list, although this parameter was built with floats.
    list.intRandomList = {7, 9};
    std::set<float> floats;
    std::set<int> picked;
    for (int i = 0; i < 100; ++i) {
        floats.insert(list.FloatValue());
        picked.insert(list.IntValue());
    }
    EXPECT_EQ(floats, (std::set<float>{0.5f, 1.5f}));
    EXPECT_EQ(picked, (std::set<int>{7, 9}));

    // For a Bool the number is the chance of true, so 0 never gives it and 1 does. For 1000 draws
    // at one half the spread is about 16 around 500, which puts 400 and 600 some six spreads away.
    R never("happy", 0.0f), always("happy", 1.0f), half("happy", 0.5f);
    int trues = 0;
    for (int i = 0; i < 1000; ++i) {
        EXPECT_FALSE(never.BoolValue());
        trues += half.BoolValue() ? 1 : 0;
    }
    EXPECT_TRUE(always.BoolValue());
    EXPECT_GT(trues, 400);
    EXPECT_LT(trues, 600);
}

}  // namespace
}  // namespace corvash
