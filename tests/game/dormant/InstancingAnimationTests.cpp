// Instanced vertex animation: the playback time written to the renderer and the set's switching.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/runtime/Time.h"
#include "game/dormant/InstancingAnimationSystem.h"
#include "tests/game/dormant/DormantFixture.h"

namespace {

// Plays instanced vertex animation through the bus: choosing an index activates one renderer of a
// set, hides the others and writes the current level time into the shown one's property block. A
// second event refreshes that time for a single renderer. The test reads the result back from the
// blocks and from the active flags.
class InstancingAnimationTest : public zx::test::DormantFixture {
protected:
    void SetUp() override {
        DormantFixture::SetUp();
        std::vector<std::unique_ptr<game::AGameSystem>> systems;
        systems.push_back(std::make_unique<game::InstancingAnimationSystem>());
        Start(std::move(systems));
        engine::GameObject& model = activeScene().CreateGameObject("Crowd");
        for (const char* name : {"Idle", "Walk", "Wave"}) {
            auto& r = activeScene().CreateGameObject(name, &model.transform()).AddComponent<engine::MeshRenderer>();
            renderers.push_back(&r);
        }
    }
    // Falls back to -1, a value no elapsed time can have, so a renderer that was never written
    // stands out.
    float DT(const engine::MeshRenderer* r) { return r->propertyBlock().GetFloat(dt, -1.0f); }
    std::vector<bool> Shown() {
        std::vector<bool> out;
        for (auto* r : renderers) out.push_back(r->gameObject().activeSelf());
        return out;
    }

    const int dt = engine::Shader::PropertyToID("_DT");
    std::vector<engine::MeshRenderer*> renderers;
};

TEST_F(InstancingAnimationTest, TheShownRendererGetsTheTimeSinceLevelLoadAndAnIndexOutsideHidesAll) {
    // Moves the clock well away from zero, so a default of 0 cannot pass for a written time.
    Run(1.5f);
    const engine::Color tint(1, 0, 0, 1);
    engine::MaterialPropertyBlock own;
    own.SetColor(engine::Shader::PropertyToID("_Color"), tint);
    // Gives the renderer a block of its own first; the system has to add its time to this block,
    // as replacing it would lose the tint.
    renderers[1]->SetPropertyBlock(own);

    bus->onPlayInstancingAnimation(renderers, 1);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false}));
    EXPECT_FLOAT_EQ(DT(renderers[1]), engine::Time::timeSinceLevelLoad());
    EXPECT_GT(DT(renderers[1]), 1.4f);
    EXPECT_EQ(renderers[1]->propertyBlock().GetColor(engine::Shader::PropertyToID("_Color")), tint)
        << "the renderer's other properties are kept";
    EXPECT_FLOAT_EQ(DT(renderers[0]), -1.0f) << "hidden renderers are not written";

    Run(0.5f);
    bus->onUpdateInstancingDeltaTime(renderers[1]);
    EXPECT_FLOAT_EQ(DT(renderers[1]), engine::Time::timeSinceLevelLoad());

    // One past the last index and one below the first: neither may touch the list out of range,
    // and both leave nothing shown.
    for (int outside : {3, -1}) {
        bus->onPlayInstancingAnimation(renderers, outside);
        EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false})) << outside;
    }
}

}  // namespace
