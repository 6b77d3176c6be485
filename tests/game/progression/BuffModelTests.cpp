/*
 * Checks how BuffModel takes over a hero for the length of a ride and hands everything back
 * afterwards. The fixture builds a hero with a body, a move component and a nested hand bone, then
 * hangs a model object with its own bones under the same hero. Each ride test calls Init with the
 * hero and a duration, steps frames of 0.02 s and reads the results from the bone transforms, the
 * body's mass and the renderer's property block. The last test calls the child search directly,
 * without Init.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/framework/ECSDefinition.h"
#include "game/framework/EntityComponent.h"
#include "game/progression/BuffModel.h"
#include "game/registry/ComponentRegistry.h"
#include "game/world/player/MoveComponent.h"
#include "support/EngineFixture.h"

namespace game {
namespace {

class BuffModelTest : public zx::test::EngineFixture {
protected:
    void SetUp() override {
        // The component classes must be registered before the scene is built, because entities
        // size their storage from them.
        ECSDefinition::InitVariables();
        registry::InitECSDefinition();
        Boot([this](engine::Scene& s) {
            engine::GameObject& heroObject = s.CreateGameObject("Hero");
            hero = &heroObject.transform();
            body = &heroObject.AddComponent<engine::Rigidbody>();
            body->mass = 70.0f;
            auto& holder = heroObject.AddComponent<EntityComponent>();
            auto move = std::make_unique<MoveComponent>();
            move->rb = body;
            move->initialMass = 70.0f;
            holder.components.emplace_back(std::move(move));
            engine::Transform& hips = s.CreateGameObject("Hips", hero).transform();
            // The bone sits two levels below the hero, so finding it by name takes a search that
            // goes deeper than the direct children.
            hand = &s.CreateGameObject("Hand", &hips).transform();
            hand->set_localPosition({0.3f, 1.0f, 0.0f});
            hand->set_localScale({1.0f, 1.0f, 1.0f});

            engine::GameObject& modelObject = s.CreateGameObject("Scooter", hero);
            // It shares the name "Hand" with the hero's bone, which is what pairs the two. Its
            // scale of 2 tells a copied scale from the bone's own scale of 1.
            engine::Transform& grip = s.CreateGameObject("Hand", &modelObject.transform()).transform();
            grip.set_localPosition({0.0f, 2.0f, 1.0f});
            grip.set_localScale({2.0f, 2.0f, 2.0f});
            // No hero bone outside the model carries this name, so the second relay source finds
            // no partner.
            engine::Transform& tail = s.CreateGameObject("Tail", &modelObject.transform()).transform();
            material = std::make_unique<engine::Material>();
            material->SetColor("_EmissionColor", engine::Color(0.0f, 0.0f, 0.0f, 1.0f));
            renderer = &modelObject.AddComponent<engine::MeshRenderer>();
            renderer->sharedMaterials = {material.get()};
            model = &modelObject.AddComponent<BuffModel>();
            model->transformRelayFrom = {&grip, &tail};
            model->renderers = {renderer};
            // A curve held at 1 gives the blink colour at full strength, so the tests can compare
            // exact colours at whatever moment they sample.
            model->blinkCurve = engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
            model->blinkColor = engine::Color(1.0f, 0.0f, 0.0f, 1.0f);
            gripPoint = &grip;
        });
        holder().ToEntity();
    }
    EntityComponent& holder() { return *hero->gameObject().GetComponent<EntityComponent>(); }
    // Reads the per-renderer override and not the shared material, so a blink shows up here while
    // the material keeps its own colour.
    engine::Color Emission() {
        return renderer->propertyBlock().GetColor(engine::Shader::PropertyToID("_EmissionColor"));
    }

    engine::Transform* hero = nullptr;
    engine::Transform* hand = nullptr;
    engine::Transform* gripPoint = nullptr;
    engine::Rigidbody* body = nullptr;
    engine::MeshRenderer* renderer = nullptr;
    // The renderer is given a plain pointer, so the fixture has to keep the material alive.
    std::unique_ptr<engine::Material> material;
    BuffModel* model = nullptr;
};

TEST_F(BuffModelTest, TheHerosNamedBonesFollowTheModelAndTheBodyTakesTheModelsMass) {
    model->Init(hero, 31.0f);
    // Two sources were listed but one relay results: "Tail" exists just inside the model's own
    // branch, which does not count as a hero bone.
    ASSERT_EQ(model->transformRelays.size(), 1u);
    EXPECT_EQ(model->transformRelays[0].To(), hand);
    EXPECT_EQ(hand->position(), gripPoint->position());
    EXPECT_EQ(hand->localScale(), engine::Vector3(2.0f, 2.0f, 2.0f));
    EXPECT_FLOAT_EQ(body->mass, 200.0f);

    // Moving the grip after Init shows that the bone is updated by the frame step and was not
    // merely placed once.
    gripPoint->set_localPosition({1.0f, 3.0f, 0.0f});
    Step(1, 0.02f);
    EXPECT_EQ(hand->position(), gripPoint->position());
}

// The blink fills the last second of the ride. The steps add up: 1490, then 1515, then 1565 frames
// of 0.02 s sample it before, during and after that second.
TEST_F(BuffModelTest, AThirtyOneSecondRideBlinksFromThirtyToThirtyOneSeconds) {
    model->Init(hero, 31.0f);
    Step(1490, 0.02f);  // 29.8 s
    EXPECT_EQ(Emission(), engine::Color(0.0f, 0.0f, 0.0f, 1.0f));
    Step(25, 0.02f);  // 30.3 s
    EXPECT_EQ(Emission(), engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
    Step(50, 0.02f);  // 31.3 s
    EXPECT_EQ(Emission(), engine::Color(0.0f, 0.0f, 0.0f, 1.0f));
}

TEST_F(BuffModelTest, TheEndRestoresTheBonesTheMassAndTheColoursAndPutsTheModelAway) {
    model->Init(hero, 31.0f);
    // 1510 frames make 30.2 s, so the reset comes while the blink colour is still applied and has
    // to clear it.
    Step(1510, 0.02f);  // blinking
    model->ResetAndDeactivateSelf(hero);
    EXPECT_EQ(hand->localPosition(), engine::Vector3(0.3f, 1.0f, 0.0f));
    EXPECT_EQ(hand->localScale(), engine::Vector3(1.0f, 1.0f, 1.0f));
    EXPECT_FLOAT_EQ(body->mass, 70.0f);
    EXPECT_EQ(Emission(), engine::Color(0.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_FALSE(model->gameObject().activeSelf());
    EXPECT_FALSE(model->isActive);
}

TEST_F(BuffModelTest, TheChildSearchIsDepthFirstAndSkipsTheExcludedBranch) {
    engine::Transform* found = nullptr;
    ASSERT_TRUE(BuffModel::TryFindChild(*hero, "Hand", &model->transform(), found));
    EXPECT_EQ(found, hand);
    // The one "Tail" lies under the model, so excluding that branch leaves nothing to find. With
    // no exclusion the same search succeeds.
    EXPECT_FALSE(BuffModel::TryFindChild(*hero, "Tail", &model->transform(), found));
    ASSERT_TRUE(BuffModel::TryFindChild(*hero, "Tail", nullptr, found));
}

}  // namespace
}  // namespace game
