/*
 * Covers the state that rendering reads: shader property ids, materials, meshes, quality levels,
 * buffer scale, post-processing profiles and per-scene settings. A shared rule runs through
 * several cases: asking a component for its own material, mesh or profile makes one private copy,
 * later calls return that same copy, and the shared asset keeps its values.
 */
#include <gtest/gtest.h>

#include "support/EngineFixture.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Volume.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace {

using namespace engine;

TEST(ShaderIds, AreStablePerNameAndDistinct) {
    const int a = Shader::PropertyToID("_Number");
    EXPECT_EQ(Shader::PropertyToID("_Number"), a);
    EXPECT_NE(Shader::PropertyToID("_Other"), a);
    // Zero is not handed out as the id of this name.
    EXPECT_NE(a, 0);
    EXPECT_EQ(Shader::PropertyName(a), "_Number");
}

TEST(RendererMaterials, OwnInstanceIsMadeOnceAndLeavesTheAssetAlone) {
    Material asset("Glass");
    asset.set_color(Color::red());
    GameObject go("Box");
    auto& r = go.AddComponent<MeshRenderer>();
    // The same asset fills both slots, to show that an own instance replaces the first slot only.
    r.sharedMaterials = {&asset, &asset};

    // The first call clones the asset and puts the clone in slot 0, which is why sharedMaterial
    // returns it too.
    Material& own = r.material();
    EXPECT_EQ(&r.material(), &own);
    EXPECT_EQ(r.sharedMaterial(), &own);
    EXPECT_EQ(own.name(), "Glass (Instance)");
    own.set_color(Color::blue());
    EXPECT_EQ(asset.color(), Color::red());
    EXPECT_EQ(r.sharedMaterials[1], &asset);

    // Copying a renderer must clone its instance as well. The clone starts out blue like the
    // original, and turning it green must not show on the first renderer.
    MeshRenderer copy(r);
    EXPECT_NE(copy.sharedMaterial(), &own);
    EXPECT_EQ(copy.sharedMaterial()->color(), Color::blue());
    copy.material().set_color(Color::green());
    EXPECT_EQ(own.color(), Color::blue());
}

TEST(RendererMaterials, PropertyBlockOverridesWithoutInstances) {
    Material asset("Number");
    const int number = Shader::PropertyToID("_Number");
    asset.SetFloat(number, 1.0f);
    GameObject go("Sign");
    auto& r = go.AddComponent<MeshRenderer>();
    r.set_sharedMaterial(&asset);

    MaterialPropertyBlock block;
    r.GetPropertyBlock(block);
    EXPECT_TRUE(block.isEmpty());
    block.SetFloat(number, 7.0f);
    r.SetPropertyBlock(block);
    // The block's 7 outranks the material's 1 for this renderer alone. No material was cloned for
    // it, so other users of the asset still read 1.
    EXPECT_EQ(r.EffectiveFloat(number), 7.0f);
    EXPECT_EQ(asset.GetFloat(number), 1.0f);
    EXPECT_FALSE(r.HasInstance(0));
    MaterialPropertyBlock read;
    r.GetPropertyBlock(read);
    EXPECT_EQ(read.GetFloat(number), 7.0f);
}

TEST(MeshFilters, RunTimeMeshIsAnOwnCopyWithBounds) {
    Mesh asset;
    asset.vertices = {{0, 0, 0}, {2, 0, 0}, {0, 4, -2}};
    asset.triangles = {0, 1, 2};
    GameObject go("Road");
    auto& f = go.AddComponent<MeshFilter>();
    f.sharedMesh = &asset;
    Mesh& m = f.mesh();
    m.vertices.push_back({-2, 0, 0});
    // Over the four vertices x runs from -2 to 2, y from 0 to 4 and z from -2 to 0, which gives
    // the centre (0, 2, -1) and the size (4, 4, 2).
    m.RecalculateBounds();
    EXPECT_EQ(asset.vertexCount(), 3);
    EXPECT_EQ(m.boundsCenter, Vector3(0, 2, -1));
    EXPECT_EQ(m.boundsSize, Vector3(4, 4, 2));
    EXPECT_EQ(&f.mesh(), &m);
}

