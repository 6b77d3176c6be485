// The vehicles' renderer colour helpers: the initial colour read from the shared material and the
// blink toward a colour written through a property block.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/math/AnimationCurve.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/Scene.h"
#include "game/machines/VehicleUtilityClasses.h"
#include "support/EngineFixture.h"

namespace {

using Blinking = game::VehicleUtilityClasses::RendererState_Blinking;
using RendererRuntime = game::VehicleUtilityClasses::RendererRuntime;

// Drives the blink state without a vehicle. One renderer has a material to read its colour from
// and the other has none, and both go through the same blink, so values leaking from one to the
// other would show.
class VehicleRendererStateTest : public zx::test::EngineFixture {
protected:
    void SetUp() override {
        Boot([](engine::Scene&) {});
        // Must be set before Init below, which takes the starting colour from the material.
        material.SetColor("_EmissionColor", engine::Color(0.2f, 0.4f, 0.6f, 1.0f));
        painted = &activeScene().CreateGameObject("Painted").AddComponent<engine::MeshRenderer>();
        painted->sharedMaterials = {&material};
        bare = &activeScene().CreateGameObject("Bare").AddComponent<engine::MeshRenderer>();
        // The bare renderer's block already carries a value of its own.
        engine::MaterialPropertyBlock own;
        own.SetFloat(fillId, 0.75f);
        bare->SetPropertyBlock(own);

        blink.blinkDuration = 1.0f;
        blink.blinkColor = red;
        blink.renderers.resize(2);
        blink.renderers[0].renderer = painted;
        blink.renderers[1].renderer = bare;
        // Init needs the renderer assigned first, since it reads the colour from that renderer's
        // shared material.
        for (RendererRuntime& r : blink.renderers) r.Init("_EmissionColor");
    }
    // Reads the renderer's property block, not its material, so it shows what the blink wrote.
    static engine::Color Emission(const engine::Renderer& r) { return r.propertyBlock().GetColor(emissionId()); }
    static int emissionId() { return engine::Shader::PropertyToID("_EmissionColor"); }
    // Runs one frame of `seconds`, then the state's update as a behaviour of that frame would.
    void Frame(float seconds) {
        Step(1, seconds);
        blink.Update();
    }

    const engine::Color red{1.0f, 0.0f, 0.0f, 1.0f};
    const int fillId = engine::Shader::PropertyToID("_Fill");
    engine::Material material;
    engine::MeshRenderer* painted = nullptr;
    engine::MeshRenderer* bare = nullptr;
    Blinking blink;
};

TEST_F(VehicleRendererStateTest, InitReadsTheSharedMaterialsColourAndWhiteWithoutOne) {
    EXPECT_EQ(blink.renderers[0].InitialColor, engine::Color(0.2f, 0.4f, 0.6f, 1.0f));
    // The renderer has no material to read, so its starting colour falls back to white.
    EXPECT_EQ(blink.renderers[1].InitialColor, engine::Color::white());
    EXPECT_EQ(blink.renderers[0].colorPropertyNameId, emissionId());
}

TEST_F(VehicleRendererStateTest, TheBlinkBlendsByTheClampedCurveWithinItsDurationAndLeavesTheMaterial) {
    struct Case {
        float curveValue;
        engine::Color painted;
    };
    // Halfway from (0.2, 0.4, 0.6) to red gives r 0.2 + 0.5 x 0.8 = 0.6, g 0.4 x 0.5 = 0.2 and b
    // 0.6 x 0.5 = 0.3.
    const Case cases[] = {
        {0.5f, engine::Color(0.6f, 0.2f, 0.3f, 1.0f)},
        {3.0f, engine::Color(1.0f, 0.0f, 0.0f, 1.0f)},   // clamped to 1
        {-1.0f, engine::Color(0.2f, 0.4f, 0.6f, 1.0f)},  // clamped to 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.curveValue);
        // A flat curve gives the same blend at any time, so the case tests only the value and its
        // clamping.
        blink.blinkCurve = engine::AnimationCurve::Constant(0.0f, 1.0f, c.curveValue);
        // Without this the elapsed time would add up over the cases and the check for 0.25 would
        // fail from the second on.
        blink.Reset();
        Frame(0.25f);
        EXPECT_FLOAT_EQ(blink.elapsed, 0.25f);
        const engine::Color got = Emission(*painted);
        EXPECT_NEAR(got.r, c.painted.r, 1e-5f);
        EXPECT_NEAR(got.g, c.painted.g, 1e-5f);
        EXPECT_NEAR(got.b, c.painted.b, 1e-5f);
        EXPECT_NEAR(got.a, 1.0f, 1e-5f);
    }
    EXPECT_EQ(material.GetColor("_EmissionColor"), engine::Color(0.2f, 0.4f, 0.6f, 1.0f)) << "the shared material";
    // The shared block took each renderer's own values: the bare one keeps its fill, the painted
    // one never gets it.
    EXPECT_FLOAT_EQ(bare->propertyBlock().GetFloat(fillId, -1.0f), 0.75f);
    EXPECT_FALSE(painted->propertyBlock().HasFloat(fillId));
    EXPECT_EQ(Emission(*bare), engine::Color::white()) << "the last case blends nothing away from white";
}

TEST_F(VehicleRendererStateTest, PastItsDurationTheBlinkWritesNothingUntilReset) {
    blink.blinkCurve = engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    // Three frames reach 0.75 s, still inside the duration of 1 s, so the colour is being written.
    Frame(0.25f);
    Frame(0.25f);
    Frame(0.25f);
    ASSERT_EQ(Emission(*painted), red);
    // An empty block removes the last colour, so a write in the next frame would be visible.
    painted->SetPropertyBlock(engine::MaterialPropertyBlock());
    // Brings the time to exactly 1.0. The end itself is excluded: at elapsed equal to the duration
    // nothing is written.
    Frame(0.25f);
    EXPECT_FLOAT_EQ(blink.elapsed, 1.0f);
    EXPECT_FALSE(painted->propertyBlock().HasColor(emissionId())) << "at the duration the blink is over";
    blink.Reset();
    EXPECT_EQ(blink.elapsed, 0.0f);
    // After the reset the time is 0.25 s again and writing resumes.
    Frame(0.25f);
    EXPECT_EQ(Emission(*painted), red);
}

}  // namespace
