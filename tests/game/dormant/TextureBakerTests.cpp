// The animation texture bakers on the engine's CPU stand-ins: texture sizes and names, sampling
// times, the buffer the kernel reads, dispatch counts, and clips too short for one row.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "corvash/AnimationTextureKernel.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/render/ComputeShader.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "game/dormant/TextureBaker.h"
#include "support/EngineFixture.h"
#include "support/TestAssets.h"

namespace {

using game::TextureBakerCore;

// The count is length times 20 with the fraction cut off, then raised to a power of two. 1.0 s
// gives 20 samples and so 32 rows, 1.6 s gives exactly 32 and stays, 1.65 s gives 33 and jumps to
// 64. 0.04 s is 0.8 of a sample and counts as none.
TEST(TextureBakerRows, TwentySamplesASecondRoundedUpToAPowerOfTwo) {
    struct Case {
        float length;
        int rows;
    };
    for (const Case c : {Case{1.0f, 32}, {1.6f, 32}, {1.65f, 64}, {0.05f, 1}, {0.04f, 0}, {0.0f, 0}})
        EXPECT_EQ(TextureBakerCore::FramesOf(c.length), c.rows) << c.length;
}

// Runs both bakers against the same mesh, kernel and clips, so that one ExpectBaked can hold them
// to the same result.
class TextureBakerTest : public zx::test::EngineFixture, public zx::test::TestAssets {
protected:
    void SetUp() override {
        Boot([](engine::Scene&) {});
        logToken = engine::Debug::logMessageReceived() += [this](const std::string& text, const std::string&, engine::LogType) {
            logs.push_back(text);
        };
        mesh = Asset<engine::Mesh>("body");
        // 300 vertices do not fill a power of two, so the 512-wide textures have unused columns to
        // check. x grows by 0.5 per vertex, which makes a column recognisable. The tangents carry
        // w = -1 so that a copied w would show up against the expected 1.
        for (int v = 0; v < 300; ++v) {
            mesh->vertices.emplace_back(static_cast<float>(v) * 0.5f, 1.0f, -2.0f);
            mesh->normals.emplace_back(0.0f, 1.0f, 0.0f);
            mesh->tangents.emplace_back(1.0f, 0.0f, 0.0f, -1.0f);
        }
        shader = Asset<engine::ComputeShader>("infoTexGen");
        shader->kernels = {corvash::AnimationTextureKernel::Make()};
        // walk and run both need 32 rows, jump needs 64 and blink is too short for one sample.
        // Because blink comes second, skipping it must not disturb the clips after it.
        for (auto [name, length] : {std::pair{"walk", 1.0f}, {"blink", 0.04f}, {"run", 1.6f}, {"jump", 1.65f}}) {
            engine::AnimationClip* clip = Asset<engine::AnimationClip>(name);
            clip->set_name(name);
            clip->length = length;
            clips.push_back(clip);
        }
    }
    void TearDown() override {
        // The handler captures this and appends to logs, so it has to be gone before the fixture
        // is destroyed.
        engine::Debug::logMessageReceived() -= logToken;
        EngineFixture::TearDown();
    }
    // The baked object with its skinned mesh one level down.
    engine::GameObject& Model() {
        engine::GameObject& root = activeScene().CreateGameObject("Golem");
        // The root starts inactive so that a test can add the baker and then assign its shader;
        // SetActive(true) afterwards lets it start with the shader in place.
        root.SetActive(false);
        engine::GameObject& body = activeScene().CreateGameObject("Body", &root.transform());
        body.AddComponent<engine::SkinnedMeshRenderer>().sharedMesh = mesh;
        return root;
    }
    void ExpectBaked(const TextureBakerCore& core, const std::vector<std::pair<std::string, int>>& clipRows) {
        ASSERT_EQ(core.textures.size(), 3 * clipRows.size());
        std::size_t t = 0;
        for (const auto& [clip, rows] : clipRows)
            for (const char* kind : {"posTex", "normTex", "tangentTex"}) {
                const engine::RenderTexture& tex = *core.textures[t++];
                EXPECT_EQ(tex.name(), "Golem." + clip + "." + kind);
                EXPECT_EQ(tex.width, 512) << "300 vertices";
                EXPECT_EQ(tex.height, rows) << tex.name();
                EXPECT_TRUE(tex.enableRandomWrite);
                EXPECT_EQ(tex.depth, 0);
            }
        std::vector<std::array<int, 3>> dispatches;
        // Group counts are a whole division by 8 plus one, also when nothing remains: 300 vertices
        // give 38 groups, 32 rows give 5 and 64 rows give 9. One dispatch per clip fills its three
        // textures.
        for (const auto& [clip, rows] : clipRows) dispatches.push_back({300 / 8 + 1, rows / 8 + 1, 1});
        EXPECT_EQ(shader->kernels[0].dispatches, dispatches);
        // Vertex 7 of the last sample, the first column past the vertices, the fourth channel.
        const engine::RenderTexture& pos = *core.textures[0];
        EXPECT_EQ(pos.GetPixel(7, clipRows[0].second - 1), engine::Vector4(3.5f, 1.0f, -2.0f, 1.0f));
        EXPECT_EQ(pos.GetPixel(300, 0), engine::Vector4());
        EXPECT_EQ(core.textures[1]->GetPixel(299, 0), engine::Vector4(0, 1, 0, 1));
        EXPECT_EQ(core.textures[2]->GetPixel(0, 0), engine::Vector4(1, 0, 0, 1)) << "the tangent's w is dropped";
        // The count must be exactly one: a skipped clip is reported, but not once per frame or per
        // texture.
        EXPECT_EQ(std::count_if(logs.begin(), logs.end(), [](const std::string& l) {
                      return l == "Skipped baking clip blink of Golem: shorter than one 0.05 s sample";
                  }),
                  1);
    }