TEST(Quality, LevelsAndRenderScale) {
    // Three levels with index 2, High, as the current one; the handler below expects to leave from
    // there.
    QualitySettings::SetLevels({"Low", "Medium", "High"}, 2);
    int changes = 0;
    // The event outlives this test and the handler refers to a local counter, so the token is kept
    // to unsubscribe before returning.
    auto token = QualitySettings::activeQualityLevelChanged() += [&](int from, int to) {
        EXPECT_EQ(from, 2);
        EXPECT_EQ(to, 0);
        ++changes;
    };
    QualitySettings::SetQualityLevel(0, true);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
    EXPECT_EQ(QualitySettings::names()[static_cast<size_t>(QualitySettings::GetQualityLevel())], "Low");
    EXPECT_EQ(changes, 1);
    Debug::StartCapture();
    // Valid indices are 0 to 2. Level 3 is reported in the log and the current level stays 0; the
    // capture makes that message searchable.
    QualitySettings::SetQualityLevel(3);
    EXPECT_TRUE(Debug::Contains("quality level 3"));
    Debug::StopCapture();
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
    QualitySettings::activeQualityLevelChanged() -= token;

    ScalableBufferManager::ResizeBuffers(0.66f, 0.66f);
    EXPECT_FLOAT_EQ(ScalableBufferManager::widthScaleFactor(), 0.66f);
    EXPECT_FLOAT_EQ(ScalableBufferManager::heightScaleFactor(), 0.66f);
    // Factors are held between 0.01 and 1, so 1.5 becomes 1 and 0 becomes 0.01.
    ScalableBufferManager::ResizeBuffers(1.5f, 0.0f);
    EXPECT_EQ(ScalableBufferManager::widthScaleFactor(), 1.0f);
    EXPECT_EQ(ScalableBufferManager::heightScaleFactor(), 0.01f);
    // The factors are global, so full size is restored for the tests that follow.
    ScalableBufferManager::ResizeBuffers(1.0f, 1.0f);
}

TEST(PostProcessing, VolumeProfileInstanceSwitchesEffectsWithoutTouchingTheAsset) {
    PostProcessProfile asset;
    asset.AddSettings("Bloom");
    asset.AddSettings("ColorGrading").SetColor("colorFilter", Color::red());
    GameObject go("PostProcess");
    auto& volume = go.AddComponent<Volume>();
    volume.sharedProfile = &asset;

    PostProcessProfile& runtime = volume.profile();
    EXPECT_EQ(&volume.profile(), &runtime);
    runtime.TryGetSettings("Bloom")->active = false;
    runtime.TryGetSettings("ColorGrading")->SetColor("colorFilter", Color::blue());
    // An effect the profile lacks gives null, so callers must check unless, as with Bloom here,
    // they know it was added.
    EXPECT_EQ(runtime.TryGetSettings("DepthOfField"), nullptr);
    EXPECT_TRUE(asset.TryGetSettings("Bloom")->active);
    EXPECT_EQ(asset.TryGetSettings("ColorGrading")->GetColor("colorFilter"), Color::red());
    // Once the private profile exists it is the one in effect, not the shared asset.
    EXPECT_EQ(volume.activeProfile()->TryGetSettings("ColorGrading")->GetColor("colorFilter"), Color::blue());
}

class RenderSettingsTest : public zx::test::EngineFixture {};

TEST_F(RenderSettingsTest, EachSceneHasItsOwnAndTheActiveOneIsCurrent) {
    // The first function fills the starting scene; the list names a further scene that can be
    // loaded later. Only the starting scene gets fog.
    Boot([](Scene& s) {
        auto& lighting = s.CreateGameObject("Lighting").AddComponent<SceneRenderSettings>();
        lighting.settings.fog = true;
        lighting.settings.fogColor = Color::red();
    }, {{"Map", [](Scene&) {}}});
    EXPECT_TRUE(RenderSettings::current().fog);
    SceneManager::LoadScene("Map", LoadSceneMode::Additive);
    Step();
    Scene* map = SceneManager::GetSceneByName("Map");
    ASSERT_NE(map, nullptr);
    // Writes to Map's settings while the first scene is still active, so the current fog colour
    // stays red until the active scene changes.
    RenderSettings::Of(*map).ambientLight = Color::green();
    EXPECT_EQ(RenderSettings::current().fogColor, Color::red());
    SceneManager::SetActiveScene(*map);
    EXPECT_FALSE(RenderSettings::current().fog);
    EXPECT_EQ(RenderSettings::current().ambientLight, Color::green());
}

}  // namespace
