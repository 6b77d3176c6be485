/*
 * Checks two pieces of UI support on a booted engine scene. The first plays bursts of icon copies
 * from an animator and follows them in fixed 0.02 s frames, so a frame count converts directly
 * into seconds. A plain test then samples the curve and direction helpers without an engine. The
 * last part snapshots a renderer's tint colours and mesh, changes the live values and checks what
 * a reset writes back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/FlyingIconAnimations.h"
#include "game/ui/FlyingIconAnimator.h"
#include "game/ui/MeshRuntime.h"
#include "support/EngineFixture.h"

namespace game {
namespace {

class FlyingIconTest : public zx::test::EngineFixture {
protected:
    // Puts the icon template in the template scene, and the two markers and the animator under one
    // canvas in the active scene. The template needs an Image, because the tests look for the
    // played sprite there.
    void SetUp() override {
        Boot([](engine::Scene&) {});
        engine::GameObject& t = engine::SceneManager::TemplateScene().CreateGameObject("Icon");
        t.AddComponent<engine::RectTransform>();
        t.AddComponent<engine::Image>();
        engine::GameObject& canvas = activeScene().CreateGameObject("Canvas");
        canvas.AddComponent<engine::RectTransform>();
        canvas.AddComponent<engine::Canvas>();
        auto marker = [&](const char* name, engine::Vector3 at) {
            engine::GameObject& go = activeScene().CreateGameObject(name, &canvas.transform());
            auto& rt = go.AddComponent<engine::RectTransform>();
            go.transform().set_position(at);
            return &rt;
        };
        start = marker("Start", {300, 500, 0});
        counter = marker("Counter", {900, 1800, 0});
        engine::GameObject& go = activeScene().CreateGameObject("Flyer", &canvas.transform());
        go.AddComponent<engine::RectTransform>();
        animator = &go.AddComponent<FlyingIconAnimator>();
        animator->iconPrefab = &t;
        animator->defaultInitialPos = start;
        animator->defaultTargetPos = counter;
    }
    // Works as a count of live copies because the fixture parents nothing else under the animator;
    // a helper child added to Flyer would shift the counts below.
    int Copies() const { return animator->transform().childCount(); }

    engine::Sprite icon;
    engine::RectTransform* start = nullptr;
    engine::RectTransform* counter = nullptr;
    FlyingIconAnimator* animator = nullptr;
};

TEST_F(FlyingIconTest, AtMostFifteenCopiesBurstFromTheDefaultStartAndVanishAtTheTarget) {
    // Zero and negative counts must leave no copy behind, so the later count of 15 comes from the
    // third call alone.
    animator->Play(0, &icon, {}, nullptr);
    animator->Play(-3, &icon, {}, nullptr);
    EXPECT_EQ(Copies(), 0);
    animator->Play(40, &icon, {}, nullptr);
    ASSERT_EQ(Copies(), 15);
    engine::GameObject& first = animator->transform().GetChild(0).gameObject();
    EXPECT_EQ(first.GetComponent<engine::Image>()->sprite, &icon);
    EXPECT_EQ(first.transform().position(), engine::Vector3(300, 500, 0));
    EXPECT_EQ(first.transform().localScale(), engine::Vector3::zero());

    // Every copy has gone between 1.1 and 1.3 s after the call.
    Step(54, 0.02f);  // 1.08 s
    EXPECT_EQ(Copies(), 15);
    Step(13, 0.02f);  // 1.34 s: the last possible end plus one frame
    EXPECT_EQ(Copies(), 0);
}

TEST_F(FlyingIconTest, TheFirstCopyBurstsAlongThePositiveXAxis) {
    // The explicit start (100, 200) replaces the marker at (300, 500), so y must stay 200 and x
    // may grow to 100 + 100 = 200.
    animator->Play(1, &icon, {100, 200}, counter);
    engine::GameObject& copy = animator->transform().GetChild(0).gameObject();
    // Until the move can start (0.6 s) the copy only goes right, towards 100 units off its start.
    float x = 100.0f;
    // x carries the previous frame's position, so the lower bound rises with the copy and a step
    // backwards fails. The 30 frames of 0.02 s cover the 0.6 s.
    for (int frame = 0; frame < 30; ++frame) {
        Step(1, 0.02f);
        const engine::Vector3 p = copy.transform().position();
        EXPECT_FLOAT_EQ(p.y, 200.0f) << "frame " << frame;
        EXPECT_GE(p.x, x) << "frame " << frame;
        EXPECT_LE(p.x, 200.0f) << "frame " << frame;
        x = p.x;
    }
    EXPECT_GT(x, 185.0f) << "at least 0.4 s into its 0.5 s burst";
}

TEST(FlyingIconCurveTest, TheHalfEaseOutHoldsThenFalls) {
    const engine::AnimationCurve c = FlyingIconAnimations::CreateHalfEaseOut(0, 1, 1, 0);
    ASSERT_EQ(c.length(), 3);
    EXPECT_FLOAT_EQ(c[0].outTangent, 0.5f);
    EXPECT_FLOAT_EQ(c[1].inTangent, 0.5f);
    // The curve is still 1 at time 0.5 and reaches 0 at 1.0, so the fall lies in the second half.
    EXPECT_FLOAT_EQ(c.Evaluate(0.5f), 1.0f);
    EXPECT_FLOAT_EQ(c.Evaluate(1.0f), 0.0f);
    EXPECT_GT(c.Evaluate(0.25f), 0.9f);
    EXPECT_LT(c.Evaluate(0.9f), 0.5f);
    const engine::Vector2 v = FlyingIconAnimations::GetVectorFromDegrees(90);
    // 90 degrees gives (cos, sin) = (0, 1); the tolerance is needed because a quarter turn in
    // radians has no exact float value.
    EXPECT_NEAR(v.x, 0.0f, 1e-6f);
    EXPECT_NEAR(v.y, 1.0f, 1e-6f);
}

class MeshRuntimeTest : public zx::test::EngineFixture {
protected:
    void SetUp() override { Boot([](engine::Scene&) {}); }
};

TEST_F(MeshRuntimeTest, RestoresTheColourOfTheFirstMaterialAndTheMesh) {
    engine::Mesh original, swapped;
    engine::Material a, b;
    a.SetColor("_Tint", engine::Color::red());
    b.SetColor("_Tint", engine::Color::green());
    engine::GameObject& go = activeScene().CreateGameObject("Body");
    auto& filter = go.AddComponent<engine::MeshFilter>();
    filter.sharedMesh = &original;
    auto& renderer = go.AddComponent<engine::MeshRenderer>();
    renderer.sharedMaterials = {&a, &b};

    MeshRuntime snapshot(&renderer, "_Tint");
    EXPECT_EQ(snapshot.InitialColor, engine::Color::red());
    EXPECT_EQ(snapshot.InitialColors, (std::vector<engine::Color>{engine::Color::red(), engine::Color::green()}));
    EXPECT_FALSE(snapshot.IsSkinnedMesh);
    EXPECT_EQ(snapshot.InitialMesh, &original);

    // Both live colours are overwritten after the snapshot, so the reset can show that slot 0
    // returns to red while slot 1 stays white.
    renderer.material().SetColor("_Tint", engine::Color::white());
    renderer.materials()[1]->SetColor("_Tint", engine::Color::white());
    // For a MeshRenderer the swap lands in the MeshFilter on the same object, and Reset puts the
    // original mesh back there.
    snapshot.SetMesh(&swapped);
    EXPECT_EQ(filter.sharedMesh, &swapped);
    snapshot.Reset("_Tint");
    EXPECT_EQ(renderer.material().GetColor("_Tint"), engine::Color::red());
    EXPECT_EQ(renderer.materials()[1]->GetColor("_Tint"), engine::Color::white()) << "only the first is written back";
    EXPECT_EQ(filter.sharedMesh, &original);

    engine::GameObject& skin = activeScene().CreateGameObject("Skin");
    // A skinned renderer holds its mesh itself, so no MeshFilter is added and SetMesh must write
    // to the renderer.
    auto& skinned = skin.AddComponent<engine::SkinnedMeshRenderer>();
    skinned.sharedMesh = &original;
    skinned.sharedMaterials = {&a};
    MeshRuntime skinnedSnapshot(&skinned, "_Tint");
    EXPECT_TRUE(skinnedSnapshot.IsSkinnedMesh);
    EXPECT_TRUE(skinnedSnapshot.InitialColors.empty()) << "one material keeps no list";
    skinnedSnapshot.SetMesh(&swapped);
    EXPECT_EQ(skinned.sharedMesh, &swapped);

    engine::GameObject& sprite = activeScene().CreateGameObject("Sprite");
    auto& spriteRenderer = sprite.AddComponent<engine::SpriteRenderer>();
    // This object has neither a mesh nor a filter, so the snapshot holds null for both, and
    // SetMesh and Reset must cope without them.
    MeshRuntime spriteSnapshot(&spriteRenderer, "_Tint");
    EXPECT_EQ(spriteSnapshot.InitialMesh, nullptr);
    spriteSnapshot.SetMesh(&swapped);  // nothing to swap
    spriteSnapshot.Reset("_Tint");
    EXPECT_EQ(spriteSnapshot.MeshFilter.get(), nullptr);
}

}  // namespace
}  // namespace game