    engine::Mesh* mesh = nullptr;
    engine::ComputeShader* shader = nullptr;
    std::vector<engine::AnimationClip*> clips;
    std::vector<std::string> logs;
    engine::DelegateToken logToken{};
};

TEST_F(TextureBakerTest, TheLegacyBakerBakesEveryStateWhenItStartsAndSkipsOneTooShort) {
    engine::GameObject& root = Model();
    auto& animation = root.AddComponent<engine::Animation>();
    for (engine::AnimationClip* clip : clips) animation.states.push_back({clip->name(), clip, 0.0f});
    auto& baker = root.AddComponent<game::AnimationTextureBaker>();
    baker.infoTexGen = shader;
    root.SetActive(true);
    Step(1);

    ExpectBaked(baker.core, {{"walk", 32}, {"run", 32}, {"jump", 64}});
    // Sample i is taken at i * length / rows, so the clip's end itself is not sampled. For walk
    // the last time is 31/32 s; run starts at index 32 with steps of 1.6 / 32 = 0.05 s; jump ends
    // at 63 * 1.65 / 64, about 1.624 s.
    ASSERT_EQ(animation.samples().size(), 32u + 32u + 64u);
    EXPECT_EQ(animation.samples()[0].state, "walk");
    EXPECT_FLOAT_EQ(animation.samples()[1].time, 1.0f / 32.0f);
    EXPECT_FLOAT_EQ(animation.samples()[31].time, 31.0f / 32.0f);
    EXPECT_EQ(animation.samples()[32].state, "run");
    EXPECT_FLOAT_EQ(animation.samples()[33].time, 1.6f / 32.0f);
    EXPECT_FLOAT_EQ(animation.samples().back().time, 63.0f * 1.65f / 64.0f);
}

TEST_F(TextureBakerTest, TheAnimatorBakerTakesOneSamplePerFrame) {
    engine::GameObject& root = Model();
    auto* controller = Asset<engine::AnimatorController>("golem");
    engine::AnimatorControllerLayer base;
    base.name = "Base";
    for (engine::AnimationClip* clip : clips) {
        engine::AnimatorState st;
        st.name = clip->name();
        st.motion = clip;
        base.states.push_back(st);
    }
    controller->layers = {base};
    controller->OnLoaded();
    auto& animator = root.AddComponent<engine::Animator>();
    animator.runtimeAnimatorController = controller;
    auto& baker = root.AddComponent<game::AnimatorTextureBaker>();
    baker.infoTexGen = shader;
    root.SetActive(true);
    // One settling frame and 30 sampling frames leave walk two samples short of its 32, so nothing
    // is dispatched yet. Five more frames pass that point, and the 200 after them cover the 96
    // samples of run and jump.
    Step(1 + 30);
    EXPECT_TRUE(shader->kernels[0].dispatches.empty()) << "one frame to settle, then one frame per sample";
    EXPECT_FLOAT_EQ(animator.speed, 0.0f);
    EXPECT_FALSE(baker.isDone);
    Step(5);
    EXPECT_EQ(shader->kernels[0].dispatches.size(), 1u);
    Step(200);
    EXPECT_TRUE(baker.isDone);
    ExpectBaked(baker.core, {{"walk", 32}, {"run", 32}, {"jump", 64}});
}

}  // namespace
