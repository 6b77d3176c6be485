/*
 * Checks that lighting settings can be captured from one scene and written to another. The fixture
 * keeps two scenes loaded, a base and a map, and the tests give the map distinctive settings.
 * Capture and apply both work on whichever scene is active, so the tests switch the active scene
 * between the two calls. Copies taken beforehand serve as the expected values.
 */
#include <gtest/gtest.h>

#include "corvash/LightingUtility.h"
#include "engine/core/GameObject.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "support/EngineFixture.h"

namespace corvash {
namespace {

using engine::Color;
using engine::RenderSettingsData;

class LightingUtilityTest : public zx::test::EngineFixture {
protected:
    void SetUp() override {
        // The second argument describes a further scene, whose builder runs only when that scene
        // is loaded; only then does sun get its value.
        base = &Boot([](engine::Scene&) {}, {{"Map", [this](engine::Scene& s) {
                                                  sun = &s.CreateGameObject("Sun").AddComponent<engine::Light>();
                                              }}});
        // Additive loading keeps the base scene loaded next to the map.
        map = &engine::SceneManager::LoadImmediately(1, engine::LoadSceneMode::Additive);
    }

    // Every one of the thirteen values differs from the engine's defaults.
    void Author(RenderSettingsData& d) {
        d.ambientMode = engine::AmbientMode::Trilight;
        d.ambientLight = Color(0.9f, 0.1f, 0.1f, 1);
        d.ambientEquatorColor = Color(0.1f, 0.9f, 0.1f, 1);
        d.ambientGroundColor = Color(0.1f, 0.1f, 0.9f, 1);
        d.ambientIntensity = 1.7f;
        d.skybox = &skybox;
        // Points to the light in the map scene, so the map must be loaded before this is called.
        d.sun = sun;
        d.fog = true;
        d.fogColor = Color(0.3f, 0.4f, 0.5f, 1);
        d.fogMode = engine::FogMode::Linear;
        d.fogStartDistance = 12.0f;
        d.fogEndDistance = 80.0f;
        d.fogDensity = 0.2f;
    }

    // Compares field by field, with d as the actual and a as the expected settings. A new setting
    // needs a line both here and in Author, or a copy that drops it would go unnoticed.
    static void ExpectAuthored(const RenderSettingsData& d, const RenderSettingsData& a) {
        EXPECT_EQ(d.ambientMode, a.ambientMode);
        EXPECT_EQ(d.ambientLight, a.ambientLight);
        EXPECT_EQ(d.ambientEquatorColor, a.ambientEquatorColor);
        EXPECT_EQ(d.ambientGroundColor, a.ambientGroundColor);
        EXPECT_FLOAT_EQ(d.ambientIntensity, a.ambientIntensity);
        EXPECT_EQ(d.skybox, a.skybox);
        EXPECT_EQ(d.sun, a.sun);
        EXPECT_EQ(d.fog, a.fog);
        EXPECT_EQ(d.fogColor, a.fogColor);
        EXPECT_EQ(d.fogMode, a.fogMode);
        EXPECT_FLOAT_EQ(d.fogStartDistance, a.fogStartDistance);
        EXPECT_FLOAT_EQ(d.fogEndDistance, a.fogEndDistance);
        EXPECT_FLOAT_EQ(d.fogDensity, a.fogDensity);
    }

    engine::Scene* base = nullptr;
    engine::Scene* map = nullptr;
    engine::Light* sun = nullptr;
    // The settings hold only its address, so it belongs to the fixture and lasts for the whole
    // test.
    engine::Material skybox{"Sky"};
};

TEST_F(LightingUtilityTest, TheActiveScenesLightingIsCapturedAndAppliedToAnother) {
    Author(engine::RenderSettings::Of(*map));
    // A copy by value. A reference would follow later changes to the scene and compare it with
    // itself.
    const RenderSettingsData authored = engine::RenderSettings::Of(*map);
    const RenderSettingsData baseBefore = engine::RenderSettings::Of(*base);

    ASSERT_TRUE(engine::SceneManager::SetActiveScene(*map));
    const auto captured = LightingSettingsUtilities::GetCurrentLightingSettings();
    ASSERT_TRUE(engine::SceneManager::SetActiveScene(*base));
    // Switching the active scene must not carry any lighting over by itself; only the apply call
    // below may change the base.
    ExpectAuthored(engine::RenderSettings::Of(*base), baseBefore);
    LightingSettingsUtilities::ApplyToCurrentLightingSettings(captured);

    ExpectAuthored(engine::RenderSettings::Of(*base), authored);
    // The source keeps its settings.
    ExpectAuthored(engine::RenderSettings::Of(*map), authored);
}

TEST_F(LightingUtilityTest, CopyLeavesTheTargetActiveWithTheSourcesLighting) {
    Author(engine::RenderSettings::Of(*map));
    const RenderSettingsData authored = engine::RenderSettings::Of(*map);
    LightingSettingsUtilities::CopyLightingSettings(*map, *base);
    // The base was not made active by the test, so the copy itself must have done it.
    EXPECT_EQ(engine::SceneManager::GetActiveScene(), base);
    ExpectAuthored(engine::RenderSettings::Of(*base), authored);
}

TEST_F(LightingUtilityTest, CopyFromASceneThatIsNotLoadedChangesNothing) {
    Author(engine::RenderSettings::Of(*map));
    const RenderSettingsData mapBefore = engine::RenderSettings::Of(*map);
    ASSERT_TRUE(engine::SceneManager::SetActiveScene(*map));
    // The template scene stands for a source that is not loaded. The call must give up before it
    // switches the active scene or writes to the base.
    LightingSettingsUtilities::CopyLightingSettings(engine::SceneManager::TemplateScene(), *base);
    EXPECT_EQ(engine::SceneManager::GetActiveScene(), map);
    // Author moves both the ambient mode and the fog away from their defaults, so finding defaults
    // here shows that the base was not written.
    EXPECT_EQ(engine::RenderSettings::Of(*base).ambientMode, RenderSettingsData{}.ambientMode);
    EXPECT_FALSE(engine::RenderSettings::Of(*base).fog);
    ExpectAuthored(engine::RenderSettings::Of(*map), mapBefore);
}

}  // namespace
}  // namespace corvash
