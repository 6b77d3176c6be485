/*
 * Runs a fader entity and a hero entity through the real systems and checks how the model's
 * opacity answers to the hero's position. SetUp starts the systems, builds both entities,
 * announces them on the bus and only then starts the game. The tests then move the hero, step
 * fixed frames and read the result from the renderer's property block, since the fade is written
 * there and not to the material. Checks and ramps run on frame time, so no change shows until
 * frames have been stepped.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/Scene.h"
#include "game/framework/ECSDefinition.h"
#include "game/framework/EntityComponent.h"
#include "game/framework/EntityManager.h"
#include "game/framework/EventInvokerSystem.h"
#include "game/framework/GameEvent.h"
#include "game/framework/MasterSystem.h"
#include "game/framework/PoolSystem.h"
#include "game/registry/ComponentRegistry.h"
#include "game/save/SaveData.h"
#include "game/ui/ModelFaderComponent.h"
#include "game/ui/ModelFaderSystem.h"
#include "game/world/player/PlayerComponent.h"
#include "support/EngineFixture.h"
#include "support/TestAssets.h"

namespace game {
namespace {

class ModelFaderTest : public zx::test::EngineFixture {
protected:
    static constexpr float kFrame = 0.02f;

    void SetUp() override {
        // The component definitions are initialised before any system or entity is created, and
        // entities are built on top of them.
        ECSDefinition::InitVariables();
        registry::InitECSDefinition();
        scene = &Boot([](engine::Scene&) {});
        std::vector<std::unique_ptr<AGameSystem>> systems;
        systems.push_back(std::make_unique<EventInvokerSystem>());
        systems.push_back(std::make_unique<PoolSystem>());
        systems.push_back(std::make_unique<ModelFaderSystem>());
        master = zx::test::StartSystems(std::move(systems), save);
        bus = master->gameEvent.get();

        material.SetColor("_Color", engine::Color(0.2f, 0.4f, 0.6f, 1.0f));
        engine::GameObject& building = scene->CreateGameObject("Tower");
        auto& renderer = building.AddComponent<engine::MeshRenderer>();
        renderer.set_sharedMaterial(&material);
        this->renderer = &renderer;
        engine::GameObject& lo = scene->CreateGameObject("Min");
        lo.transform().set_position({4, 0, 2});
        engine::GameObject& hi = scene->CreateGameObject("Max");
        // The two corners are mixed on purpose: x and z are larger on the object named Min.
        // Sorting each axis gives min (-4, 0, -2) and max (4, 3, 2), which the first test checks.
        hi.transform().set_position({-4, 3, -2});  // corners in any order
        ModelFaderComponent fader;
        fader.renderers.push_back({});
        fader.renderers.back().renderer = &renderer;
        fader.blockingPosMinTransform = &lo.transform();
        fader.blockingPosMaxTransform = &hi.transform();
        // MakeEntity copies the record, so the local fader is stale from here on. Fader() reads
        // the live copy.
        faderEntity = &MakeEntity(building, fader);

        engine::GameObject& hero = scene->CreateGameObject("Hero");
        player = &hero;
        playerEntity = &MakeEntity(hero, PlayerComponent{});
        // The test answers GetPlayer itself by filling the slot on the bus. It has to be in place
        // before StartGame and the first step.
        bus->GetPlayer = [this] { return playerEntity->GetComponent<PlayerComponent>(); };
        bus->OnInitializeEntity(faderEntity);
        bus->OnInitializeEntity(playerEntity);
        master->StartGame();
    }
    void TearDown() override {
        // The systems are shut down and freed before the base fixture is torn down, the reverse of
        // the order in SetUp.
        master->Destructor();
        master.reset();
        EngineFixture::TearDown();
    }
    // Puts a heap copy of the record into a new EntityComponent on the object and returns the
    // entity made from that holder. The record is added before ToEntity() is called, so the entity
    // is made from a filled holder.
    template <class Record>
    Entity& MakeEntity(engine::GameObject& go, const Record& record) {
        auto& holder = go.AddComponent<EntityComponent>();
        holder.components.emplace_back(std::make_unique<Record>(record));
        return *holder.ToEntity();
    }
    // With no colour in the property block nothing overrides the material, whose alpha SetUp made
    // 1, so 1 is the answer for a model that has never faded.
    float Alpha() const {
        const int id = engine::Shader::PropertyToID("_Color");
        return renderer->propertyBlock().HasColor(id) ? renderer->propertyBlock().GetColor(id).a : 1.0f;
    }
    // Unlike Alpha() this has no fallback, so use it only after a fade has written the colour.
    engine::Color Colour() const { return renderer->propertyBlock().GetColor(engine::Shader::PropertyToID("_Color")); }
    ModelFaderComponent& Fader() const { return *faderEntity->GetComponent<ModelFaderComponent>(); }
    // Adding 0.5 rounds to the nearest frame, so a quotient just below a whole number does not
    // lose a step. For 0.7 s it gives 35 frames of 0.02 s.
    void Seconds(float s) { Step(static_cast<int>(s / kFrame + 0.5f), kFrame); }

    engine::Scene* scene = nullptr;
    SaveData save;
    std::unique_ptr<MasterSystem> master;
    GameEvent* bus = nullptr;
    // The renderer keeps a pointer to this material, so it is a member that outlives the scene
    // objects made in SetUp.
    engine::Material material;
    engine::MeshRenderer* renderer = nullptr;
    Entity* faderEntity = nullptr;
    Entity* playerEntity = nullptr;
    engine::GameObject* player = nullptr;
};

TEST_F(ModelFaderTest, TheModelFadesWhileTheHeroStandsInItsBoxAndComesBackWhole) {
    EXPECT_EQ(Fader().blockingPosMin, engine::Vector3(-4, 0, -2));
    EXPECT_EQ(Fader().blockingPosMax, engine::Vector3(4, 3, 2));
    // Height is not part of the test for standing inside: y = 20 is far above the box top of 3,
    // yet the model must fade.
    player->transform().set_position({1, 20, 1});  // on a roof above the box: inside
    // Allows 0.3 s for the next position check to come round and 0.4 s for the 0.33 s ramp to
    // finish.
    Seconds(0.3f + 0.4f);
    EXPECT_TRUE(Fader().isFaded);
    EXPECT_NEAR(Alpha(), 0.33f, 1e-5f) << "33 % within 0.33 s of the check";
    EXPECT_LT(Alpha(), 1.0f);
    EXPECT_EQ(material.GetColor("_Color").a, 1.0f) << "the shared material is never changed";

    // x = 4 equals the maximum. The edge keeps whatever state the model is in: here it stays
    // faded, and in the next test an unfaded model stays whole.
    player->transform().set_position({4, 0, 0});  // on the edge: a faded model stays faded
    Seconds(0.5f);
    EXPECT_TRUE(Fader().isFaded);

    player->transform().set_position({10, 0, 0});
    Seconds(0.3f + 0.4f);
    EXPECT_FALSE(Fader().isFaded);
    EXPECT_EQ(Fader().fadingState, ModelFaderComponent::FadingState::None);
    // The whole colour is compared, so a fade that disturbed red, green or blue would fail here
    // too.
    EXPECT_EQ(Colour(), engine::Color(0.2f, 0.4f, 0.6f, 1.0f));
}

TEST_F(ModelFaderTest, TheEdgeDoesNotFadeAndLeavingMidFadeStartsBackFromTheFadedOpacity) {
    // x = -4 is exactly the minimum, and 0.6 s is long enough for a position check to have seen
    // him there.
    player->transform().set_position({-4, 0, 1});
    Seconds(0.6f);
    EXPECT_FALSE(Fader().isFaded);
    EXPECT_EQ(Alpha(), 1.0f);

    player->transform().set_position({0, 0, 0});
    // Up to the check that finds him inside, then two frames into the ramp.
    while (!Fader().isFaded) Step(1, kFrame);
    // The ramp takes 0.33 s, so 0.04 s more leaves the opacity well between 1 and 0.33.
    Step(2, kFrame);
    const float midway = Alpha();
    EXPECT_GT(midway, 0.33f);
    EXPECT_LT(midway, 1.0f);
    player->transform().set_position({9, 0, 9});
    while (Fader().isFaded) Step(1, kFrame);
    // The loop stops on the frame whose check sees him gone, and that frame already takes the
    // first step back: 0.33 + (0.02 / 0.33) * 0.67 is about 0.371. Continuing from the opacity
    // reached would give a higher value.
    EXPECT_NEAR(Alpha(), 0.33f + (kFrame / 0.33f) * (1.0f - 0.33f), 1e-4f)
        << "the way back ramps from the faded opacity, not from the opacity reached";
}

}  // namespace
}  // namespace game
